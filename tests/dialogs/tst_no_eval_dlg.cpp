/*
 * Checks the dialog shown while evaluation is off: its title, its notice, its button labels, that
 * OK is the default button, that it has no parent, and that OK, Storno, Enter and Esc each end
 * exec with the expected result.
 */
#include "dialogs/no_eval_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Finds a push button by its object name, giving null when there is none.
QPushButton* Button(const CNoEvalDlg& dialog, const QString& name) {
    return dialog.findChild<QPushButton*>(name);
}

} // namespace

class TestNoEvalDlg : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void showsItsTexts() {
        CNoEvalDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vyhodnocovanie vypnuté"));
        const auto* notice = dialog.findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(notice);
        QCOMPARE(notice->text(),
                 QStringLiteral("Napísaný text môžete uložiť do súboru a vyhodnotiť neskôr."));
        QCOMPARE(Button(dialog, QStringLiteral("okButton"))->text(), QStringLiteral("OK"));
        QCOMPARE(Button(dialog, QStringLiteral("cancelButton"))->text(), QStringLiteral("Storno"));
        QVERIFY(Button(dialog, QStringLiteral("okButton"))->isDefault());
        QVERIFY(!dialog.parentWidget());
    }

    void answers_data() {
        QTest::addColumn<QString>("button"); // a button's name, or the key
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << QStringLiteral("okButton") << int(QDialog::Accepted);
        QTest::newRow("Storno") << QStringLiteral("cancelButton") << int(QDialog::Rejected);
        QTest::newRow("Enter") << QStringLiteral("Enter") << int(QDialog::Accepted);
        QTest::newRow("Esc") << QStringLiteral("Esc") << int(QDialog::Rejected);
    }

    void answers() {
        QFETCH(QString, button);
        QFETCH(int, result);
        CNoEvalDlg dialog;
        // A zero-time single shot fires only once exec's own event loop is running, so the click
        // or key reaches the dialog while it is modal instead of before exec starts.
        QTimer::singleShot(0, &dialog, [&dialog, button] {
            if (button == QStringLiteral("Enter")) {
                // Return triggers the default button, OK, so the dialog accepts.
                QTest::keyClick(&dialog, Qt::Key_Return);
            } else if (button == QStringLiteral("Esc")) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(Button(dialog, button), Qt::LeftButton);
            }
        });
        QCOMPARE(dialog.exec(), result);
    }
};

QTEST_MAIN(TestNoEvalDlg)
#include "tst_no_eval_dlg.moc"
