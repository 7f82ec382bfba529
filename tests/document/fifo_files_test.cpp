// A FIFO (or anything but a regular file) where a text is read from: every
// reader refuses it as a file it cannot open instead of waiting for a writer,
// and a FIFO in place of an answer file counts as no answer file. A reader
// that still waits blocks the test, which the test's time limit then fails.
#include "document/document_files.h"
#include "document/etalon_naming.h"
#include "document/text_file_reader.h"
#include "platform/settings_store.h"
#include "support/fake_seams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zapis {
namespace {

class FifoFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Fifo(const QString& name) {
        const QString path = dir_.filePath(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    QString Text(const QString& name) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(FifoFilesTest, TextFileReaderCannotOpenAFifo) {
    EXPECT_EQ(ReadTextFile(Fifo(QStringLiteral("etalon.txt"))).status, TextFileStatus::cannotOpen);
}

TEST_F(FifoFilesTest, FifoChosenAsEtalonGetsTheCannotOpenMessage) {
    testing::FakeMessages messages;
    EXPECT_FALSE(LoadTextFile(messages, Fifo(QStringLiteral("etalon.txt")), nullptr, kMsgEtalonCannotOpen)
                     .has_value());
    EXPECT_EQ(messages.Texts(), QStringList{kMsgEtalonCannotOpen});
}

TEST_F(FifoFilesTest, TextFileReaderCannotOpenAFolder) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.txt")));
    EXPECT_EQ(ReadTextFile(dir_.filePath(QStringLiteral("folder.txt"))).status, TextFileStatus::cannotOpen);
}

TEST_F(FifoFilesTest, DocumentReaderCannotOpenAFifo) {
    std::string bytes = "old";
    EXPECT_EQ(ReadDocumentBytes(Fifo(QStringLiteral("document.txt")), bytes), DocumentReadStatus::cannotOpen);
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FifoFilesTest, FifoBesideAnEtalonIsNoAnswerFile) {
    const QString etalon = Text(QStringLiteral("lekcia.txt"));
    Fifo(QStringLiteral("lekcia_ok.txt"));
    const EtalonFiles files = ResolveEtalonFiles(etalon);
    EXPECT_EQ(files.etalonPath, etalon);
    EXPECT_TRUE(files.answerPath.isEmpty());
    EXPECT_EQ(files.Kind(), 1);
}

TEST_F(FifoFilesTest, LookUpIgnoringCaseSkipsAFifo) {
    Fifo(QStringLiteral("lekcia_ok.txt"));
    EXPECT_EQ(FindFileIgnoringCase(dir_.path(), QStringLiteral("LEKCIA_OK.TXT")), QString());
}

TEST_F(FifoFilesTest, AnswerFileInAnotherCaseIsFoundPastAFifo) {
    const QString etalon = Text(QStringLiteral("lekcia.txt"));
    Fifo(QStringLiteral("LEKCIA_OK.txt")); // sorts first
    const QString answer = Text(QStringLiteral("lekcia_OK.TXT"));
    EXPECT_EQ(ResolveEtalonFiles(etalon).answerPath, answer);
}

TEST_F(FifoFilesTest, MachineSettingsFifoIsNeitherReadNorReplaced) {
    const QString path = Fifo(QStringLiteral("ZapisEditor.ini"));
    IniSettingsStore store(path);
    EXPECT_FALSE(store.Value(QStringLiteral("SOFTWARE\\qvn"), QStringLiteral("DIR_TEXT")).has_value());
    EXPECT_FALSE(
        store.SetValue(QStringLiteral("SOFTWARE\\qvn"), QStringLiteral("DIR_TEXT"), QStringLiteral("/x")));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

} // namespace
} // namespace zapis
