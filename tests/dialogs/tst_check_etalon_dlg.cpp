/*
 * Tests the etalon check dialog: its caption, its notice, its three buttons, and how each answer
 * sets both the dialog's result and m_bChooseOther. The evaluate and choose-other buttons both
 * accept, so m_bChooseOther is the only thing that tells those two answers apart. Storno and Esc
 * reject and leave the flag at 0. Each answer is sent from a zero timer that fires inside the
 * event loop of exec().
 */
#include "dialogs/check_etalon_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QPushButton* Button(const CCheckEtalonDlg& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestCheckEtalonDlg : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void showsItsTexts() {
        CCheckEtalonDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Kontrola etalónu"));
        const auto* notice = dialog.findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("Etalón už bol vybraný!"));
        QCOMPARE(Button(dialog, "evaluateButton")->text(), QStringLiteral("Vyhodnotiť"));
        QCOMPARE(Button(dialog, "chooseOtherButton")->text(), QStringLiteral("Vybrať iný"));
        QCOMPARE(Button(dialog, "cancelButton")->text(), QStringLiteral("Storno"));
        QVERIFY(Button(dialog, "evaluateButton")->isDefault());
        // m_bChooseOther starts at 0 before any answer is given.
        QCOMPARE(dialog.m_bChooseOther, std::uint8_t{0});
    }

    void answers_data() {
        QTest::addColumn<QString>("button"); // empty: Esc
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("chooseOther");
        QTest::newRow("evaluate") << QStringLiteral("evaluateButton") << int(QDialog::Accepted) << 0;
        // Choosing another etalon also accepts; only the flag, set to 1, tells it apart from the
        // evaluate button.
        QTest::newRow("choose_other") << QStringLiteral("chooseOtherButton") << int(QDialog::Accepted) << 1;
        QTest::newRow("cancel") << QStringLiteral("cancelButton") << int(QDialog::Rejected) << 0;
        QTest::newRow("escape") << QString() << int(QDialog::Rejected) << 0;
    }

    void answers() {
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(int, chooseOther);
        CCheckEtalonDlg dialog;
        // The functor captures the dialog by reference. That holds because the dialog stays on the
        // stack until exec() has returned, and it is also the timer's context.
        QTimer::singleShot(0, &dialog, [&dialog, button] {
            if (button.isEmpty()) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
            }
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(int(dialog.m_bChooseOther), chooseOther);
    }

    // Return goes to the default evaluate button, so the dialog is accepted with the flag left at
    // 0.
    void enterEvaluates() {
        CCheckEtalonDlg dialog;
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Return); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(int(dialog.m_bChooseOther), 0);
    }
};

QTEST_MAIN(TestCheckEtalonDlg)
#include "tst_check_etalon_dlg.moc"
