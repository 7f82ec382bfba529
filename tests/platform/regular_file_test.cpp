// Opening files from outside: only a regular file (also through a symbolic
// link) is opened, and nothing else blocks or opens.
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zapis {
namespace {

class RegularFileTest : public ::testing::Test {
  protected:
    // Builds, in a fresh temporary folder, a regular file holding abc, a link to it, a named pipe,
    // a link to the pipe and a folder whose name ends in .txt.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile file(Path("text.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();
        ASSERT_TRUE(QFile::link(Path("text.txt"), Path("link.txt")));
        ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo.txt")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(Path("fifo.txt"), Path("fifo-link.txt")));
        ASSERT_TRUE(dir_.path().size() > 0 && QDir().mkdir(Path("folder.txt")));
    }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

TEST_F(RegularFileTest, OpensARegularFileDirectlyOrThroughALink) {
    for (const char* name : {"text.txt", "link.txt"}) {
        QFile file;
        ASSERT_TRUE(OpenRegularFile(file, Path(name))) << name;
        EXPECT_EQ(file.readAll(), QByteArray("abc")) << name;
    }
}

struct RefusedCase {
    const char* name;
    QString path; // empty: in the test folder, under `name`
};

// Opening a pipe that has no writer for reading can block, so the pipe rows also check that
// OpenRegularFile returns instead of waiting. /dev/null is a device, and the empty name names
// nothing.
TEST_F(RegularFileTest, RefusesEverythingElseWithoutWaiting) {
    const RefusedCase cases[] = {
        {"fifo.txt", {}},
        {"fifo-link.txt", {}},
        {"folder.txt", {}},
        {"missing.txt", {}},
        {"device", QStringLiteral("/dev/null")},
        {"empty name", QStringLiteral("")},
    };
    for (const RefusedCase& c : cases) {
        QFile file;
        // An empty but not null path is used as it is, so the empty-name row reaches
        // OpenRegularFile unchanged instead of naming a file in the folder.
        const QString path = c.path.isNull() ? Path(c.name) : c.path;
        EXPECT_FALSE(OpenRegularFile(file, path)) << c.name;
        EXPECT_FALSE(file.isOpen()) << c.name;
    }
}

// The names come as the bytes QFile::encodeName gives: the regular file still opens and the pipe
// is still refused.
TEST_F(RegularFileTest, NameInTheFileSystemsBytes) {
    QFile file;
    EXPECT_TRUE(OpenRegularFile(file, QFile::encodeName(Path("text.txt"))));
    QFile fifo;
    EXPECT_FALSE(OpenRegularFile(fifo, QFile::encodeName(Path("fifo.txt"))));
}

} // namespace
} // namespace zapis
