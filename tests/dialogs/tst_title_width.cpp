// Small dialogs are at least as wide as their title bar needs, so that a
// window manager shows the title whole.

#include <QMessageBox>
#include <QTest>

#include "dialogs/check_after_new_dlgs.h"
#include "dialogs/not_found_dlg.h"
#include "platform/title_width.h"
#include "support/fake_modal_dialogs.h"

using namespace zapis;

class TestTitleWidth : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The fitting width is more than the plain text advance of the title in the application font,
    // and it grows with a longer title.
    void titleNeedsMoreThanItsText() {
        const QString title = QStringLiteral("ZAPIS: CHYBA");
        QVERIFY(TitleFittingWidth(title) > QFontMetrics(QApplication::font()).horizontalAdvance(title));
        QVERIFY(TitleFittingWidth(QStringLiteral("Nový dokument, dlhší")) >
                TitleFittingWidth(QStringLiteral("Nový")));
    }

    // Each kind key only chooses which dialog class the test builds.
    void programDialogsFitTheirTitle_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("Nový dokument (270)") << QStringLiteral("270");
        QTest::addRow("Nový dokument (271)") << QStringLiteral("271");
        QTest::addRow("ZapisEditor: not found") << QStringLiteral("150");
    }
    void programDialogsFitTheirTitle() {
        QFETCH(QString, kind);
        std::unique_ptr<QDialog> dialog;
        if (kind == QLatin1String("270")) {
            dialog = std::make_unique<CCheckAfterNewTypeDlg>();
        } else if (kind == QLatin1String("271")) {
            dialog = std::make_unique<CCheckAfterNewEvalDlg>();
        } else {
            dialog = std::make_unique<CNotFound>(nullptr);
        }
        testing::FakeModalDialogs dialogs;
        int width = 0;
        // The fake calls onAsk in place of a modal run; the width is read after show(), once the
        // dialog has its shown size.
        dialogs.onAsk = [&](QDialog& asked) {
            asked.show();
            width = asked.width();
        };
        ExecModal(dialogs, *dialog);
        // On failure the message gives the measured width and the needed width, for example "180 <
        // 214".
        QVERIFY2(
            width >= TitleFittingWidth(dialog->windowTitle()),
            qPrintable(QStringLiteral("%1 < %2").arg(width).arg(TitleFittingWidth(dialog->windowTitle()))));
    }

    void messageBoxFitsItsTitle() {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("ZAPIS: CHYBA"), QStringLiteral("Chyba."),
                        QMessageBox::Ok);
        // FitWidthToTitle is called before show(), so the box opens already widened for its title.
        FitWidthToTitle(box);
        box.show();
        QVERIFY(box.width() >= TitleFittingWidth(box.windowTitle()));
    }
};

QTEST_MAIN(TestTitleWidth)
#include "tst_title_width.moc"
