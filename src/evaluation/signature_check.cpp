/*
 * Checks a text's last line against a signature rebuilt from every byte before "Podpis: " and
 * builds what to show: the text as it is when valid, the text and a note line when the line is
 * missing, and the signed bytes with a note when it does not match.
 */
#include "evaluation/signature_check.h"

#include "evaluation/checksum.h"
#include "evaluation/signature_line.h"

#include <algorithm>

namespace zapis {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string_view LastLine(std::string_view text) {
    const std::size_t lineBreak = text.rfind(kLineBreak);
    return lineBreak == std::string_view::npos ? text : text.substr(lineBreak + kLineBreak.size());
}

} // namespace

SignatureCheck CheckSignature(std::string_view text) {
    const std::string_view lastLine = LastLine(text);
    // Blanks open the line; a tab is no blank.
    const std::size_t blanks = std::min(lastLine.find_first_not_of(' '), lastLine.size());
    // An all-blank last line makes find_first_not_of give npos, which is clamped to the size, so
    // `found` is empty and the signature counts as missing.
    const std::string_view found = lastLine.substr(blanks);
    if (!found.starts_with(kSignaturePrefix)) {
        SignatureCheck check{SignatureStatus::missing, std::string(text)};
        check.shownText += kLineBreak;
        check.shownText += kUnsignedNote;
        return check;
    }
    // Every byte before "Podpis: ", the blanks that open its line included.
    const std::string_view signedBytes = text.substr(0, text.size() - lastLine.size() + blanks);
    // For "abc\r\n  Podpis: …" the signed bytes are "abc\r\n  ". A line of the wrong length fails
    // before any digest is made.
    if (found.size() == kSignatureLineLength && found == CZAPISChecksum::MakeSignatureLine(signedBytes)) {
        return {SignatureStatus::valid, std::string(text)};
    }
    SignatureCheck check{SignatureStatus::invalid, std::string(signedBytes)};
    check.shownText += kInvalidSignatureNote;
    return check;
}

} // namespace zapis
