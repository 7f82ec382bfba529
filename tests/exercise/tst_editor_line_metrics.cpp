// The editor's line metrics: measured from the font, the window and the
// student's line format, and measured again when a resize changes the width of
// the active category's editor, which lays out again what that category shows
// (the etalon pane in the Editor, a result laid out by the window in Výsledok).

#include "exercise/editor_line_metrics.h"
#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "support/etalon_files.h"
#include "support/session_test_access.h"
#include "support/view_setting.h"
#include "view/typing_test_support.h"
#include "view/view_in_frame_support.h"

#include "evaluation/clock.h"
#include "evaluation/line_metrics.h"
#include "evaluation/line_wrapper.h"

#include <QFontMetrics>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <memory>

using zapis::ViewSettings;
using zapis::testing::ResultLog;
using zapis::testing::SetViewSetting;
using zapis::testing::ViewInFrame;
using zapis::testing::ViewWithSeams;

// Measured line metrics are compared with ComputeLineMetrics fed the same font, margins and
// settings. Resizes in the Editor and Výsledok categories are checked to lay out again only when
// the width changes, and in the result only in the by-window mode.
class EditorLineMetricsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The machine settings file is pointed at a temporary folder that lasts for the whole test
    // object, before any fixture is built in init, so no test reads or writes settings outside it.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsDir_.isValid());
        qputenv("ZAPIS_MACHINE_SETTINGS", settingsDir_.filePath(QStringLiteral("machine.ini")).toUtf8());
    }
    void init() {
        fixture_ = std::make_unique<ViewWithSeams>();
        fixture_->services.Use(clock_);
    }
    void cleanup() { fixture_.reset(); }

    void lineMetricsFollowTheFontAndTheWindow_data() {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("mode");
        // The 1200 and 250 widths test the by-font mode in a wide and a narrow window; by count
        // uses a wide window so that the window could not be what limits the width.
        QTest::newRow("by_font_wide") << 1200 << int(llmByFont);
        QTest::newRow("by_font_narrow") << 250 << int(llmByFont);
        QTest::newRow("by_count") << 1200 << int(llmByCount);
    }

    void lineMetricsFollowTheFontAndTheWindow() {
        QFETCH(int, frameWidth);
        QFETCH(int, mode);
        ViewInFrame f;
        f.frame->resize(frameWidth, 600);
        f.frame->show();
        // The window must be shown and exposed first, or the viewport width measured below would
        // not be the one on screen.
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        SetViewSetting(*f.frame->Exercise(), &ViewSettings::lineLengthMode, mode);
        SetViewSetting(*f.frame->Exercise(), &ViewSettings::maxLineChars, 60);
        // The metrics are measured once and given to LayOutResultAgain, so the wrapper and the
        // returned state should agree with each other and with the independent computation.
        const zapis::LineMetricsState layout =
            zapis::MeasureLineMetrics(*f.view, f.frame->Exercise()->Settings());
        f.session.LayOutResultAgain(etCharacter, layout);

        const QFontMetrics metrics(f.view->font());
        zapis::LineMetricsInput input;
        input.charWidth = metrics.horizontalAdvance(QLatin1Char('x'));
        // The usable width is the viewport width minus the document margin, rounded up, on each
        // side; a 400-pixel viewport with a 4.5 margin gives 400 − 2·5 = 390.
        input.formatRectWidth = f.view->viewport()->width() -
                                2 * static_cast<int>(std::ceil(f.view->document()->documentMargin()));
        input.lineLengthMode = mode;
        input.maxLineChars = 60;
        const zapis::LineMetrics expected = zapis::ComputeLineMetrics(input);
        const CLineWrapper& wrapper = f.session.DisplayLines();
        QCOMPARE(wrapper.lineWidth, expected.lineWidth);
        QCOMPARE(wrapper.editorLineChars, expected.editorLineChars);
        QCOMPARE(layout.editorLineChars, expected.editorLineChars);
        QCOMPARE(layout.lineWidth, expected.lineWidth);
        QCOMPARE(layout.charWidth, expected.charWidth);
        QCOMPARE(layout.charHeight, metrics.height());
        // In the by-count mode the line width is exactly maxLineChars, 60, whatever the window's
        // size.
        if (mode == llmByCount) {
            QCOMPARE(wrapper.lineWidth, 60);
        } else if (frameWidth >= 1200) {
            QVERIFY(wrapper.lineWidth > 24); // a wide window gives more than the minimum
        }
        // Every row must land inside these bounds, even the 250-pixel window.
        QVERIFY(wrapper.lineWidth >= 24 && wrapper.lineWidth <= 500);
    }

    void resizeInTheEditorRefillsTheEtalonPane() {
        auto& f = *fixture_;
        QTemporaryDir etalonFolder;
        QVERIFY(zapis::testing::LoadEtalonBytes(f.session, etalonFolder.path(), "Vzor"));
        // The etalon pane counts as visible, so a change of width should refill it.
        f.host.etalonPaneVisible = true;
        f.view.show();
        // The first resize sets the starting width; fills are counted only after it, so the 420
        // resize is the only one expected to refill.
        f.view.resize(500, 300);
        const int fills = f.host.etalonPaneFills;
        f.view.resize(420, 300);
        QCOMPARE(f.host.etalonPaneFills, fills + 1);
        // After the width change, the stored editor width equals the viewport's new width.
        QCOMPARE(f.exercise.LineMetrics().EditorWidth(), f.view.viewport()->width());
        // A change of height alone does not change the width, so the fill count must stay the
        // same.
        f.view.resize(420, 200); // same width
        QCOMPARE(f.host.etalonPaneFills, fills + 1);
    }

    void resizeInTheResultRewrapsOnlyByWindow_data() {
        QTest::addColumn<int>("lineLengthMode");
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<int>("rewraps");
        // Line length mode 0 lays out by window and 1 by a fixed character count. Only the first,
        // with an evaluated result, rewraps; a typed text shown in Výsledok is never rewrapped.
        QTest::newRow("by window, evaluated") << 0 << TypingState::tsEvaluated << 1;
        QTest::newRow("fixed characters") << 1 << TypingState::tsEvaluated << 0;
        QTest::newRow("typed text shown") << 0 << TypingState::tsTypedNotEvaluated << 0;
    }
    void resizeInTheResultRewrapsOnlyByWindow() {
        QFETCH(int, lineLengthMode);
        QFETCH(TypingState, state);
        QFETCH(int, rewraps);
        auto& f = *fixture_;
        // Category 2 is Výsledok, with a result marked as shown.
        f.host.category = 2;
        SetViewSetting(f.exercise, &ViewSettings::lineLengthMode, lineLengthMode);
        zapis::testing::SetTypingState(f.session, state);
        zapis::testing::SetResultShown(f.session, true);
        f.view.show();
        f.view.resize(500, 300);
        // Results are counted only after the starting size is set, so only the narrowing to 460
        // can trigger a rewrap.
        const ResultLog results(f.session);
        f.view.resize(460, 300);
        QCOMPARE(results.Count(), rewraps);
        if (rewraps == 1) {
            // A rewrap puts the newly composed evaluated text into the view and leaves the state
            // at tsEvaluated.
            QCOMPARE(f.view.TextBytes(), f.session.EvaluatedText()); // laid out again
            QCOMPARE(f.session.GetTypingState(), TypingState::tsEvaluated);
        }
    }

  private:
    // settingsDir_ is declared first, so it is removed last, after the fixture that may have read
    // the settings file.
    QTemporaryDir settingsDir_;
    zapis::FakeClock clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

QTEST_MAIN(EditorLineMetricsTest)
#include "tst_editor_line_metrics.moc"
