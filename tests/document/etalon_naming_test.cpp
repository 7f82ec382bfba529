/*
 * Checks how ResolveEtalonFiles pairs a chosen text with its etalon and its "_ok" answer file, and
 * how FindFileIgnoringCase finds a name whatever its letter case. Each table row fills a fresh
 * temporary folder with files and folders, resolves one chosen name, and compares the etalon path,
 * answer path, title and Kind() with what it expects. A last test creates names whose bytes are
 * not UTF-8 through raw open(), so they reach the disk exactly as written, and checks that the
 * answer file is still found.
 */
#include "document/etalon_naming.h"
#include "platform/native_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace zapis {
namespace {

// One row: the folder's entries, the name handed to ResolveEtalonFiles, and what it must report.
// Etalon and answer are plain names, which the test prefixes with the folder path.
struct NamingCase {
    const char* name;
    std::vector<QString> files; // in the folder; a name ending in '/' is a folder
    // The chosen name need not be the etalon: rows that choose an answer file expect the resolver
    // to point back to its etalon.
    QString chosen;
    // May name a file that was never created, as in answer_without_etalon, where "Cvicenie.txt" is
    // derived from the answer's name.
    QString etalon;
    QString answer; // empty: none
    QString title;
    // Expected Kind(): in every row it is 2 when an answer is expected and 1 when none is.
    int kind;
};

class EtalonNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(EtalonNaming, FindsEtalonAnswerAndTitle) {
    const NamingCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : c.files) {
        if (name.endsWith(u'/')) {
            // chopped(1) drops the trailing slash, so "Opis_ok.txt/" becomes a folder named
            // "Opis_ok.txt" standing where the answer file would be.
            ASSERT_TRUE(QDir(dir.path()).mkdir(name.chopped(1)));
            continue;
        }
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
    }
    // With the trailing slash, expected paths are plain concatenations, e.g. folder +
    // "Diktat_ok.txt".
    const QString folder = dir.path() + u'/';

    const EtalonFiles files = ResolveEtalonFiles(folder + c.chosen);
    EXPECT_EQ(files.etalonPath, folder + c.etalon);
    // A row without an answer expects an empty path, not the bare folder path.
    EXPECT_EQ(files.answerPath, c.answer.isEmpty() ? QString() : folder + c.answer);
    EXPECT_EQ(files.title, c.title);
    EXPECT_EQ(files.Kind(), c.kind);
}

const QString kD = QStringLiteral("Diktat.txt");
const QString kDok = QStringLiteral("Diktat_ok.txt");

