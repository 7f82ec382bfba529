#pragma once
// The status bar's lock-key indicators ("CAP", "NUM", "SCRL"), shown only
// where the platform can tell the state of the lock keys.

#include "platform/lock_key_state.h"

#include <functional>
#include <optional>

class QStatusBar;

namespace zapis {

using LockStateReader = std::function<std::optional<LockStates>()>;

// The indicators follow the lock keys: they are read again when a lock key
// is released in the program and when a window of it becomes active, never
// for other keys.
void AddLockKeyIndicators(QStatusBar* bar, LockStateReader read = &ReadLockStates);

} // namespace zapis
