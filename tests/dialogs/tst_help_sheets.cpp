/*
 * Checks the help sheets that HelpSheets opens by index: each sheet's caption, tabs, page texts
 * and buttons, the pictures its HTML pages load from the :/help/sheets resource, which command
 * opens which sheet, and where a sheet reappears after it was closed. Every test slot gets a
 * fresh, shown parent frame and a HelpSheets built on it. Every slot releases both again, so no
 * state carries over between slots. Closing through "Storno" takes effect only once the event loop
 * runs, so the tests run pending events between the click and any check that relies on the sheet
 * being closed.
 */
#include "dialogs/help_sheets.h"
#include "dialogs/modeless_sheet.h"
#include "resources/command_ids.h"
#include "support/sheet_driver.h"

#include <QDialog>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <memory>

using zapis::testing::ClickStorno;
using zapis::testing::Tabs;

// Qt Test runs each private slot as one test, calling init before it and cleanup after it.
class TestHelpSheets : public QObject {
    Q_OBJECT

  private:
    // Parent window of the sheets, shown so that the sheet windows are placed and moved as real
    // top-level windows.
    std::unique_ptr<QWidget> frame_;
    // Sheets under test, rebuilt for each test so that a remembered position never leaks from one
    // test into the next.
    std::unique_ptr<zapis::HelpSheets> sheets_;

  private Q_SLOTS:
    void init() {
        frame_ = std::make_unique<QWidget>();
        frame_->setGeometry(50, 50, 900, 700);
        frame_->show();
        // The sheets get the frame as their parent, which is why cleanup releases them before the
        // frame.
        sheets_ = std::make_unique<zapis::HelpSheets>(frame_.get());
    }

    // Releases the sheets first, while the frame they were given still exists.
    void cleanup() {
        sheets_.reset();
        frame_.reset();
    }

