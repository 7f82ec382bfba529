/*
 * Converts between Windows-1250 bytes and QString one character at a time through the cp1250
 * tables.
 */
#include "platform/text_codec.h"

#include "evaluation/cp1250.h"

#include <QList>

namespace zapis {

QString FromWindows1250(std::string_view bytes) {
    // Each byte gives one UTF-16 unit, so the string is sized once and every unit filled.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        *out++ = QChar(Cp1250ToUnicode(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string ToWindows1250(const QString& text, char replacement) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so a character beyond the BMP yields one replacement byte, not
    // two.
    for (const uint codePoint : text.toUcs4()) {
        const auto byte = UnicodeToCp1250(codePoint);
        bytes.push_back(byte ? static_cast<char>(*byte) : replacement);
    }
    return bytes;
}

} // namespace zapis
