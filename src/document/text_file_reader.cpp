#include "document/text_file_reader.h"

#include "platform/messages.h"
#include "platform/regular_file.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace zapis {

TextFileContents ReadTextFile(const QString& path, int limit) {
    TextFileContents contents;
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return contents;
    }
    contents.status = TextFileStatus::loaded;
    std::array<char, kTextFilePiece> piece{};
    int total = 0;
    // More reads than the limit ever needs; a guard, never reached.
    const int maxReads = std::max(limit, 0) / kTextFilePiece + 2;
    for (int reads = 0; reads < maxReads; ++reads) {
        const int count = static_cast<int>(std::max<qint64>(file.read(piece.data(), kTextFilePiece), 0));
        if (reads == 0 && count == 0) {
            break;
        }
        total += count;
        // The piece that crosses the limit is kept up to it (nothing of it
        // when the limit is a whole number of pieces).
        const bool tooLong = total > limit;
        const int kept = tooLong ? count - (total - limit) : count;
        // A zero byte ends the piece that holds it.
        const auto end = std::find(piece.begin(), piece.begin() + kept, '\0');
        contents.bytes.append(piece.begin(), end);
        if (tooLong) {
            contents.status = TextFileStatus::tooLong;
            break;
        }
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
                                        const QString& cannotOpenMessage, int limit) {
    TextFileContents contents = ReadTextFile(path, limit);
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
