/*
 * Reports and activates one fixed layout id, taken from ZAPIS_KEYBOARD_LAYOUT when that holds a
 * well-formed id and from the default otherwise; nothing is ever switched.
 */
#include "platform/keyboard_layout_service_fallback.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace zapis {
namespace {

// Exactly eight hexadecimal digits, in either case; the cast to unsigned char keeps std::isxdigit
// defined for bytes above 0x7F.
bool IsLayoutId(std::string_view id) {
    return id.size() == 8 && std::all_of(id.begin(), id.end(),
                                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace

std::string ConfiguredKeyboardLayoutId() {
    const char* configured = std::getenv(kKeyboardLayoutEnvironmentVariable);
    // A set but malformed value, such as "41B" or an empty string, falls back to the default.
    if (configured && IsLayoutId(configured)) {
        return configured;
    }
    return kDefaultKeyboardLayoutId;
}

FallbackKeyboardLayoutService::FallbackKeyboardLayoutService(std::string configuredId)
    : configuredId_(std::move(configuredId)) {}

std::string FallbackKeyboardLayoutService::ActiveLayoutId() {
    return configuredId_;
}

bool FallbackKeyboardLayoutService::ActivateLayout(std::string_view id) {
    // Success only means that `id` names the configured layout.
    return SameLayoutId(id, configuredId_);
}

} // namespace zapis
