#include "document/text_file_reader.h"

#include "platform/messages.h"
#include "platform/regular_file.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace zapis {

namespace {
// More than the limit ever needs; a guard, never reached.
constexpr int kMaxReads = 1000;
} // namespace

TextFileContents ReadTextFile(const QString& path) {
    TextFileContents contents;
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return contents;
    }
    contents.status = TextFileStatus::loaded;
    std::array<char, kTextFilePiece> piece{};
    int total = 0;
    for (int reads = 0; reads < kMaxReads; ++reads) {
        const int count = static_cast<int>(std::max<qint64>(file.read(piece.data(), kTextFilePiece), 0));
        if (reads == 0 && count == 0) {
            break;
        }
        total += count;
        if (total > kTextFileLimit) {
            contents.status = TextFileStatus::tooLong;
            break;
        }
        // A zero byte ends the piece that holds it.
        const auto end = std::find(piece.begin(), piece.begin() + count, '\0');
        contents.bytes.append(piece.begin(), end);
        if (count < kTextFilePiece) {
            break;
        }
    }
    // Nothing to use: no byte at all, or zero bytes only.
    if (contents.bytes.empty()) {
        contents.status = TextFileStatus::empty;
    }
    return contents;
}

std::optional<std::string> LoadTextFile(Messages& messages, const QString& path, QWidget* parent,
                                        const QString& cannotOpenMessage) {
    TextFileContents contents = ReadTextFile(path);
    switch (contents.status) {
    case TextFileStatus::cannotOpen:
        ShowError(messages, parent, cannotOpenMessage);
        return std::nullopt;
    case TextFileStatus::empty:
        ShowError(messages, parent, kMsgFileEmpty);
        return std::nullopt;
    case TextFileStatus::tooLong:
        ShowError(messages, parent, kMsgFileTooLong);
        break;
    case TextFileStatus::loaded:
        break;
    }
    return std::move(contents.bytes);
}

} // namespace zapis
