// Qt's standard dialogs speak Slovak once the program has installed Qt's
// Slovak translation and its own Slovak for the texts Qt's lacks.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/qt_translation.h"
#include "app/qt_translation_supplement.h"

using namespace zapis;

namespace {

// Accelerator marks are stripped, so "&Otvoriť" and "Otvoriť" compare equal in the checks.
QStringList ButtonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        texts << button->text().remove(QLatin1Char('&'));
    }
    return texts;
}

// Every text the dialog shows: titles, labels, buttons, group boxes, tabs and
// the items of its combo boxes, without accelerator marks.
QStringList ShownTexts(const QWidget& dialog) {
    // The window title comes first, so a dialog's title can be checked like any other text.
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    // QAbstractButton covers push buttons, check boxes and radio buttons, so all of their captions
    // are collected.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        texts << box->title();
    }
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
    }
    for (const QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
    }
    // Removes every '&' from all the collected strings in one pass, so a text that holds a real
    // ampersand loses it too.
    return texts.replaceInStrings(QStringLiteral("&"), QString());
}

// The texts of "Printer Properties", opened from the print dialog.
QStringList PrinterPropertiesTexts(QPrintDialog& print) {
    QStringList texts;
    // The button is found by its object name. If it is missing or disabled, an empty list comes
    // back, and the caller's check fails and prints that empty list.
    auto* properties = print.findChild<QPushButton*>(QStringLiteral("properties"));
    if (!properties || !properties->isEnabled()) {
        return texts;
    }
    // click() opens the properties dialog and only returns once that dialog is closed. The
    // zero-delay timer fires inside the modal dialog's event loop, reads whatever modal widget is
    // active, and closes it so that click() can return.
    QTimer::singleShot(0, &print, [&texts, &print] {
        QWidget* shown = QApplication::activeModalWidget();
        // If the active modal widget is the print dialog itself, nothing new has opened, and
        // nothing is read or closed.
        if (shown && shown != &print) {
            texts = ShownTexts(*shown);
            shown->close();
        }
    });
    properties->click();
    // texts is filled only if the timer ran while click() was still running; otherwise it stays
    // empty.
    return texts;
}

// The page sizes the dialog offers: its page-size list, or that of "Printer
// Properties" opened from the print dialog.
QStringList PageSizesOffered(const QString& dialog) {
    QPrinter printer(QPrinter::HighResolution);
    QStringList sizes;
    // Reads the combo box named pageSizeCombo. If no such combo exists, sizes stays empty and the
    // caller's size-count check fails.
    const auto listed = [&sizes](const QWidget& shown) {
        if (const auto* combo = shown.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))) {
            for (int i = 0; i < combo->count(); ++i) {
                sizes << combo->itemText(i);
            }
        }
    };
    if (dialog == QLatin1String("setup")) {
        // The page setup dialog is only constructed, never shown, and its list is read straight
        // away from the temporary.
        listed(QPageSetupDialog(&printer));
        return sizes;
    }
    QPrintDialog print(&printer);
    auto* properties = print.findChild<QPushButton*>(QStringLiteral("properties"));
    if (!properties || !properties->isEnabled()) {
        return sizes;
    }
    // Uses the same timer approach as PrinterPropertiesTexts. listed is captured by reference and
    // stays valid, because click() returns before this function does.
    QTimer::singleShot(0, &print, [&listed, &print] {
        QWidget* shown = QApplication::activeModalWidget();
        if (shown && shown != &print) {
            listed(*shown);
            shown->close();
        }
    });
    properties->click();
    return sizes;
}

} // namespace

