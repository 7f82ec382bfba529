// The editor font commands: size, face, bold, italic and the font dialog,
// the ribbon's font controls, and what is laid out again in a new font.

#include "dialogs/font_chooser.h"
#include "exercise/editor_line_metrics.h"
#include "exercise/font_commands.h"
#include "exercise/ribbon_controls_support.h"
#include "support/etalon_files.h"
#include "support/session_test_access.h"

#include <memory>

using namespace zapis;
using namespace zapis::testing;

namespace {

// Test double for the font dialog. It counts its calls, remembers the font it was offered and
// returns whatever answer holds. An empty answer reaches OnFormatFont just as a cancelled dialog
// would.
class ScriptedFontChooser final : public FontChooser {
  public:
    // Plugged into `services` for its lifetime.
    explicit ScriptedFontChooser(TestServices& services) : services_(services) { services_.Use(*this); }
    // The destructor puts the Qt chooser back, so each stub must live only inside one test
    // function. After it is gone, later tests see the real dialog again.
    ~ScriptedFontChooser() override { services_.UseQtFontChooser(); }
    // The parent widget and the int argument are ignored. Only the initial font is kept, so a test
    // can check what the dialog was opened with.
    std::optional<ChosenFont> Choose(QWidget*, const LogFont& initial, int) override {
        ++calls;
        offered = initial;
        return answer;
    }
    // Left empty unless a test sets it. fontDialogCancelledChangesNothing depends on that.
    std::optional<ChosenFont> answer;
    LogFont offered;
    int calls = 0;

  private:
    TestServices& services_;
};

} // namespace

class FontCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls init before each test function and cleanup after it, so every test starts from
    // a fresh fixture and no font state carries over.
    void init() { f_ = std::make_unique<FontFixture>(); }
    void cleanup() { f_.reset(); }

    // The heights are negated and agree with points * 96 / 72 rounded to the nearest whole number.
    // For example, 11 points gives 14.67, which rounds to -15, while 9 points gives exactly -12.
    void heightOfASizeItemAt96Dpi_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("height");
        QTest::newRow("8") << 8 << -11;
        QTest::newRow("9") << 9 << -12;
        QTest::newRow("10") << 10 << -13;
        QTest::newRow("11") << 11 << -15;
        QTest::newRow("12") << 12 << -16;
        QTest::newRow("14") << 14 << -19;
        QTest::newRow("16") << 16 << -21;
        QTest::newRow("18") << 18 << -24;
        QTest::newRow("20") << 20 << -27;
    }
    void heightOfASizeItemAt96Dpi() {
        QFETCH(int, points);
        QFETCH(int, height);
        QCOMPARE(FontHeightForPointSize(points, 96), height);
    }

    // The size combo writes only the height, in the view's own DPI. The face, the weight 700 and
    // the dialog's fontSize of 9 stay as they were.
    void sizeComboSetsTheHeightOnly() {
        f_->host.fontSize = 9;
        ChooseSize(QStringLiteral("14"));
        QCOMPARE(f_->host.font.height, FontHeightForPointSize(14, f_->view.logicalDpiY()));
        QCOMPARE(f_->host.fontSize, 9);
        QCOMPARE(f_->host.font.faceName, std::string("Courier New"));
        QCOMPARE(f_->host.font.weight, 700);
        // The next synchronisation shows the size the font dialog set.
        f_->exercise.Fonts().SyncRibbonFontControls();
        // Synchronisation reads fontSize, not the height, so the combo goes back to 9 even though
        // the font was just sized to 14.
        QCOMPARE(f_->sizes.currentText(), QStringLiteral("9"));
    }

    // Only an exact item text counts. 15 is not in the list, a leading blank stops the match, and
    // empty text matches nothing.
    void sizeTextThatIsNoItemChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("not an item") << QStringLiteral("15");
        QTest::newRow("leading blank") << QStringLiteral(" 12");
        QTest::newRow("empty") << QString();
    }
    void sizeTextThatIsNoItemChangesNothing() {
        QFETCH(QString, text);
        // An editable combo lets the edit text differ from every item.
        f_->sizes.setEditable(true);
        f_->sizes.setEditText(text);
        const LogFont before = f_->host.font;
        f_->exercise.Fonts().OnFontSize();
        QCOMPARE(f_->host.font, before);
    }

    // Each fontSize maps to the smallest item not below it. Sizes under 8 show 8 and sizes over 20
    // show 20. For example, 13 shows 14 and 72 shows 20.
    void sizeItemOfTheFontSize_data() {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("item");
        const QList<QPair<int, const char*>> rows{{1, "8"},   {8, "8"},   {9, "9"},   {10, "10"}, {11, "11"},
                                                  {12, "12"}, {13, "14"}, {14, "14"}, {15, "16"}, {16, "16"},
                                                  {17, "18"}, {18, "18"}, {19, "20"}, {20, "20"}, {72, "20"}};
        for (const auto& row : rows) {
            QTest::addRow("%d", row.first) << row.first << QString::fromLatin1(row.second);
        }
    }
    void sizeItemOfTheFontSize() {
        QFETCH(int, fontSize);
        QFETCH(QString, item);
        f_->host.fontSize = fontSize;
        int sent = 0;
        // Counts activations so the test can prove synchronisation selects the item silently. If
        // it did not, the 13 row would send 14 and rewrite fontSize.
        connect(&f_->sizes, &QComboBox::activated, &f_->sizes, [&sent] { ++sent; });
        f_->exercise.Fonts().SyncRibbonFontControls();
        QCOMPARE(f_->sizes.currentText(), item);
        QCOMPARE(sent, 0);
        QCOMPARE(f_->host.fontSize, fontSize);
    }

    // Bold flips 700 to 400, and any other weight becomes 700. Italic turns 0 into 1, and 1 and 5
    // both into 0.
    void boldAndItalicToggle_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("italic");
        QTest::addColumn<int>("boldWeight");
        QTest::addColumn<int>("toggledItalic");
        QTest::newRow("bold upright") << 700 << 0 << 400 << 1;
        QTest::newRow("normal italic") << 400 << 1 << 700 << 0;
        QTest::newRow("other weight becomes bold") << 600 << 0 << 700 << 1;
        QTest::newRow("italic byte other than 1 becomes 0") << 700 << 5 << 400 << 0;
    }
    void boldAndItalicToggle() {
        QFETCH(int, weight);
        QFETCH(int, italic);
        QFETCH(int, boldWeight);
        QFETCH(int, toggledItalic);
        f_->host.font.weight = weight;
        f_->host.font.italic = static_cast<std::uint8_t>(italic);
        f_->exercise.Fonts().OnFontBold();
        QCOMPARE(f_->host.font.weight, boldWeight);
        // After each command the view's QFont must mirror the host's LogFont.
        QCOMPARE(f_->view.font().bold(), boldWeight == 700);
        f_->exercise.Fonts().OnFontItalic();
        QCOMPARE(int(f_->host.font.italic), toggledItalic);
        QCOMPARE(f_->view.font().italic(), toggledItalic == 1);
    }

    // Each row gives a typing state, how many evaluations the command causes, the text then shown,
    // and the state left behind.
    void applyingTheFontRendersByTypingState_data() {
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<int>("evaluations");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<TypingState>("stateAfter");
        // While typing nothing is laid out again: the typed text stays.
        QTest::newRow("typing") << TypingState::tsTyping << 0 << QStringLiteral("before")
                                << TypingState::tsTyping;
        // The first display of a result shows the typed text after the dialog.
        QTest::newRow("evaluated") << TypingState::tsEvaluated << 1 << QStringLiteral("typed")
                                   << TypingState::tsTypedNotEvaluated;
        // With a header present nothing is evaluated, and the header stays shown.
        QTest::newRow("typed with header") << TypingState::tsTypedWithHeader << 0 << QStringLiteral("header")
                                           << TypingState::tsTypedWithHeader;
        QTest::newRow("typed without header") << TypingState::tsTypedNotEvaluated << 0
                                              << QStringLiteral("typed") << TypingState::tsTypedNotEvaluated;
    }
    void applyingTheFontRendersByTypingState() {
        QFETCH(TypingState, state);
        QFETCH(int, evaluations);
        QFETCH(QString, shown);
        QFETCH(TypingState, stateAfter);
        f_->host.category = 2; // Výsledok measures its own width
        f_->view.show();
        // Shown and resized so that the next check can confirm a nonzero result width before the
        // font command runs.
        f_->view.resize(f_->view.width() + 10, f_->view.height());
        QVERIFY(f_->exercise.LineMetrics().ResultWidth() != 0);
        f_->host.category = 1;
        zapis::testing::SetTypingState(f_->session, state);
        QTemporaryDir etalonFolder;
        QVERIFY(zapis::testing::LoadEtalonBytes(f_->session, etalonFolder.path(), "Vzor"));
        KeepTypedTextBehind(*f_);
        // Built right before the command, so the count compared below covers what the command
        // caused.
        const ResultLog results(f_->session);
        f_->exercise.Fonts().OnFontBold();
        QCOMPARE(results.Count(), evaluations);
        QCOMPARE(ShownDisplay(f_->view), shown);
        QCOMPARE(f_->session.GetTypingState(), stateAfter);
        // In every row the etalon pane is filled once and the result width drops back to 0.
        QCOMPARE(f_->host.etalonPaneFills, 1);
        QCOMPARE(f_->exercise.LineMetrics().ResultWidth(), 0);
    }

    // tenths is the dialog's size in tenths of a point. 135 gives fontSize 13 and the item 14. A
    // zero size yields 12, not the fixture's 14.
    void fontDialogSetsFontAndSize_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("item");
        QTest::newRow("13.5 points") << 135 << 13 << QStringLiteral("14");
        QTest::newRow("10 points") << 100 << 10 << QStringLiteral("10");
        QTest::newRow("no size reported") << 0 << 12 << QStringLiteral("12");
    }
    void fontDialogSetsFontAndSize() {
        QFETCH(int, tenths);
        QFETCH(int, fontSize);
        QFETCH(QString, item);
        // Declared first, so the stub is the chooser OnFormatFont uses and is removed when the
        // test ends.
        ScriptedFontChooser chooser(f_->services);
        ChosenFont chosen{f_->host.font, tenths};
        chosen.font.faceName = "Liberation Mono";
        chosen.font.height = -17;
        chooser.answer = chosen;
        f_->exercise.Fonts().OnFormatFont();
        QCOMPARE(chooser.offered.faceName, std::string("Courier New"));
        QCOMPARE(f_->host.font, chosen.font);
        QCOMPARE(f_->host.fontSize, fontSize);
        QCOMPARE(f_->sizes.currentText(), item);
        QCOMPARE(f_->faces.currentText(), QStringLiteral("Liberation Mono"));
        // The chosen height of -17 reaches the view as a pixel size of 17.
        QCOMPARE(f_->view.font().pixelSize(), 17);
    }

    // The stub's answer is left empty, so the dialog runs once and returns nothing. The font and
    // the fixture's fontSize of 14 must both survive.
    void fontDialogCancelledChangesNothing() {
        ScriptedFontChooser chooser(f_->services);
        const LogFont before = f_->host.font;
        f_->exercise.Fonts().OnFormatFont();
        QCOMPARE(chooser.calls, 1);
        QCOMPARE(f_->host.font, before);
        QCOMPARE(f_->host.fontSize, 14);
    }

    // Picking a face from the ribbon changes only the face. The fixture's height of 20 is kept.
    void fontFaceFromTheRibbon() {
        const int item = f_->faces.findText(QStringLiteral("Liberation Mono"));
        // Stops the test if the face list lacks this font. Without it, setCurrentIndex(-1) would
        // clear the selection.
        QVERIFY(item >= 0);
        f_->faces.setCurrentIndex(item);
        f_->exercise.Fonts().OnFontFace();
        QCOMPARE(f_->host.font.faceName, std::string("Liberation Mono"));
        QCOMPARE(f_->host.font.height, 20);
        QCOMPARE(f_->view.font().family(), QStringLiteral("Liberation Mono"));
    }

  private:
    // Selects an item by exact text and then runs the size command, as a click on the ribbon combo
    // would.
    void ChooseSize(const QString& text) {
        f_->sizes.setCurrentIndex(f_->sizes.findText(text));
        f_->exercise.Fonts().OnFontSize();
    }

    std::unique_ptr<FontFixture> f_;
};

// Generates main, which runs every private slot above in order, with its data rows.
QTEST_MAIN(FontCommandsTest)
#include "tst_font_commands.moc"
