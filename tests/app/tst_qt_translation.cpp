// Qt's standard dialogs speak Slovak once the program has installed Qt's
// Slovak translation.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "app/qt_translation.h"

using namespace zapis;

namespace {

QStringList ButtonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        texts << button->text().remove(QLatin1Char('&'));
    }
    return texts;
}

} // namespace

class TestQtTranslation : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        translator_ = InstallQtTranslation(*qApp);
        QVERIFY(translator_);
    }

    void translatorIsInstalledAndSlovak() {
        QVERIFY(translator_->language().startsWith(QLatin1String("sk")));
        QCOMPARE(translator_->parent(), qApp);
    }

    void standardDialogsSpeakSlovak_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addRow("file dialog: Open") << QStringLiteral("open") << QStringLiteral("Otvoriť");
        QTest::addRow("file dialog: Cancel") << QStringLiteral("open") << QStringLiteral("Zrušiť");
        QTest::addRow("file dialog: Save") << QStringLiteral("save") << QStringLiteral("Uložiť");
        QTest::addRow("print dialog: Print") << QStringLiteral("print") << QStringLiteral("Tlačiť");
        QTest::addRow("print dialog: Cancel") << QStringLiteral("print") << QStringLiteral("Zrušiť");
        QTest::addRow("print dialog: Options") << QStringLiteral("print") << QStringLiteral("Možnosti >>");
    }
    void standardDialogsSpeakSlovak() {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QStringList texts;
        if (dialog == QLatin1String("print")) {
            QPrinter printer;
            QPrintDialog print(&printer);
            texts = ButtonTexts(print);
        } else {
            QFileDialog files;
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(dialog == QLatin1String("save") ? QFileDialog::AcceptSave
                                                                : QFileDialog::AcceptOpen);
            texts = ButtonTexts(files);
        }
        QVERIFY2(texts.contains(button), qPrintable(texts.join(QLatin1Char('|'))));
    }

  private:
    QTranslator* translator_ = nullptr;
};

QTEST_MAIN(TestQtTranslation)
#include "tst_qt_translation.moc"
