/*
 * Maps dead keys to accents through one table, searched linearly by Qt key, by combining mark, or
 * by the accent byte converted to Unicode. SplitAccentedLetter goes the other way and breaks a
 * precomposed letter into its base and a mark the table knows.
 */
#include "view/dead_keys.h"

#include "evaluation/cp1250.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>

namespace zapis {
namespace {

struct DeadKeyRow {
    int qtKey;
    DeadKeyAccent accent;
};

// Each row pairs a dead key with its Windows-1250 accent byte and its combining mark; every lookup
// stops at the first matching row.
constexpr std::array<DeadKeyRow, 12> kDeadKeys{{
    {Qt::Key_Dead_Grave, {0x60, 0x0300}},
    {Qt::Key_Dead_Acute, {0xB4, 0x0301}},
    {Qt::Key_Dead_Circumflex, {0x5E, 0x0302}},
    {Qt::Key_Dead_Tilde, {0x7E, 0x0303}},
    {Qt::Key_Dead_Breve, {0xA2, 0x0306}},
    {Qt::Key_Dead_Abovedot, {0xFF, 0x0307}},
    {Qt::Key_Dead_Diaeresis, {0xA8, 0x0308}},
    {Qt::Key_Dead_Abovering, {0xB0, 0x030A}},
    {Qt::Key_Dead_Doubleacute, {0xBD, 0x030B}},
    {Qt::Key_Dead_Caron, {0xA1, 0x030C}},
    {Qt::Key_Dead_Cedilla, {0xB8, 0x0327}},
    {Qt::Key_Dead_Ogonek, {0xB2, 0x0328}},
}};

} // namespace

std::optional<DeadKeyAccent> AccentOfDeadKey(int qtKey) {
    for (const auto& row : kDeadKeys) {
        if (row.qtKey == qtKey) {
            return row.accent;
        }
    }
    return std::nullopt;
}

std::optional<DeadKeyAccent> AccentOfMark(char16_t mark) {
    for (const auto& row : kDeadKeys) {
        if (row.accent.mark == mark) {
            return row.accent;
        }
    }
    return std::nullopt;
}

bool IsDeadKeyAccent(char32_t c) {
    for (const auto& row : kDeadKeys) {
        // The byte is converted on each call, not kept as a code point in the table.
        if (Cp1250ToUnicode(row.accent.byte) == c) {
            return true;
        }
    }
    return false;
}

std::optional<AccentedLetter> SplitAccentedLetter(char32_t c) {
    // Only a canonical decomposition counts; a compatibility form such as a superscript letter
    // gives nothing.
    if (QChar::decompositionTag(c) != QChar::Canonical) {
        return std::nullopt;
    }
    const auto parts = QChar::decomposition(c).toUcs4();
    // The decomposition is one level deep, so a letter with two accents splits into the letter
    // with one accent and the outer mark.
    if (parts.size() != 2 || parts[1] > 0xFFFF) {
        return std::nullopt;
    }
    const auto accent = AccentOfMark(static_cast<char16_t>(parts[1]));
    if (!accent) {
        return std::nullopt;
    }
    return AccentedLetter{parts[0], *accent};
}

} // namespace zapis
