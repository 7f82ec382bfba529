// Closing the main window gives up the document: a modified one is asked
// about first ("Uložiť zmeny v dokumente ...?"), and the answer decides whether
// the typed text is saved, dropped or kept with the window open.

#include "app/app_in_frame_support.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>

using zapis::testing::AppInFrame;
namespace cmd = zapis::cmd;

namespace {

// Returns the file's bytes, or an empty array when the file cannot be opened, so a target that was
// never written compares unequal to "pisem" instead of failing the test.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestClosing : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives whether text is typed, the button the message box returns, and the path the
    // save dialog names. An empty path means the dialog names none, which the "ano_then_cancelled"
    // row expects to keep the window open.
    void closingAsksAboutAModifiedDocument_data() {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("savedAs"); // the save dialog's answer: "", a name, or "missing/x.txt"
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("untouched") << false << int(QMessageBox::Cancel) << QString() << false << true
                                   << false;
        QTest::newRow("nie_drops_it") << true << int(QMessageBox::No) << QString() << true << true << false;
        QTest::newRow("zrusit_keeps_it")
            << true << int(QMessageBox::Cancel) << QString() << true << false << false;
        QTest::newRow("ano_saves_as")
            << true << int(QMessageBox::Yes) << QStringLiteral("text.txt") << true << true << true;
        QTest::newRow("ano_then_cancelled")
            << true << int(QMessageBox::Yes) << QString() << true << false << false;
        QTest::newRow("ano_then_failed")
            << true << int(QMessageBox::Yes) << QStringLiteral("missing/text.txt") << true << false << false;
    }

    void closingAsksAboutAModifiedDocument() {
        QFETCH(bool, typed);
        QFETCH(int, answer);
        QFETCH(QString, savedAs);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        AppInFrame f;
        QVERIFY(f.started);
        if (typed) {
            f.Type(QStringLiteral("pisem"));
        }
        // The faked message box gives this single answer. The save dialog gets a path only when
        // the row names one; otherwise its list stays empty.
        f.messages.answers = {static_cast<QMessageBox::StandardButton>(answer)};
        // An empty savedAs maps to an empty path, so the written check below is false for those
        // rows.
        const QString path = savedAs.isEmpty() ? QString() : f.files.filePath(savedAs);
        if (!path.isEmpty()) {
            f.fileDialogs.savePaths = {path};
        }

        // Every check below reads only what this exit command left behind: the messages shown, the
        // frame's visibility and the file on disk.
        f.frame->Commands().Execute(cmd::AppExit);

        // The question counts only if the first shown message is exactly this text, with the
        // untitled document's name "Bez názvu" in it.
        const bool question =
            !f.messages.shown.empty() &&
            f.messages.shown.front().text == QStringLiteral("Uložiť zmeny v dokumente Bez názvu?");
        QCOMPARE(question, asked);
        if (asked) {
            QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZapisEditor"));
            QCOMPARE(f.messages.shown.front().icon, QMessageBox::Question);
        }
        QCOMPARE(f.frame->isHidden(), closed);
        QCOMPARE(!path.isEmpty() && ReadAll(path) == QByteArray("pisem"), written);
        // When the window stays open, the typed text and the modified flag must survive, whether
        // the answer was "Zrušiť" or a save that did not happen.
        if (!closed) {
            QCOMPARE(f.view->TextBytes(), std::string("pisem"));
            QVERIFY(f.doc->IsModified());
        }
    }

    // With modified text, closing while the print preview is shown ends only the preview: no
    // question is asked and the frame stays visible.
    void closingThePrintPreviewAsksNothing() {
        AppInFrame f;
        QVERIFY(f.started);
        f.Type(QStringLiteral("pisem"));
        f.frame->Commands().Execute(cmd::FilePrintPreview);
        QVERIFY(f.frame->IsPrintPreviewShown());
        f.frame->close();
        QVERIFY(!f.frame->IsPrintPreviewShown());
        QVERIFY(f.messages.shown.empty());
        QVERIFY(!f.frame->isHidden());
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
