// The confirmations 270, 271 and 272: their captions, texts and buttons, and
// that only OK accepts.
#include "dialogs/check_after_new_dlgs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Builds the confirmation for a resource number and returns it through the CConfirmDialog base, so
// both tests share one path. 270 and 271 pick their own classes; every other number, 272 here,
// gives CCheckAfterNewEtalonDlg.
std::unique_ptr<CConfirmDialog> MakeDialog(int resource) {
    switch (resource) {
    case 270:
        return std::make_unique<CCheckAfterNewTypeDlg>();
    case 271:
        return std::make_unique<CCheckAfterNewEvalDlg>();
    default:
        return std::make_unique<CCheckAfterNewEtalonDlg>();
    }
}

// Finds a button by its object name; QObject::findChild yields nullptr when no child has that
// name.
QPushButton* Button(const QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestCheckAfterNewDlgs : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void showsItsTexts_data() {
        QTest::addColumn<int>("resource");
        QTest::addColumn<QString>("caption");
        // Each entry is an id, a space, then the label's text. The label's object name is "text"
        // followed by the id.
        QTest::addColumn<QStringList>("texts"); // "id text"
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("270_typed") << 270 << QStringLiteral("Nový dokument")
                                   << QStringList{QStringLiteral("1017 Napísaný text bude zmazaný!")}
                                   << QStringLiteral("OK") << QStringLiteral("Storno");
        QTest::newRow("271_evaluated")
            << 271 << QStringLiteral("Nový dokument")
            << QStringList{QStringLiteral("1000 Napísaný i vyhodnotený text bude zmazaný!")}
            << QStringLiteral("OK") << QStringLiteral("Storno");
        QTest::newRow("272_new_etalon")
            << 272 << QStringLiteral("Nový etalón")
            << QStringList{QStringLiteral("1017 Zmazať napísaný a vyhodnotený text"),
                           QStringLiteral("1018 alebo"),
                           QStringLiteral("1019 vyhodnotiť podľa nového etalónu?")}
            << QStringLiteral("Zmazať") << QStringLiteral("Vyhodnotiť");
    }

    void showsItsTexts() {
        QFETCH(int, resource);
        QFETCH(QString, caption);
        QFETCH(QStringList, texts);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        const auto dialog = MakeDialog(resource);
        QCOMPARE(dialog->windowTitle(), caption);
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        // The number of labels must match the number of rows, so an extra or missing label fails
        // the test even when every named label is right.
        QCOMPARE(labels.size(), texts.size());
        for (const QString& row : texts) {
            const QString id = row.section(QLatin1Char(' '), 0, 0);
            const auto* label = dialog->findChild<QLabel*>(QStringLiteral("text") + id);
            QVERIFY2(label, qPrintable(id));
            // section(' ', 1) takes everything after the first space, so texts that hold spaces of
            // their own come back whole.
            QCOMPARE(label->text(), row.section(QLatin1Char(' '), 1));
        }
        QCOMPARE(dialog->findChildren<QPushButton*>().size(), 2);
        QCOMPARE(Button(*dialog, "okButton")->text(), ok);
        QCOMPARE(Button(*dialog, "cancelButton")->text(), cancel);
        // OK is the default button, which is what lets Return accept in onlyOkAccepts.
        QVERIFY(Button(*dialog, "okButton")->isDefault());
        QVERIFY(!Button(*dialog, "cancelButton")->isDefault());
    }

    void onlyOkAccepts_data() {
        QTest::addColumn<int>("resource");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // Each dialog gets five rows, named by its resource number and the way it is answered,
        // e.g. "272_escape". Only the ok and enter rows expect Accepted.
        for (const int resource : {270, 271, 272}) {
            const QByteArray name = QByteArray::number(resource);
            QTest::newRow((name + "_ok").constData())
                << resource << QStringLiteral("ok") << int(QDialog::Accepted);
            QTest::newRow((name + "_enter").constData())
                << resource << QStringLiteral("enter") << int(QDialog::Accepted);
            QTest::newRow((name + "_cancel").constData())
                << resource << QStringLiteral("cancel") << int(QDialog::Rejected);
            QTest::newRow((name + "_escape").constData())
                << resource << QStringLiteral("escape") << int(QDialog::Rejected);
            QTest::newRow((name + "_close").constData())
                << resource << QStringLiteral("close") << int(QDialog::Rejected);
        }
    }

    void onlyOkAccepts() {
        QFETCH(int, resource);
        QFETCH(QString, how);
        QFETCH(int, result);
        const auto dialog = MakeDialog(resource);
        QDialog* shown = dialog.get();
        // exec() blocks in its own event loop, so the answer is queued with a zero timer that
        // fires once that loop runs. Because shown is the timer's context, the functor is dropped
        // if the dialog is destroyed first.
        QTimer::singleShot(0, shown, [shown, how] {
            if (how == QLatin1String("ok")) {
                QTest::mouseClick(Button(*shown, "okButton"), Qt::LeftButton);
            } else if (how == QLatin1String("cancel")) {
                QTest::mouseClick(Button(*shown, "cancelButton"), Qt::LeftButton);
            } else if (how == QLatin1String("enter")) {
                QTest::keyClick(shown, Qt::Key_Return);
            } else if (how == QLatin1String("escape")) {
                QTest::keyClick(shown, Qt::Key_Escape);
            } else {
                // The close row: QDialog treats closing the window as a rejection, so this row
                // expects Rejected.
                shown->close();
            }
        });
        QCOMPARE(dialog->exec(), result);
    }
};

// QTEST_MAIN builds the application object that widgets need and runs each private slot with its
// _data rows. The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCheckAfterNewDlgs)
#include "tst_check_after_new_dlgs.moc"