// Each instance is named after its row. In short_answer_name the chosen "_ok.txt" leaves an empty
// title, so the etalon derived from it is ".txt". In exact_name_preferred the spelling "X_ok.txt"
// is expected over "X_OK.txt".
INSTANTIATE_TEST_SUITE_P(
    Cases, EtalonNaming,
    ::testing::Values(
        NamingCase{"etalon_with_answer", {kD, kDok}, kD, kD, kDok, "Diktat", 2},
        NamingCase{"answer_picked_upper_case",
                   {kD, "Diktat_OK.TXT"},
                   "Diktat_OK.TXT",
                   kD,
                   "Diktat_OK.TXT",
                   "Diktat",
                   2},
        NamingCase{"answer_picked_lower_case", {kD, kDok}, kDok, kD, kDok, "Diktat", 2},
        NamingCase{"no_answer", {"Opis.txt"}, "Opis.txt", "Opis.txt", {}, "Opis", 1},
        NamingCase{"upper_case_etalon", {"Opis.TXT"}, "Opis.TXT", "Opis.TXT", {}, "Opis", 1},
        // The partner is found whatever its letter case, under its real name.
        NamingCase{"upper_etalon_lower_answer", {"X.TXT", "X_ok.txt"}, "X.TXT", "X.TXT", "X_ok.txt", "X", 2},
        NamingCase{"lower_etalon_upper_answer", {"X.txt", "X_OK.TXT"}, "X.txt", "X.txt", "X_OK.TXT", "X", 2},
        NamingCase{
            "answer_finds_upper_etalon", {"X.TXT", "X_ok.txt"}, "X_ok.txt", "X.TXT", "X_ok.txt", "X", 2},
        NamingCase{
            "exact_name_preferred", {"X.txt", "X_OK.txt", "X_ok.txt"}, "X.txt", "X.txt", "X_ok.txt", "X", 2},
        NamingCase{"diacritics_in_other_case",
                   {"Úloha.txt", "ÚLOHA_OK.TXT"},
                   "Úloha.txt",
                   "Úloha.txt",
                   "ÚLOHA_OK.TXT",
                   "Úloha",
                   2},
        // The etalon of a chosen answer is named even when it is missing.
        NamingCase{"answer_without_etalon",
                   {"Cvicenie_OK.TXT"},
                   "Cvicenie_OK.TXT",
                   "Cvicenie.txt",
                   "Cvicenie_OK.TXT",
                   "Cvicenie",
                   2},
        // Mixed letter case is neither ".txt" nor "_ok".
        NamingCase{"mixed_case_answer_suffix",
                   {"Cvicenie_Ok.txt"},
                   "Cvicenie_Ok.txt",
                   "Cvicenie_Ok.txt",
                   {},
                   "Cvicenie_Ok",
                   1},
        NamingCase{"mixed_case_answer_suffix_partner",
                   {"Cvicenie_Ok.txt", "Cvicenie_Ok_ok.txt"},
                   "Cvicenie_Ok.txt",
                   "Cvicenie_Ok.txt",
                   "Cvicenie_Ok_ok.txt",
                   "Cvicenie_Ok",
                   2},
        // ".Txt" stays in the title, but the answer drops the extension.
        NamingCase{"mixed_case_extension",
                   {"Opis.Txt", "Opis_ok.txt"},
                   "Opis.Txt",
                   "Opis.Txt",
                   "Opis_ok.txt",
                   "Opis.Txt",
                   2},
        NamingCase{"mixed_case_extension_partner_in_other_case",
                   {"Opis.tXT", "OPIS_OK.TXT"},
                   "Opis.tXT",
                   "Opis.tXT",
                   "OPIS_OK.TXT",
                   "Opis.tXT",
                   2},
        NamingCase{"mixed_case_extension_not_in_answer_name",
                   {"Opis.Txt", "Opis.Txt_ok.txt"},
                   "Opis.Txt",
                   "Opis.Txt",
                   {},
                   "Opis.Txt",
                   1},
        // Without ".txt" the partners are still built from the whole title.
        NamingCase{"name_without_extension", {"Diktat", kDok}, "Diktat", "Diktat", kDok, "Diktat", 2},
        NamingCase{"answer_without_extension", {"Diktat_ok", kD}, "Diktat_ok", kD, "Diktat_ok", "Diktat", 2},
        NamingCase{"short_answer_name", {"_ok.txt"}, "_ok.txt", ".txt", "_ok.txt", "", 2},
        // A folder of the answer's name is no answer file.
        NamingCase{
            "answer_name_is_a_folder", {"Opis.txt", "Opis_ok.txt/"}, "Opis.txt", "Opis.txt", {}, "Opis", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// FindFileIgnoringCase takes a folder and a name, and returns the folder joined with the name as
// spelled on disk, or an empty string.
TEST(FindFileIgnoringCase, ReturnsTheRealNameOrNothing) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Mixed.TxT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(FindFileIgnoringCase(dir.path(), QStringLiteral("mixed.txt")), dir.path() + "/Mixed.TxT");
    // A trailing slash on the folder gives the same result, without a doubled slash.
    EXPECT_EQ(FindFileIgnoringCase(dir.path() + u'/', QStringLiteral("MIXED.TXT")),
              dir.path() + "/Mixed.TxT");
    EXPECT_TRUE(FindFileIgnoringCase(dir.path(), QStringLiteral("other.txt")).isEmpty());
    // A folder that does not exist yields an empty string rather than a failure.
    EXPECT_TRUE(FindFileIgnoringCase(dir.filePath(QStringLiteral("missing")), QStringLiteral("x")).isEmpty());
}

// Names copied from Windows keep their Windows-1250 bytes; the answer file is
// still found beside its etalon, whatever its letter case.
TEST(EtalonNaming, FindsTheAnswerOfANameThatIsNotUtf8) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    // Besides the etalon, there is an answer in upper case and a name that differs from the
    // etalon's stem in one byte, which must not be taken as the answer.
    for (const char* name : {"/Dikt\xE1t.txt", "/Dikt\xE1t_OK.TXT", "/Dikt\xE9t_ok.txt"}) {
        // Raw open() with O_EXCL creates each name from these exact bytes, with no QString
        // conversion, and fails if the name already exists.
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
    }
    // PathFromNative turns the raw bytes into the QString form the resolver takes. NativePath
    // below turns the answer path back, so the comparison is byte for byte.
    const EtalonFiles files = ResolveEtalonFiles(PathFromNative(folder + "/Dikt\xE1t.txt"));
    EXPECT_EQ(NativePath(files.answerPath), folder + "/Dikt\xE1t_OK.TXT");
    // The title shows U+FFFD where the undecodable byte stands, while the paths keep the original
    // byte.
    EXPECT_EQ(files.title, QStringLiteral("Dikt\uFFFDt"));
    EXPECT_EQ(files.Kind(), 2);
}

} // namespace
} // namespace zapis
