// The desktop's file opener asks the desktop for a program for the file's
// type before it hands the file on. A fake xdg-mime in a temporary folder,
// the only folder on the PATH, stands in for the desktop's answer, and the
// test takes the file URLs handed on itself: no viewer is ever started.

#include "platform/desktop_file_handler.h"
#include "platform/shell_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// xdg-mime writes its arguments, a line each, to "asked" beside it, then
// answers as `answer` says.
QByteArray DesktopQuery(const QByteArray& answer) {
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${0%/*}/asked\"\n" + answer + "\n";
}

// A short wait, so that the slow answer is cut off without a long test.
constexpr int kShortTimeoutMs = 300;

const QByteArrayList kPdfQuery{"query", "default", "application/pdf"};

} // namespace

class ShellOpenerTest : public QObject {
    Q_OBJECT

  public Q_SLOTS:
    // Takes what the opener hands to the desktop.
    void Open(const QUrl& url) { handedOn_ << url; }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(bin_.isValid());
        qputenv("PATH", QFile::encodeName(bin_.path()));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init() {
        handedOn_.clear();
        QFile::remove(bin_.filePath(QStringLiteral("asked")));
        QFile::remove(bin_.filePath(QStringLiteral("xdg-mime")));
    }

    void handsTheFileOnOnlyWhenTheDesktopMayHaveAProgram_data() {
        QTest::addColumn<QByteArray>("answer"); // empty: no xdg-mime at all
        QTest::addColumn<int>("handler");
        QTest::addColumn<bool>("handedOn");
        const int found = static_cast<int>(zapis::DesktopFileHandler::kFound);
        const int none = static_cast<int>(zapis::DesktopFileHandler::kNone);
        const int unknown = static_cast<int>(zapis::DesktopFileHandler::kUnknown);
        QTest::newRow("a viewer named") << QByteArray("echo org.gnome.Evince.desktop") << found << true;
        QTest::newRow("nothing answered") << QByteArray("exit 0") << none << false;
        QTest::newRow("only blanks answered") << QByteArray("printf ' \\n\\n'") << none << false;
        QTest::newRow("the query fails") << QByteArray("echo evince.desktop; exit 4") << none << false;
        QTest::newRow("no answer in time") << QByteArray("exec /bin/sleep 30") << unknown << true;
        QTest::newRow("killed") << QByteArray("kill -9 $$") << unknown << true;
        QTest::newRow("no xdg-mime") << QByteArray() << unknown << true;
    }
    void handsTheFileOnOnlyWhenTheDesktopMayHaveAProgram() {
        QFETCH(QByteArray, answer);
        QFETCH(int, handler);
        QFETCH(bool, handedOn);
        if (!answer.isEmpty()) {
            WriteProgram(QStringLiteral("xdg-mime"), DesktopQuery(answer));
        }
        // Not a file yet: the type is known by the name.
        const QString pdf = bin_.filePath(QStringLiteral("Eva_Diktat 1_vtx.pdf"));

        QCOMPARE(static_cast<int>(
                     zapis::QueryDesktopFileHandler(QStringLiteral("application/pdf"), kShortTimeoutMs)),
                 handler);
        QCOMPARE(Asked(), answer.isEmpty() ? QByteArrayList() : kPdfQuery);
        QFile::remove(bin_.filePath(QStringLiteral("asked")));

        zapis::DesktopShellOpener opener(kShortTimeoutMs);
        QCOMPARE(opener.OpenFile(pdf), handedOn);
        QCOMPARE(Asked(), answer.isEmpty() ? QByteArrayList() : kPdfQuery);
        QCOMPARE(handedOn_, handedOn ? QList<QUrl>{zapis::LocalFileUrl(pdf)} : QList<QUrl>());
    }

  private:
    void WriteProgram(const QString& name, const QByteArray& script) {
        QFile file(bin_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(script), script.size());
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The arguments the fake xdg-mime was given.
    QByteArrayList Asked() const {
        QFile file(bin_.filePath(QStringLiteral("asked")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QByteArrayList lines = file.readAll().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }

    QTemporaryDir bin_;
    QList<QUrl> handedOn_;
};

QTEST_MAIN(ShellOpenerTest)
#include "tst_shell_opener.moc"
