#pragma once
// The reader of etalon, answer and archived text files: the file is read in
// pieces of 100 bytes up to a limit (14400 bytes for etalons and answers). A
// zero byte ends the piece that holds it (the pieces after it still count). A
// longer file is cut to its first `limit` bytes and the user is told; an
// empty file loads nothing.

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace zapis {

class Messages;

inline constexpr int kTextFileLimit = 14400;
inline constexpr int kTextFilePiece = 100;

inline const QString kMsgFileTooLong = QStringLiteral("Súbor je príliš dlhý");
inline const QString kMsgFileEmpty = QStringLiteral("Súbor je prázdny alebo ho nie je možné prečítať");
// The reader's callers name the file that could not be opened.
inline const QString kMsgEtalonCannotOpen = QStringLiteral("Súbor pre Etalón nie je možné otvoriť ");
inline const QString kMsgAnswerCannotOpen =
    QStringLiteral("Súbor pre predlohu cvičenia gramatiky nie je možné otvoriť");

enum class TextFileStatus {
    loaded,
    tooLong,    // the first `limit` bytes were loaded
    empty,      // the file gave no byte, or nothing but zero bytes
    cannotOpen, // the file could not be opened
};

struct TextFileContents {
    TextFileStatus status = TextFileStatus::cannotOpen;
    std::string bytes; // nothing unless loaded or tooLong
};

TextFileContents ReadTextFile(const QString& path, int limit = kTextFileLimit);

// Reads the file and tells the user what went wrong ("ZAPIS: CHYBA", error
// icon): the too-long message (the text is still used), the empty message, or
// `cannotOpenMessage`. The text, or nothing when none could be loaded.
std::optional<std::string> LoadTextFile(Messages& messages, const QString& path, QWidget* parent,
                                        const QString& cannotOpenMessage, int limit = kTextFileLimit);

} // namespace zapis
