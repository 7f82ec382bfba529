#pragma once
// The state of the lock keys, where the platform can tell it.

#include <optional>

namespace zapis {

struct LockStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Empty where the lock keys cannot be read (offscreen, Wayland).
std::optional<LockStates> ReadLockStates();

} // namespace zapis
