// The line format dialog: its fields from the data, the checks on OK.

#include "dialogs/line_dlg.h"
#include "support/fake_seams.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Runs CLineDlg with FakeMessages, which records each message the dialog would show instead of
// showing it.
class LineDlgTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // LoadFields copies the m_ members into the controls: line length mode 1 checks radio "1002"
    // and clears "1000", and each number is shown as plain decimal text, with 0 as "0".
    void fieldsFromTheData() {
        zapis::testing::FakeMessages messages;
        CLineDlg dialog(messages);
        dialog.m_nLineLengthMode = 1;
        dialog.m_nMaxLineChars = 52;
        dialog.m_nLeftMargin = 2;
        dialog.m_nRightMargin = 0;
        dialog.LoadFields();
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("1002"))->isChecked());
        QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("1000"))->isChecked());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("1011"))->text(), QStringLiteral("52"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("1007"))->text(), QStringLiteral("2"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("1013"))->text(), QStringLiteral("0"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Formát vyhodnoteného riadku"));
    }

    // Each row gives the texts typed into the three number fields and the single message that OK
    // should raise, or an empty message when OK accepts.
    void okChecksEveryField_data() {
        QTest::addColumn<QString>("maxChars");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("message");
        // Both range ends are accepted: 300 characters with margins 0 and 20 here, and 40
        // characters with margins 20 and 0 in the next row.
        QTest::newRow("all in range") << "300"
                                      << "0"
                                      << "20" << QString();
        QTest::newRow("lowest") << "40"
                                << "20"
                                << "0" << QString();
        // The character count must lie in 40..300 inclusive. Text that is not a number, or no text
        // at all, gets the integer message instead of the range message.
        QTest::newRow("characters below 40") << "39"
                                             << "2"
                                             << "0"
                                             << "Enter an integer between 40 and 300.";
        QTest::newRow("characters above 300") << "301"
                                              << "2"
                                              << "0"
                                              << "Enter an integer between 40 and 300.";
        QTest::newRow("characters not a number") << "abc"
                                                 << "2"
                                                 << "0"
                                                 << "Enter an integer.";
        // Both margins must lie in 0..20 inclusive.
        QTest::newRow("left margin above 20") << "52"
                                              << "21"
                                              << "0"
                                              << "Enter an integer between 0 and 20.";
        QTest::newRow("right margin negative") << "52"
                                               << "2"
                                               << "-1"
                                               << "Enter an integer between 0 and 20.";
        QTest::newRow("right margin empty") << "52"
                                            << "2"
                                            << ""
                                            << "Enter an integer.";
    }
    // Fills in the fields from one row, clicks OK, and checks either that the dialog accepted and
    // stored every value, or that it stays open with exactly one message and stored nothing.
    void okChecksEveryField() {
        QFETCH(QString, maxChars);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, message);
        zapis::testing::FakeMessages messages;
        CLineDlg dialog(messages);
        dialog.m_nMaxLineChars = 52;
        dialog.m_nLeftMargin = 2;
        // m_nLineLengthMode is not set here, so it keeps the dialog's own initial value; the
        // refusal branch below expects that value to be 0.
        dialog.LoadFields();
        // Choosing mode 1 in the dialog makes m_nLineLengthMode 1 only if OK is accepted. On
        // refusal it stays 0, which shows that a refused OK writes nothing back.
        dialog.findChild<QRadioButton*>(QStringLiteral("1002"))->setChecked(true);
        dialog.findChild<QLineEdit*>(QStringLiteral("1011"))->setText(maxChars);
        dialog.findChild<QLineEdit*>(QStringLiteral("1007"))->setText(left);
        dialog.findChild<QLineEdit*>(QStringLiteral("1013"))->setText(right);
        // open() shows the dialog without blocking, so the click below runs OK's check at once,
        // and result() and isVisible() show its outcome.
        dialog.open();
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        if (message.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(messages.shown.empty());
            QCOMPARE(dialog.m_nLineLengthMode, 1);
            QCOMPARE(dialog.m_nMaxLineChars, maxChars.toInt());
            QCOMPARE(dialog.m_nLeftMargin, left.toInt());
            QCOMPARE(dialog.m_nRightMargin, right.toInt());
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(messages.Texts(), QStringList{message});
            // The members keep their loaded values: the radio choice and the typed number were not
            // taken over.
            QCOMPARE(dialog.m_nLineLengthMode, 0);
            QCOMPARE(dialog.m_nMaxLineChars, 52);
        }
    }
};

QTEST_MAIN(LineDlgTest)
#include "tst_line_dlg.moc"
