#pragma once
// Where no layout can be read, the program works with one configured layout id:
// the environment variable ZAPIS_KEYBOARD_LAYOUT, else Slovak QWERTZ.

#include "platform/keyboard_layout_service.h"

namespace zapis {

inline constexpr const char* kKeyboardLayoutEnvironmentVariable = "ZAPIS_KEYBOARD_LAYOUT";
inline constexpr const char* kDefaultKeyboardLayoutId = "0000041B";

// The configured id: the environment variable when it holds eight hexadecimal
// digits, otherwise the default.
std::string ConfiguredKeyboardLayoutId();

class FallbackKeyboardLayoutService final : public KeyboardLayoutService {
  public:
    explicit FallbackKeyboardLayoutService(std::string configuredId = ConfiguredKeyboardLayoutId());

    std::string ActiveLayoutId() override;
    // Nothing can be switched: true only for the configured id itself.
    bool ActivateLayout(std::string_view id) override;

  private:
    std::string configuredId_;
};

} // namespace zapis
