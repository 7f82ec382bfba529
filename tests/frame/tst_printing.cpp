// Printing the editor text: "Vzhľad stránky..." sets the one page layout that
// "Tlačiť", "Rýchla tlač" and "Náhľad" use; the text is printed page by page
// in the editor font at its size.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cmath>

#include "frame/editor_text_printer.h"
#include "frame/print_preview_pane.h"
#include "frame_test_support.h"
#include "platform/command_router.h"
#include "platform/editor_font.h"
#include "platform/print_dialogs.h"
#include "platform/text_codec.h"
#include "resources/command_ids.h"

using namespace zapis;

namespace {

const QString kGoldenPath = QStringLiteral(ZAPIS_TEST_DATA_DIR "/evaluated_text_golden.txt");

QString GoldenText() {
    QFile file(kGoldenPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return FromWindows1250(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// A small landscape page with wide margins, so that the short golden text
// needs several pages.
QPageLayout SmallPage() {
    return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(20, 40, 20, 40),
                       QPageLayout::Millimeter);
}

// Answers the print dialogs: the page set-up with a layout of its own, the
// printer choice with a PDF file.
class ScriptedPrintDialogs final : public PrintDialogs {
  public:
    bool SetUpPage(QPrinter& printer, QWidget*) override {
        ++pageSetups;
        if (acceptPageSetup) {
            printer.setPageLayout(layout);
        }
        return acceptPageSetup;
    }
    bool ChoosePrinter(QPrinter& printer, bool, QWidget*) override {
        ++printerChoices;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        seenLayout = printer.pageLayout();
        return true;
    }
    bool HasDefaultPrinter() override { return false; }

    QPageLayout layout = SmallPage();
    bool acceptPageSetup = true;
    QString pdfPath;
    QPageLayout seenLayout;
    int pageSetups = 0;
    int printerChoices = 0;
};

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& path) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The pages `lines` lines of the editor font need on a page of `layout`,
// measured as the printer measures the font.
int ExpectedPages(int lines, const QFont& screenFont, int screenDpi, const QPageLayout& layout) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(layout);
    QFont font(screenFont);
    font.setPointSizeF(screenFont.pixelSize() * 72.0 / screenDpi);
    const double perPage = std::floor(printer.pageRect(QPrinter::DevicePixel).height() /
                                      QFontMetricsF(font, &printer).lineSpacing());
    return static_cast<int>(std::ceil(lines / perPage));
}

// The preview bar's button with the label `text`.
QAction* BarAction(const PrintPreviewPane& preview, const QString& text) {
    const auto* bar = preview.findChild<QToolBar*>();
    for (QAction* action : bar ? bar->actions() : QList<QAction*>{}) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

const QString kPreviousPage = QStringLiteral("Predchádzajúca strana");
const QString kNextPage = QStringLiteral("Nasledujúca strana");

// Which of the two page buttons can be pressed, as "previous|next".
QString PageButtons(const PrintPreviewPane& preview) {
    const auto state = [&](const QString& text) {
        const QAction* action = BarAction(preview, text);
        return !action               ? QStringLiteral("missing")
               : action->isEnabled() ? QStringLiteral("on")
                                     : QStringLiteral("off");
    };
    return state(kPreviousPage) + u'|' + state(kNextPage);
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        settings_.Clear();
        QVERIFY(dir_.isValid());
        dialogs_ = ScriptedPrintDialogs();
        dialogs_.pdfPath = dir_.filePath(QStringLiteral("printed.pdf"));
        QFile::remove(dialogs_.pdfPath);
    }

    void pageSetupKeepsTheLayoutOnTheFrame_data() {
        QTest::addColumn<bool>("accept");
        QTest::addRow("ok") << true;
        QTest::addRow("cancel") << false;
    }
    void pageSetupKeepsTheLayoutOnTheFrame() {
        QFETCH(bool, accept);
        const auto frame = MakeFrame();
        const QPageLayout before = frame->PageLayout();
        dialogs_.acceptPageSetup = accept;
        QAction* setup = frame->Commands().Action(cmd::PrintSetup);
        QVERIFY(setup->isEnabled());
        setup->trigger();
        QCOMPARE(dialogs_.pageSetups, 1);
        QVERIFY(frame->PageLayout().isEquivalentTo(accept ? SmallPage() : before));
    }

    // Each print command prints the golden evaluated text page by page at the
    // editor font on the page set up before.
    void printCommandsUseTheLayoutAndPrintPageByPage_data() {
        QTest::addColumn<int>("command");
        QTest::addRow("Tlačiť") << int(cmd::FilePrint);
        QTest::addRow("Rýchla tlač without a default printer") << int(cmd::FilePrintDirect);
    }
    void printCommandsUseTheLayoutAndPrintPageByPage() {
        QFETCH(int, command);
        const auto frame = MakeFrame();
        const QString text = GoldenText();
        QVERIFY(!text.isEmpty());
        frame->Editor()->setFont(EditorQFont(frame->EditorFont()));
        frame->Editor()->setPlainText(text);
        frame->Commands().Action(cmd::PrintSetup)->trigger();

        frame->Commands().Action(command)->trigger();
        QCOMPARE(dialogs_.printerChoices, 1);
        QVERIFY(dialogs_.seenLayout.isEquivalentTo(SmallPage()));

        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const int expected = ExpectedPages(int(lines.size()), frame->Editor()->font(),
                                           frame->Editor()->logicalDpiY(), SmallPage());
        QVERIFY2(expected >= 3, "the layout must make the golden text run over several pages");
        QCOMPARE(PdfPages(dialogs_.pdfPath), expected);
        const QString printed = Run(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), dialogs_.pdfPath, QStringLiteral("-")});
        QVERIFY2(printed.contains(lines.first().trimmed()), qPrintable(printed));
        QVERIFY2(printed.contains(lines.last().trimmed()), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("Jana Nováková")));
    }

    void previewShowsThePagesOfTheLayout() {
        const auto frame = MakeFrame();
        const QString text = GoldenText();
        frame->Editor()->setFont(EditorQFont(frame->EditorFont()));
        frame->Editor()->setPlainText(text);
        frame->Commands().Action(cmd::PrintSetup)->trigger();
        frame->show();

        frame->Commands().Action(cmd::FilePrintPreview)->trigger();
        QVERIFY(frame->PrintPreview());
        const int expected =
            ExpectedPages(int(text.split(QStringLiteral("\r\n")).size()), frame->Editor()->font(),
                          frame->Editor()->logicalDpiY(), SmallPage());
        QVERIFY(frame->PrintPreview()->Printer()->pageLayout().isEquivalentTo(SmallPage()));
        QTRY_COMPARE(frame->PrintPreview()->PageCount(), expected);
        QCOMPARE(frame->PrintPreview()->PageText(), QStringLiteral("1 / %1").arg(expected));
    }

    // Esc closes the preview as its close button does, wherever in the
    // preview the focus is, and the editor is shown again.
    void escapeClosesThePreview_data() {
        QTest::addColumn<bool>("afterPaging");
        QTest::addRow("as opened") << false;
        QTest::addRow("after a page button") << true;
    }
    void escapeClosesThePreview() {
        QFETCH(bool, afterPaging);
        const auto frame = ShownPreview(GoldenText());
        QVERIFY(frame);
        PrintPreviewPane* preview = frame->PrintPreview();
        if (afterPaging) {
            BarAction(*preview, kNextPage)->trigger();
        }
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(preview->isAncestorOf(focus), focus->metaObject()->className());

        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!frame->PrintPreview());
        QVERIFY(!frame->IsPrintPreviewShown());
        QVERIFY(frame->Editor()->isVisible());
        QVERIFY(!frame->Commands().Action(cmd::FilePrintPreview)->isChecked());
    }

    // The page buttons are greyed on the first and on the last page, and
    // follow every change of page: their own, and the preview's own paging
    // by scrolling.
    void pageButtonsFollowThePage() {
        const auto frame = ShownPreview(GoldenText());
        QVERIFY(frame);
        PrintPreviewPane* preview = frame->PrintPreview();
        const int pages = preview->PageCount();
        QVERIFY(pages >= 3);
        QCOMPARE(PageButtons(*preview), QStringLiteral("off|on"));

        BarAction(*preview, kNextPage)->trigger();
        QCOMPARE(preview->PageText(), QStringLiteral("2 / %1").arg(pages));
        QCOMPARE(PageButtons(*preview), QStringLiteral("on|on"));
        for (int page = 2; page < pages; ++page) {
            BarAction(*preview, kNextPage)->trigger();
        }
        QCOMPARE(preview->PageText(), QStringLiteral("%1 / %1").arg(pages));
        QCOMPARE(PageButtons(*preview), QStringLiteral("on|off"));

        BarAction(*preview, kPreviousPage)->trigger();
        QCOMPARE(PageButtons(*preview), QStringLiteral("on|on"));

        auto* pagesShown = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pagesShown);
        pagesShown->setCurrentPage(1);
        QTRY_COMPARE(preview->PageText(), QStringLiteral("1 / %1").arg(pages));
        QCOMPARE(PageButtons(*preview), QStringLiteral("off|on"));

        // Page Down through the pages, as the keys scroll them.
        for (int key = 0; key < 200 && preview->PageText() != QStringLiteral("%1 / %1").arg(pages); ++key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        }
        QCOMPARE(preview->PageText(), QStringLiteral("%1 / %1").arg(pages));
        QCOMPARE(PageButtons(*preview), QStringLiteral("on|off"));
    }

    void pageButtonsAreGreyedForASinglePage() {
        const auto frame = ShownPreview(QStringLiteral("Jedna krátka strana."));
        QVERIFY(frame);
        QCOMPARE(frame->PrintPreview()->PageText(), QStringLiteral("1 / 1"));
        QCOMPARE(PageButtons(*frame->PrintPreview()), QStringLiteral("off|off"));
    }

    // A line wider than the page is broken after its last blank that fits, a
    // word wider than the page after its last character that fits.
    void longLinesAreBrokenAtThePageWidth() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPointSize(12);
        const double tenChars = QFontMetricsF(font, &printer).horizontalAdvance(QStringLiteral("0123456789"));
        const QStringList lines =
            PrintedLines(QStringLiteral("aaaa bbbb cccc\nabcdefghijklmno\n\nx"), font, printer, tenChars + 1);
        QCOMPARE(lines, (QStringList{QStringLiteral("aaaa bbbb "), QStringLiteral("cccc"),
                                     QStringLiteral("abcdefghij"), QStringLiteral("klmno"), QString(),
                                     QStringLiteral("x")}));
    }

  private:
    // An active frame showing the print preview of `text` in the editor font
    // on the small page, its pages laid out.
    std::unique_ptr<testing::TestFrame> ShownPreview(const QString& text) {
        auto frame = MakeFrame();
        if (!frame) {
            return nullptr;
        }
        frame->Editor()->setFont(EditorQFont(frame->EditorFont()));
        frame->Editor()->setPlainText(text);
        frame->Commands().Action(cmd::PrintSetup)->trigger();
        frame->show();
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame.get())) {
            return nullptr;
        }
        frame->Commands().Action(cmd::FilePrintPreview)->trigger();
        if (!frame->PrintPreview() ||
            !QTest::qWaitFor([&] { return frame->PrintPreview()->PageCount() > 0; })) {
            return nullptr;
        }
        return frame;
    }

    // A frame whose print dialogs are the scripted ones.
    std::unique_ptr<testing::TestFrame> MakeFrame() {
        auto frame = testing::MakeFrame();
        if (frame) {
            frame->Services().Use(dialogs_);
        }
        return frame;
    }

    testing::IsolatedSettings settings_;
    QTemporaryDir dir_;
    ScriptedPrintDialogs dialogs_;
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