class TestQtTranslation : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // The translator is installed once for all tests. The returned pointer is kept so Qt's own
        // catalogue can be queried apart from the program's supplement.
        translator_ = InstallQtTranslation(*qApp);
        QVERIFY(translator_);
    }

    void translatorIsInstalledAndSlovak() {
        QVERIFY(translator_->language().startsWith(QLatin1String("sk")));
        // qApp being the parent means the application owns the translator; the test only keeps the
        // pointer.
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
            // A non-native dialog is used, so its buttons are Qt widgets that findChildren can
            // reach.
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(dialog == QLatin1String("save") ? QFileDialog::AcceptSave
                                                                : QFileDialog::AcceptOpen);
            texts = ButtonTexts(files);
        }
        // On failure the message lists every caption found, joined with '|'.
        QVERIFY2(texts.contains(button), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void qtsGapsAreFilledInSlovak_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("slovak");
        QTest::addRow("Pages") << QStringLiteral("QPrintSettingsOutput") << QStringLiteral("Pages")
                               << QStringLiteral("Strany");
        QTest::addRow("Page Set:") << QStringLiteral("QPrintSettingsOutput") << QStringLiteral("Page Set:")
                                   << QStringLiteral("Sada strán:");
        QTest::addRow("All Pages") << QStringLiteral("QPrintDialog") << QStringLiteral("All Pages")
                                   << QStringLiteral("Všetky strany");
        QTest::addRow("Odd Pages") << QStringLiteral("QPrintDialog") << QStringLiteral("Odd Pages")
                                   << QStringLiteral("Nepárne strany");
        QTest::addRow("Printer Properties")
            << QStringLiteral("QPrintPropertiesDialog") << QStringLiteral("Printer Properties")
            << QStringLiteral("Vlastnosti tlačiarne");
        QTest::addRow("Job Options") << QStringLiteral("QPrintPropertiesDialog")
                                     << QStringLiteral("Job Options") << QStringLiteral("Možnosti úlohy");
        QTest::addRow("Advanced") << QStringLiteral("QPrintPropertiesWidget") << QStringLiteral("Advanced")
                                  << QStringLiteral("Rozšírené");
        QTest::addRow("Page Layout") << QStringLiteral("QPageSetupWidget") << QStringLiteral("Page Layout")
                                     << QStringLiteral("Rozloženie strany");
        QTest::addRow("Pages per sheet:")
            << QStringLiteral("QPageSetupWidget") << QStringLiteral("Pages per sheet:")
            << QStringLiteral("Strán na hárok:");
    }
    void qtsGapsAreFilledInSlovak() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, slovak);
        // The first comparison shows Qt's own catalogue has nothing for this text, so it really is
        // a gap. The second shows the application-wide lookup still returns Slovak, which must
        // then come from the program's supplement. Example: "Pages" in QPrintSettingsOutput gives
        // "" from the translator and "Strany" from QCoreApplication.
        QCOMPARE(translator_->translate(context.toLatin1(), source.toLatin1()), QString());
        QCOMPARE(QCoreApplication::translate(context.toLatin1(), source.toLatin1()), slovak);
    }

    // The program's texts are only for what Qt's translation lacks: where Qt
    // has its own Slovak, Qt's is shown.
    void qtsOwnSlovakIsLeftAlone() {
        // Every supplement entry must be missing from Qt's catalogue; an entry Qt already
        // translates fails here, with its source text as the message.
        for (const QtTextTranslation& text : QtSlovakSupplementTexts()) {
            QVERIFY2(translator_->translate(text.context, text.source, text.disambiguation).isEmpty(),
                     text.source);
        }
        // "&Options >>" is one that Qt translates itself. The application lookup must return
        // exactly Qt's string, and the supplement must return nothing for it; the -1 passed is the
        // "no plural" count.
        const QString qts = translator_->translate("QPrintDialog", "&Options >>");
        QVERIFY(!qts.isEmpty());
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "&Options >>"), qts);
        QCOMPARE(QtSlovakSupplement().translate("QPrintDialog", "&Options >>", nullptr, -1), QString());
    }

    void printDialogsShowTheSlovak_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("text");
        QTest::addRow("print: Pages") << QStringLiteral("print") << QStringLiteral("Strany");
        QTest::addRow("print: Page Set:") << QStringLiteral("print") << QStringLiteral("Sada strán:");
        QTest::addRow("print: All Pages") << QStringLiteral("print") << QStringLiteral("Všetky strany");
        QTest::addRow("print: Even Pages") << QStringLiteral("print") << QStringLiteral("Párne strany");
        QTest::addRow("properties: title")
            << QStringLiteral("properties") << QStringLiteral("Vlastnosti tlačiarne");
        QTest::addRow("properties: Page Layout")
            << QStringLiteral("properties") << QStringLiteral("Rozloženie strany");
        QTest::addRow("properties: Page order:")
            << QStringLiteral("properties") << QStringLiteral("Poradie strán:");
        QTest::addRow("page setup: Pages per sheet:")
            << QStringLiteral("setup") << QStringLiteral("Strán na hárok:");
        QTest::addRow("page setup: order")
            << QStringLiteral("setup") << QStringLiteral("Zľava doprava, zhora nadol");
    }
    void printDialogsShowTheSlovak() {
        QFETCH(QString, dialog);
        QFETCH(QString, text);
        QPrinter printer(QPrinter::HighResolution);
        QStringList texts;
        if (dialog == QLatin1String("setup")) {
            // A temporary page setup dialog goes straight to ShownTexts and is read without being
            // shown.
            texts = ShownTexts(QPageSetupDialog(&printer));
        } else {
            QPrintDialog print(&printer);
            // For "properties" the texts come from the dialog opened through the print dialog's
            // properties button, not from the print dialog itself.
            texts = dialog == QLatin1String("print") ? ShownTexts(print) : PrinterPropertiesTexts(print);
        }
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // Envelopes, postcards and fan-fold paper have Slovak names, and inch
    // sizes the decimal comma; the names of paper formats stay.
    void pageSizesHaveSlovakNames_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("slovak");
        QTest::addRow("Envelope C5") << int(QPageSize::EnvelopeC5) << QStringLiteral("Obálka C5");
        QTest::addRow("Envelope C65") << int(QPageSize::EnvelopeC65) << QStringLiteral("Obálka C65");
        QTest::addRow("Envelope DL") << int(QPageSize::EnvelopeDL) << QStringLiteral("Obálka DL");
        QTest::addRow("Envelope B5") << int(QPageSize::EnvelopeB5) << QStringLiteral("Obálka B5");
        QTest::addRow("Envelope US 10") << int(QPageSize::Envelope10) << QStringLiteral("Obálka US 10");
        QTest::addRow("Envelope Monarch")
            << int(QPageSize::EnvelopeMonarch) << QStringLiteral("Obálka Monarch");
        QTest::addRow("Envelope Italian")
            << int(QPageSize::EnvelopeItalian) << QStringLiteral("Talianska obálka");
        QTest::addRow("Envelope PRC 10") << int(QPageSize::EnvelopePrc10) << QStringLiteral("Obálka PRC 10");
        QTest::addRow("Postcard") << int(QPageSize::Postcard) << QStringLiteral("Pohľadnica");
        QTest::addRow("Double Postcard")
            << int(QPageSize::DoublePostcard) << QStringLiteral("Dvojitá pohľadnica");
        QTest::addRow("Fan-fold US") << int(QPageSize::FanFoldUS)
                                     << QStringLiteral("Americký skladaný (14,875 x 11 in)");
        QTest::addRow("Fan-fold German")
            << int(QPageSize::FanFoldGerman) << QStringLiteral("Nemecký skladaný (8,5 x 12 in)");
        QTest::addRow("Fan-fold German Legal")
            << int(QPageSize::FanFoldGermanLegal) << QStringLiteral("Nemecký skladaný Legal (8,5 x 13 in)");
        QTest::addRow("Executive") << int(QPageSize::Executive) << QStringLiteral("Executive (7,5 x 10 in)");
        QTest::addRow("Executive standard")
            << int(QPageSize::ExecutiveStandard) << QStringLiteral("Executive (7,25 x 10,5 in)");
        QTest::addRow("Folio") << int(QPageSize::Folio) << QStringLiteral("Folio (8,27 x 13 in)");
        QTest::addRow("A4 stays") << int(QPageSize::A4) << QStringLiteral("A4");
        QTest::addRow("B5 stays") << int(QPageSize::B5) << QStringLiteral("B5");
        QTest::addRow("JIS B5 stays") << int(QPageSize::JisB5) << QStringLiteral("JIS B5");
        QTest::addRow("Letter stays") << int(QPageSize::Letter) << QStringLiteral("Letter / ANSI A");
        QTest::addRow("Ledger stays") << int(QPageSize::Ledger) << QStringLiteral("Ledger / ANSI B");
        QTest::addRow("7 x 9 in stays") << int(QPageSize::Imperial7x9) << QStringLiteral("7 x 9 in");
    }
    void pageSizesHaveSlovakNames() {
        QFETCH(int, id);
        QFETCH(QString, slovak);
        // Both the static name lookup and an instance's name() are checked, since each is a
        // separate call.
        QCOMPARE(QPageSize::name(QPageSize::PageSizeId(id)), slovak);
        QCOMPARE(QPageSize(QPageSize::PageSizeId(id)).name(), slovak);
    }

    void customPageSizesAreVlastna() {
        // A size built from dimensions rather than an id is named "Vlastná" with those dimensions
        // and their unit.
        QCOMPARE(QPageSize(QSizeF(100, 200), QPageSize::Millimeter).name(),
                 QStringLiteral("Vlastná (100mm x 200mm)"));
        QCOMPARE(QPageSize(QSizeF(5, 7), QPageSize::Inch).name(), QStringLiteral("Vlastná (5in x 7in)"));
    }

    // The page-size lists of "Printer Properties" and of the page setup keep
    // no English word where Slovak has a name, and no decimal point.
    void pageSizeListsAreSlovak_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addRow("printer properties") << QStringLiteral("properties");
        QTest::addRow("page setup") << QStringLiteral("setup");
    }
    void pageSizeListsAreSlovak() {
        QFETCH(QString, dialog);
        const QStringList sizes = PageSizesOffered(dialog);
        // More than 100 entries shows the full list of standard sizes is offered, not a short
        // subset; the whole list is printed on failure.
        QVERIFY2(sizes.size() > 100, qPrintable(sizes.join(u'|')));
        QVERIFY2(sizes.contains(QStringLiteral("Obálka C5")), qPrintable(sizes.join(u'|')));
        QVERIFY2(sizes.contains(QStringLiteral("A4")), qPrintable(sizes.join(u'|')));
        // Matches the English words as whole words, or any digit-point-digit sequence such as
        // "8.5", where Slovak writes "8,5". Kept names like "Letter / ANSI A" or "JIS B5" do not
        // match.
        const QRegularExpression english(QStringLiteral(R"(\b(Envelope|Postcard|Fan-fold|Custom)\b|\d\.\d)"));
        QVERIFY2(sizes.filter(english).isEmpty(), qPrintable(sizes.filter(english).join(u'|')));
    }

  private:
    // Set once in initTestCase and owned by qApp, as translatorIsInstalledAndSlovak checks.
    QTranslator* translator_ = nullptr;
};

QTEST_MAIN(TestQtTranslation)
#include "tst_qt_translation.moc"
