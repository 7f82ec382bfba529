// The typed-text header reader over arbitrary bytes: the header of the first
// two lines is read and cut off as an opened text's would be, and what is read
// stays within the reader's limits.
#include "evaluation/key_stats.h"
#include "evaluation/typed_text_header.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zapis::LeadingLines lines = zapis::FirstTwoLines(bytes);
    const zapis::TypedTextHeader header = zapis::ParseTypedTextHeader(lines.first, lines.second);
    Check(header.kind == hkNone || header.kind == hkTimed || header.kind == hkBad);
    if (header.kind != hkTimed) {
        return 0;
    }
    Check(!header.timed || (header.elapsedMs >= 1 && header.elapsedMs < CKeyStats::kNotMeasured));
    // The name is a piece of the dashed line from byte 6 on.
    Check(!header.authorName.empty() && lines.second.substr(6).starts_with(header.authorName));

    std::string text(bytes);
    std::string line1;
    std::string line2;
    zapis::CutTypedTextHeader(text, line1, line2);
    Check(line1.size() <= zapis::kSavedHeaderLineCapacity && line2.size() <= zapis::kSavedHeaderLineCapacity);
    Check(bytes.ends_with(text) && lines.first.starts_with(line1));
    return 0;
}
