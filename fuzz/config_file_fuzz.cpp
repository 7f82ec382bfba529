// The directory configuration file reader over arbitrary bytes: every key is
// looked up, and a value found is checked against the reader's limits.
#include "settings/config_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string_view key : {"DIR_PROFIL", "DIR_ARCH", "DIR_TEXT", "DIR_EDIT"}) {
        const auto value = zapis::FindConfigValue(bytes, key);
        if (!value) {
            continue;
        }
        const bool withinLimits = value->size() <= zapis::kConfigValueLimit &&
                                  value->find('"') == std::string::npos &&
                                  value->find('\0') == std::string::npos;
        // The value is a piece of the bytes read.
        if (!withinLimits ||
            bytes.substr(0, zapis::kConfigReadLimit).find(*value) == std::string_view::npos) {
            std::abort();
        }
    }
    return 0;
}
