/*
 * Builds "Podpis: " followed by a digest's hex digits, and appends such a line to a text.
 */
#include "evaluation/signature_line.h"

std::string CZAPISChecksum::MakeSignatureLine(std::string_view text) {
    CZAPISChecksum digest;
    digest.Update(text);
    std::string line(zapis::kSignaturePrefix);
    line += digest.FinalHex();
    return line;
}

namespace zapis {

void AppendSignatureLine(std::string& text, int leftMargin) {
    text += "\r\n";
    text.append(static_cast<std::size_t>(leftMargin > 0 ? leftMargin : 0), ' ');
    // The digest covers the CR LF and blanks just appended, which are the bytes the archive check
    // signs.
    text += CZAPISChecksum::MakeSignatureLine(text);
}

} // namespace zapis
