/*
 * Checks ReadTextFile, which reads a file in pieces up to a byte limit and reports a status
 * together with the bytes kept, and LoadTextFile, which turns that status into a message box. The
 * table rows show three rules: a zero byte ends only its own piece, a file past the limit is cut
 * to the limit and reported as too long, and bytes outside ASCII are kept as they are. Further
 * rows pass their own limit, and single tests cover a missing file and a folder.
 */
#include "document/text_file_reader.h"

#include "platform/messages.h"
#include "support/fake_seams.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace zapis {
namespace {

using testing::FakeMessages;

// Bytes 'a' + k % 26 at position k, so that every cut shows.
std::string Pattern(std::size_t size) {
    // Each byte is 'a' + k % 26; for example, position 27 holds 'b'. Dropping or shifting any byte
    // therefore changes the sequence and fails the exact comparison.
    std::string bytes(size, ' ');
    for (std::size_t k = 0; k < size; ++k) {
        bytes[k] = static_cast<char>('a' + k % 26);
    }
    return bytes;
}

// pos must lie inside the string; operator[] does not check it.
std::string WithZeroAt(std::string bytes, std::size_t pos) {
    bytes[pos] = '\0';
    return bytes;
}

class TextFileReaderTest : public ::testing::Test {
  protected:
    // Always writes text.txt and truncates it, so a second call in one test replaces the first
    // file.
    QString Write(const std::string& bytes) {
        const QString path = dir_.filePath(QStringLiteral("text.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    QTemporaryDir dir_;
};

struct ReadCase {
    const char* name;
    std::string file;
    TextFileStatus status;
    std::string bytes;
};

class ReadRows : public TextFileReaderTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadRows, ReadsInPiecesUpToTheLimit) {
    const ReadCase& c = GetParam();
    const TextFileContents contents = ReadTextFile(Write(c.file));
    EXPECT_EQ(contents.status, c.status);
    // Compared with == so that a failure prints only the number of bytes read, instead of two
    // strings of up to 14400 bytes.
    EXPECT_TRUE(contents.bytes == c.bytes) << contents.bytes.size() << " bytes read";
}

// The rows fit pieces of 100 bytes and a default limit of 14400. In zero_byte_at_150, the piece
// 100-199 keeps bytes 100-149 and loses 150-199, while the next piece reads whole. The result is
// therefore Pattern(150) followed by Pattern(300) from position 200, which starts with 's' since
// 200 % 26 is 18. A zero byte that opens a piece drops that whole piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRows,
    ::testing::Values(ReadCase{"empty_file", "", TextFileStatus::empty, ""},
                      ReadCase{"one_byte", "x", TextFileStatus::loaded, "x"},
                      ReadCase{"less_than_a_piece", Pattern(99), TextFileStatus::loaded, Pattern(99)},
                      // The last read of a file of whole pieces gives 0 bytes; still loaded.
                      ReadCase{"one_piece", Pattern(100), TextFileStatus::loaded, Pattern(100)},
                      ReadCase{"two_pieces", Pattern(200), TextFileStatus::loaded, Pattern(200)},
                      ReadCase{"exactly_the_limit", Pattern(14400), TextFileStatus::loaded, Pattern(14400)},
                      ReadCase{"one_byte_too_long", Pattern(14401), TextFileStatus::tooLong, Pattern(14400)},
                      ReadCase{"far_too_long", Pattern(50000), TextFileStatus::tooLong, Pattern(14400)},
                      // Bytes 0-149 and 200 onwards: only the piece with the zero byte is cut.
                      ReadCase{"zero_byte_at_150", WithZeroAt(Pattern(300), 150), TextFileStatus::loaded,
                               Pattern(150) + Pattern(300).substr(200)},
                      ReadCase{"zero_byte_first_of_a_piece", WithZeroAt(Pattern(250), 100),
                               TextFileStatus::loaded, Pattern(100) + Pattern(250).substr(200)},
                      ReadCase{"zero_byte_in_the_last_piece", WithZeroAt(Pattern(120), 110),
                               TextFileStatus::loaded, Pattern(110)},
                      // Nothing to use is an empty file, not an empty text.
                      ReadCase{"zero_bytes_only", std::string(150, '\0'), TextFileStatus::empty, ""},
                      ReadCase{"windows_1250_bytes_kept", "\x8A\x9A\xE1\r\n\t\xB6", TextFileStatus::loaded,
                               "\x8A\x9A\xE1\r\n\t\xB6"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    int limit;
    std::size_t fileSize;
    TextFileStatus status;
    std::size_t bytesRead;
};

class LimitRows : public TextFileReaderTest, public ::testing::WithParamInterface<LimitCase> {};

// Archived results are read with a limit of their own, far above an etalon's.
TEST_P(LimitRows, TheCallerSetsTheLimit) {
    const LimitCase& c = GetParam();
    // The second argument replaces the default limit.
    const TextFileContents contents = ReadTextFile(Write(Pattern(c.fileSize)), c.limit);
    EXPECT_EQ(contents.status, c.status);
    EXPECT_EQ(contents.bytes.size(), c.bytesRead);
    // A cut keeps the first bytes, so the result equals Pattern of the number of bytes read.
    EXPECT_TRUE(contents.bytes == Pattern(c.bytesRead));
}

constexpr int kMiB = 1024 * 1024;

// kTextFileLimit cuts 40000 bytes to 14400, while the same file reads whole under a mebibyte. A
// limit of 150 stops inside the second 100-byte piece.
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitRows,
    ::testing::Values(LimitCase{"etalon_default_cuts_40_kb", kTextFileLimit, 40000, TextFileStatus::tooLong,
                                14400},
                      LimitCase{"mebibyte_reads_40_kb_whole", kMiB, 40000, TextFileStatus::loaded, 40000},
                      LimitCase{"mebibyte_exactly", kMiB, kMiB, TextFileStatus::loaded, kMiB},
                      LimitCase{"one_byte_over_a_mebibyte", kMiB, kMiB + 1, TextFileStatus::tooLong, kMiB},
                      LimitCase{"limit_inside_a_piece", 150, 300, TextFileStatus::tooLong, 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFileReaderTest, MissingFileCannotBeOpened) {
    const TextFileContents contents = ReadTextFile(dir_.filePath(QStringLiteral("missing.txt")));
    EXPECT_EQ(contents.status, TextFileStatus::cannotOpen);
    // A failed open leaves no bytes.
    EXPECT_TRUE(contents.bytes.empty());
}

TEST_F(TextFileReaderTest, FolderIsNotAReadableText) {
    const TextFileContents contents = ReadTextFile(dir_.path());
    // Only the two loading statuses are ruled out; any refusal status passes.
    EXPECT_NE(contents.status, TextFileStatus::loaded);
    EXPECT_NE(contents.status, TextFileStatus::tooLong);
    EXPECT_TRUE(contents.bytes.empty());
}

struct LoadCase {
    const char* name;
    std::string file; // empty name: no file at all
    bool exists;
    bool loaded;
    std::size_t size;
    QString message; // empty: none
};

class LoadRows : public TextFileReaderTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadRows, TellsTheUserWhatWentWrong) {
    const LoadCase& c = GetParam();
    FakeMessages messages;
    // Rows with exists false never write their file, so the path names nothing.
    const QString path = c.exists ? Write(c.file) : dir_.filePath(QStringLiteral("missing.txt"));
    // The last argument is the text shown when the file cannot be opened, as the cannot_open row
    // expects.
    const std::optional<std::string> text = LoadTextFile(messages, path, nullptr, kMsgEtalonCannotOpen);
    EXPECT_EQ(text.has_value(), c.loaded);
    if (text) {
        EXPECT_EQ(text->size(), c.size);
    }
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.shown.empty());
    } else {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("ZAPIS: CHYBA"));
        EXPECT_EQ(messages.shown[0].icon, QMessageBox::Critical);
    }
}

// too_long_still_loaded returns the first 14400 bytes and still shows a message. An empty file
// returns nothing and shows its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRows,
    ::testing::Values(LoadCase{"ordinary", Pattern(500), true, true, 500, {}},
                      LoadCase{"exactly_the_limit", Pattern(14400), true, true, 14400, {}},
                      LoadCase{"too_long_still_loaded", Pattern(14401), true, true, 14400,
                               QStringLiteral("Súbor je príliš dlhý")},
                      LoadCase{"empty", "", true, false, 0,
                               QStringLiteral("Súbor je prázdny alebo ho nie je možné prečítať")},
                      LoadCase{"cannot_open", "", false, false, 0,
                               QStringLiteral("Súbor pre Etalón nie je možné otvoriť ")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis
