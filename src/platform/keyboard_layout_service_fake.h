#pragma once
// A keyboard layout service for tests: the active id is whatever the test sets,
// and every activation is recorded.

#include "platform/keyboard_layout_service.h"

#include <string>
#include <utility>
#include <vector>

namespace zapis::testing {

class FakeKeyboardLayoutService final : public KeyboardLayoutService {
  public:
    explicit FakeKeyboardLayoutService(std::string activeId = "0000041B") : activeId(std::move(activeId)) {}

    std::string ActiveLayoutId() override { return activeId; }
    bool ActivateLayout(std::string_view id) override {
        activated.emplace_back(id);
        if (!activationSucceeds) {
            return false;
        }
        activeId = std::string(id);
        return true;
    }

    std::string activeId;
    std::vector<std::string> activated; // every id asked for, in order
    bool activationSucceeds = true;
};

} // namespace zapis::testing