    // Each row gives a sheet index, the expected window title, the tab texts in order and the
    // object name of each tab's page widget.
    void captionsAndPages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("hands") << 0 << QStringLiteral("Poloha rukou")
                               << QStringList{QStringLiteral("Levá ruka"), QStringLiteral("Pravá ruka"),
                                              QStringLiteral("Pravá ruka (myš)")}
                               << QStringList{QStringLiteral("CPageTxtLeftHand"),
                                              QStringLiteral("CPageTxtRightHand"),
                                              QStringLiteral("CPageTxtRightHandMouse")};
        // The leading blank in " Myš" is part of the expected tab text, because tabText is
        // compared exactly.
        QTest::newRow("cursor") << 1 << QStringLiteral("Posun kurzoru")
                                << QStringList{QStringLiteral("Klávesnica"), QStringLiteral(" Myš")}
                                << QStringList{QStringLiteral("CPageTxtMoveCursor"),
                                               QStringLiteral("CPageTxtMoveCursorMouse")};
        QTest::newRow("selection") << 2 << QStringLiteral("Označení aneb výběr textu")
                                   << QStringList{QStringLiteral("Klávesnica"), QStringLiteral(" Myš")}
                                   << QStringList{QStringLiteral("CPageTxtChoice"),
                                                  QStringLiteral("CPageTxtChoiceMouse")};
        // The deletion sheet has a single page whose tab text is the empty string.
        QTest::newRow("deleting") << 3 << QStringLiteral("Mazání") << QStringList{QString()}
                                  << QStringList{QStringLiteral("CPageTxtDelete")};
        QTest::newRow("clipboard") << 4 << QStringLiteral("Operace se schránkou")
                                   << QStringList{QStringLiteral("Klávesnica"), QStringLiteral(" Myš")}
                                   << QStringList{QStringLiteral("CPageTxtBoard"),
                                                  QStringLiteral("CPageTxtBoardMouse")};
        QTest::newRow("copy_move") << 5 << QStringLiteral("Kopírování a přesouvání")
                                   << QStringList{QStringLiteral("Kopírovanie"), QStringLiteral("Presúvanie")}
                                   << QStringList{QStringLiteral("CPageTxtCopy"),
                                                  QStringLiteral("CPageTxtMove")};
        QTest::newRow("find_replace")
            << 6 << QStringLiteral("Hledání a nahrazování")
            << QStringList{QStringLiteral("Hľadanie"), QStringLiteral("Nahradzovanie")}
            << QStringList{QStringLiteral("CPageTxtFind"), QStringLiteral("CPageTxtReplace")};
    }

    // Opens one sheet and checks its window title and that it starts on page 0. It then walks
    // every tab, checking the tab text, the page's object name, a QTextBrowser named "text"
    // holding real content, a default style sheet that styles kbd, and a "Storno" cancel button.
    void captionsAndPages() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, classes);
        sheets_->ShowHelpSheet(index);
        zapis::ModelessSheet& sheet = sheets_->Sheet(index);
        QVERIFY(sheet.IsOpen());
        QCOMPARE(sheet.Window()->windowTitle(), caption);
        QTabWidget* tabs = Tabs(sheet);
        QCOMPARE(tabs->count(), pages.size());
        QCOMPARE(tabs->currentIndex(), 0);
        for (int page = 0; page < tabs->count(); ++page) {
            QCOMPARE(tabs->tabText(page), pages[page]);
            QCOMPARE(tabs->widget(page)->objectName(), classes[page]);
            const auto* text = tabs->widget(page)->findChild<QTextBrowser*>(QStringLiteral("text"));
            QVERIFY(text);
            // More than 100 characters of plain text shows that the page's text was really loaded;
            // the class name in the failure message tells which page it was not.
            QVERIFY2(text->toPlainText().size() > 100, qPrintable(classes[page]));
            QVERIFY(text->document()->defaultStyleSheet().contains(QStringLiteral("kbd")));
            QCOMPARE(tabs->widget(page)->findChild<QPushButton*>(QStringLiteral("cancelButton"))->text(),
                     QStringLiteral("Storno"));
        }
    }

    // Every HTML page under :/help/sheets must open, and every picture it names must load as an
    // image. The count of 14 pages catches a page that was dropped from the resources.
    void thePicturesOfThePagesLoad() {
        QDirIterator pages(QStringLiteral(":/help/sheets"), {QStringLiteral("*.html")});
        int count = 0;
        // Only src given in double quotes directly after "<img " is matched; each match is checked
        // separately.
        const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
        while (pages.hasNext()) {
            QFile page(pages.next());
            QVERIFY(page.open(QIODevice::ReadOnly));
            ++count;
            const QString html = QString::fromUtf8(page.readAll());
            for (const auto& match : picture.globalMatch(html)) {
                // Picture paths in the pages are relative to the folder of the pages.
                const QString path = QStringLiteral(":/help/sheets/") + match.captured(1);
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            }
        }
        QCOMPARE(count, 14);
    }

    // A picture is shown at its own size, so that its labels keep the size
    // they were drawn in.
    void thePicturesAreShownAtTheirOwnSize() {
        // Here the tag must carry src, width and height in exactly this order and end right after
        // height. Tags written any other way are not checked, and the final count of 7 catches a
        // tag that stops matching.
        QDirIterator pages(QStringLiteral(":/help/sheets"), {QStringLiteral("*.html")});
        const QRegularExpression picture(
            QStringLiteral("<img src=\"([^\"]+)\" width=\"(\\d+)\" height=\"(\\d+)\">"));
        int pictures = 0;
        while (pages.hasNext()) {
            QFile page(pages.next());
            QVERIFY(page.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(page.readAll());
            for (const auto& match : picture.globalMatch(html)) {
                const QString path = QStringLiteral(":/help/sheets/") + match.captured(1);
                // The width and height written in the tag must equal the pixel size of the image
                // itself.
                const QSize shown(match.captured(2).toInt(), match.captured(3).toInt());
                QCOMPARE(QImage(path).size(), shown);
                ++pictures;
            }
        }
        QCOMPARE(pictures, 7);
    }

    // Every label of a picture lies whole within the picture.
    void theLabelsOfThePicturesAreWhole() {
        // Walks every SVG picture. It takes the picture's width from the root svg element, then
        // measures each text element in a sans-serif font at its font-size in pixels, or 12 when
        // none is given, and requires the whole label to fit horizontally between 0 and that
        // width.
        QDirIterator pictures(QStringLiteral(":/help/sheets"), {QStringLiteral("*.svg")});
        int labels = 0;
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader svg(&file);
            // Stays 0 until the root svg element has been read, which in a valid SVG comes before
            // any text element.
            qreal width = 0;
            while (!svg.atEnd()) {
                // readNextStartElement returns false at end elements and at the end of the
                // document; the loop then ends through atEnd.
                if (!svg.readNextStartElement()) {
                    continue;
                }
                // Taken as a copy before readElementText, because reading the text moves the
                // reader past this element.
                const QXmlStreamAttributes attributes = svg.attributes();
                if (svg.name() == QLatin1String("svg")) {
                    width = attributes.value(QLatin1String("width")).toDouble();
                    continue;
                }
                if (svg.name() != QLatin1String("text")) {
                    continue;
                }
                const qreal x = attributes.value(QLatin1String("x")).toDouble();
                const bool centred =
                    attributes.value(QLatin1String("text-anchor")) == QLatin1String("middle");
                const QString size = attributes.value(QLatin1String("font-size")).toString();
                QFont font(QStringLiteral("sans-serif"));
                font.setPixelSize(size.isEmpty() ? 12 : size.toInt());
                const QString text = svg.readElementText();
                const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
                // A centred label spans half its advance to each side of x. For example, x = 100
                // with an advance of 40 spans 80 to 120, and 120 must not exceed the width.
                const qreal left = centred ? x - advance / 2 : x;
                QVERIFY2(left >= 0 && left + advance <= width, qPrintable(path + QLatin1Char(' ') + text));
                ++labels;
            }
        }
        // At least one label must have been checked, so that an empty or renamed set of pictures
        // cannot pass without checking anything.
        QVERIFY(labels > 0);
    }

    // SheetForCommand maps a command id to a sheet index: both HelpHands and HelpMenu map to sheet
    // 0, and a command that is not a help command, such as EditFind, gives -1.
    void commandsChooseTheirSheet() {
        namespace cmd = zapis::cmd;
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpHands), 0);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpMenu), 0);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpCursor), 1);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpSelection), 2);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpDeleting), 3);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpClipboard), 4);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpCopyMove), 5);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::HelpFindReplace), 6);
        QCOMPARE(zapis::HelpSheets::SheetForCommand(cmd::EditFind), -1);
    }

    // Showing a sheet that is already open keeps the same window and its position and turns it
    // back to page 0. Other sheets are not opened.
    void aCommandForAnOpenSheetOnlySwitchesToPage0() {
        sheets_->ShowHelpSheet(0);
        zapis::ModelessSheet& sheet = sheets_->Sheet(0);
        QDialog* window = sheet.Window();
        Tabs(sheet)->setCurrentIndex(2);
        window->move(240, 130);
        sheets_->ShowHelpSheet(0);
        QCOMPARE(sheet.Window(), window);
        QCOMPARE(Tabs(sheet)->currentIndex(), 0);
        QCOMPARE(window->pos(), QPoint(240, 130));
        QVERIFY(!sheets_->Sheet(1).IsOpen());
    }

    // "Storno" closes the sheet only once the event loop runs. The sheet then reopens on page 0 at
    // the position it had when it was closed, even though it was left on page 1.
    void reopensOnPage0AtTheRememberedPlace() {
        sheets_->ShowHelpSheet(5);
        zapis::ModelessSheet& sheet = sheets_->Sheet(5);
        Tabs(sheet)->setCurrentIndex(1);
        sheet.Window()->move(310, 220);
        ClickStorno(sheet); // "Storno" of the second page
        QVERIFY(sheet.IsOpen());
        // The deferred close is carried out here.
        QCoreApplication::processEvents();
        QVERIFY(!sheet.IsOpen());
        sheets_->ShowHelpSheet(5);
        QCOMPARE(Tabs(sheet)->currentIndex(), 0);
        QCOMPARE(sheet.Window()->pos(), QPoint(310, 220));
    }

    // A sheet whose top edge was at 0 when it closed comes back at the place where it first
    // opened, not at the remembered one.
    void aSheetClosedAtTheTopOpensAtTheDefaultPlace() {
        sheets_->ShowHelpSheet(3);
        zapis::ModelessSheet& sheet = sheets_->Sheet(3);
        const QPoint defaultPlace = sheet.Window()->pos();
        // x is shifted as well, so that ending up at defaultPlace proves the whole remembered
        // position was dropped, not just y.
        sheet.Window()->move(defaultPlace.x() + 30, 0);
        ClickStorno(sheet);
        QCoreApplication::processEvents();
        // The rectangle with top 0 is still remembered; ShowHelpSheet is what turns it down in
        // favour of the default place.
        QCOMPARE(sheet.RememberedRect().top(), 0);
        sheets_->ShowHelpSheet(3);
        QCOMPARE(sheet.Window()->pos(), defaultPlace);
    }

    // "Storno" first remembers (260, 140). Closing through the window's close box afterwards, from
    // (20, 30), does not replace it, so the sheet reopens at (260, 140).
    void theCloseBoxDoesNotRemember() {
        sheets_->ShowHelpSheet(1);
        zapis::ModelessSheet& sheet = sheets_->Sheet(1);
        sheet.Window()->move(260, 140);
        ClickStorno(sheet);
        QCoreApplication::processEvents();
        sheets_->ShowHelpSheet(1);
        sheet.Window()->move(20, 30);
        // close() closes the sheet at once, unlike "Storno", so no events need to run before the
        // check below.
        sheet.Window()->close();
        QVERIFY(!sheet.IsOpen());
        QCOMPARE(sheet.RememberedRect().topLeft(), QPoint(260, 140));
        sheets_->ShowHelpSheet(1);
        QCOMPARE(sheet.Window()->pos(), QPoint(260, 140));
    }

    // The second of two "Storno" arrives after the first closed the sheet.
    void twoStorno() {
        sheets_->ShowHelpSheet(6);
        zapis::ModelessSheet& sheet = sheets_->Sheet(6);
        sheet.Window()->move(270, 150);
        ClickStorno(sheet);
        // The second click arrives while the first close is still pending; both are carried out by
        // the processEvents below.
        ClickStorno(sheet);
        QCoreApplication::processEvents();
        QVERIFY(!sheet.IsOpen());
        QCOMPARE(sheet.RememberedRect().topLeft(), QPoint(270, 150));
        // A late close message with code 2 for a sheet that is already closed leaves the
        // remembered position as it was.
        sheets_->OnHelpSheetClosed(6, 2);
        QCOMPARE(sheet.RememberedRect().topLeft(), QPoint(270, 150));
    }

    // OnHelpSheetClosed closes the sheet only for code 2 and ignores code 1.
    void aCloseMessageWithAnotherCodeIsIgnored() {
        sheets_->ShowHelpSheet(4);
        sheets_->OnHelpSheetClosed(4, 1);
        QVERIFY(sheets_->Sheet(4).IsOpen());
        sheets_->OnHelpSheetClosed(4, 2);
        QVERIFY(!sheets_->Sheet(4).IsOpen());
    }

    // Closing one sheet leaves another open sheet untouched.
    void sheetsAreIndependent() {
        sheets_->ShowHelpSheet(0);
        sheets_->ShowHelpSheet(2);
        QVERIFY(sheets_->Sheet(0).IsOpen());
        QVERIFY(sheets_->Sheet(2).IsOpen());
        ClickStorno(sheets_->Sheet(2));
        QCoreApplication::processEvents();
        QVERIFY(sheets_->Sheet(0).IsOpen());
        QVERIFY(!sheets_->Sheet(2).IsOpen());
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestHelpSheets)
#include "tst_help_sheets.moc"
