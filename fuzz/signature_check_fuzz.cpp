// The archive's signature check over arbitrary bytes: it never fails, shows the
// text as read, with its note added or in place of the line; a text signed by
// the evaluation passes, and the same text with any one byte changed never does.
#include "evaluation/signature_check.h"
#include "evaluation/signature_line.h"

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

void CheckShownText(std::string_view text) {
    const zapis::SignatureCheck check = zapis::CheckSignature(text);
    switch (check.status) {
    case zapis::SignatureStatus::valid:
        Check(check.shownText == text);
        break;
    case zapis::SignatureStatus::missing:
        Check(check.shownText == std::string(text) + "\r\n" + std::string(zapis::kUnsignedNote));
        break;
    case zapis::SignatureStatus::invalid: {
        const std::string_view shown = check.shownText;
        Check(shown.ends_with(zapis::kInvalidSignatureNote));
        const std::string_view kept = shown.substr(0, shown.size() - zapis::kInvalidSignatureNote.size());
        Check(text.starts_with(kept) && text.substr(kept.size()).starts_with(zapis::kSignaturePrefix));
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckShownText(bytes);
    if (size < 3) {
        return 0;
    }

    // The first byte chooses the margin, the next two the byte to change.
    std::string text(bytes.substr(3));
    zapis::AppendSignatureLine(text, data[0] % 5);
    Check(zapis::CheckSignature(text).status == zapis::SignatureStatus::valid);

    const std::size_t position = (static_cast<std::size_t>(data[1]) << 8 | data[2]) % text.size();
    const auto change = static_cast<char>(data[2] == 0 ? 1 : data[2]);
    text[position] = static_cast<char>(text[position] ^ change);
    Check(zapis::CheckSignature(text).status != zapis::SignatureStatus::valid);
    CheckShownText(text);
    return 0;
}
