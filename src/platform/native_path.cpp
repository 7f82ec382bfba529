/*
 * Converts between file-system byte names and QStrings without loss: PathFromNative keeps each
 * byte outside well-formed UTF-8 as U+DC00 plus the byte, NativePath writes those back as the
 * bytes and the rest as UTF-8, and ShownPath masks them for display. Both conversions work in
 * runs, passing the text between kept bytes to Qt's UTF-8 conversion in one piece.
 */
#include "platform/native_path.h"

namespace zapis {

namespace {

// Only bytes 0x80 to 0xFF are kept, as every byte below 0x80 is valid UTF-8 on its own.
constexpr char16_t kFirstKeptByte = 0xDC80;
constexpr char16_t kLastKeptByte = 0xDCFF;

// Whether `path[index]` stands for a byte that is not UTF-8; the low half
// of a surrogate pair never does.
bool IsKeptByte(const QString& path, qsizetype index) {
    const char16_t unit = path.at(index).unicode();
    // A unit in range that follows a high surrogate belongs to a real pair and is encoded as
    // UTF-8.
    return unit >= kFirstKeptByte && unit <= kLastKeptByte &&
           (index == 0 || !path.at(index - 1).isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at `bytes[index]`, or 0.
qsizetype Utf8SequenceLength(QByteArrayView bytes, qsizetype index) {
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(index);
    // An ASCII byte is one sequence by itself.
    if (lead < 0x80) {
        return 1;
    }
    qsizetype length = 0;
    unsigned char low = 0x80;  // the range of the second byte, which rules out
    unsigned char high = 0xBF; // overlong forms, surrogates and code points past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 is rejected, since 0x80 is below 0xA0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end gives 0 too; in "Dikt\xE1t" the 't' after 0xE1 is no
    // continuation byte, so 0xE1 is kept.
    if (index + length > bytes.size() || at(index + 1) < low || at(index + 1) > high) {
        return 0;
    }
    for (qsizetype i = 2; i < length; ++i) {
        if (at(index + i) < 0x80 || at(index + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

QByteArray NativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (IsKeptByte(path, i)) {
            bytes += QStringView(path).sliced(runStart, i - runStart).toUtf8();
            // U+DCE1 gives back byte 0xE1.
            bytes += static_cast<char>(path.at(i).unicode() - 0xDC00);
            runStart = i + 1;
        }
    }
    bytes += QStringView(path).sliced(runStart).toUtf8();
    return bytes;
}

QString PathFromNative(QByteArrayView bytes) {
    QString path;
    path.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        // Valid sequences are only skipped here and converted later as part of the run.
        const qsizetype length = Utf8SequenceLength(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        path += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        // Each kept byte ends the run before it and starts the next run after it.
        path += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
        runStart = ++i;
    }
    path += QString::fromUtf8(bytes.sliced(runStart));
    return path;
}

QString ShownPath(const QString& path) {
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (IsKeptByte(path, i)) {
            // Only lone kept bytes are replaced, one unit for one, so the length stays and real
            // surrogate pairs are untouched.
            shown[i] = QChar::ReplacementCharacter;
        }
    }
    return shown;
}

} // namespace zapis
