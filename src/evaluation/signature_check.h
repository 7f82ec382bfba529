#pragma once
// The check of an archived evaluated text's signature line: the last line (the
// bytes after the last CR LF), blanks first, "Podpis: " and the 32 digits of
// the MD5 of every byte before "Podpis: ". Works on the bytes read from the
// file and gives the bytes to show: a text without the line gets a note on a
// line of its own, a line that does not match is replaced by a note (its
// opening blanks stay). The file itself is never changed.

#include <string>
#include <string_view>

namespace zapis {

// "  Podpis: Nemá podpis alebo je podpis prepísaný!", after CR LF.
inline constexpr std::string_view kUnsignedNote = "  Podpis: Nem\xE1 podpis alebo je podpis prep\xEDsan\xFD!";
// "Podpis: Neplatný podpis - text bol upravený!", in place of the line.
inline constexpr std::string_view kInvalidSignatureNote =
    "Podpis: Neplatn\xFD podpis - text bol upraven\xFD!";

enum class SignatureStatus { valid, missing, invalid };

struct SignatureCheck {
    SignatureStatus status = SignatureStatus::missing;
    std::string shownText; // the text as it is to be shown
};

SignatureCheck CheckSignature(std::string_view text);

} // namespace zapis
