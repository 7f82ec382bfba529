// The line format dialog, the line length from the ribbon with its two modes,
// and the display switches.

#include "exercise/etalon_line_following.h"
#include "exercise/format_commands.h"
#include "exercise/ribbon_controls_support.h"
#include "platform/command_router.h"
#include "support/result_log.h"
#include "support/scripted_modal_dialogs.h"
#include "support/session_test_access.h"
#include "support/view_setting.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace zapis;
using namespace zapis::testing;

// Each slot works on a new FontFixture that init() builds. The scripted dialogs are handed to that
// fixture's services, so a command that opens a modal dialog runs the queued step instead of
// waiting for input.
class FormatCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QtTest calls init before each test function and before each data row, so every row starts
    // with fresh settings, typing state and logs. dialogs_ is a member that lives across rows, so
    // its recorded names and its unused steps are cleared here as well.
    void init() {
        f_ = std::make_unique<FontFixture>();
        f_->services.Use(dialogs_);
        dialogs_.asked.clear();
        dialogs_.steps.clear();
    }
    // Drops the fixture after each row, so nothing set by one row can be seen by the next init.
    void cleanup() { f_.reset(); }

    // "Formát vyhodnoteného riadku" opens on the student's settings. OK takes
    // the four values: the ribbon's edit shows the new line length and the
    // shown result is laid out again. Storno, the close box, or a value the
    // dialog refuses and then the close box, change nothing.
    void lineFormatDialog_data() {
        QTest::addColumn<QString>("maxChars");
        QTest::addColumn<QString>("button"); // clicked; none is the close box
        QTest::addColumn<bool>("applied");
        // How many message boxes the run leaves shown. Only the row with the refused value expects
        // one.
        QTest::addColumn<int>("messages");
        // The typed values are accepted: mode 1, 80 characters, margins 3 and 4.
        QTest::newRow("OK") << QStringLiteral("80") << QStringLiteral("okButton") << true << 0;
        QTest::newRow("Storno") << QStringLiteral("80") << QStringLiteral("cancelButton") << false << 0;
        QTest::newRow("close box") << QStringLiteral("80") << QString() << false << 0;
        // The step types 10 and clicks OK, but the dialog does not accept it and shows one
        // message. The step then returns the result it set to Rejected beforehand, which stands
        // for the close box, so nothing is applied.
        QTest::newRow("refused value, then the close box")
            << QStringLiteral("10") << QStringLiteral("okButton") << false << 1;
    }
    void lineFormatDialog() {
        QFETCH(QString, maxChars);
        QFETCH(QString, button);
        QFETCH(bool, applied);
        QFETCH(int, messages);
        // A router of its own, so that cmd::LineFormat reaches the exercise's handler through
        // Bind.
        CommandRouter router;
        f_->exercise.Bind(router);
        f_->host.category = 2; // Výsledok
        // The evaluated state is what makes an applied change lay the shown result out again, so
        // the OK row expects results.Count() to be 1.
        zapis::testing::SetTypingState(f_->session, TypingState::tsEvaluated);
        // Counting starts here, so only re-layouts caused by the command are compared below.
        const ResultLog results(f_->session);
        QStringList opened;
        // The step runs when the command opens the dialog. It reads the fields before typing
        // anything, so `opened` holds the values the dialog started with.
        dialogs_.steps.push_back([&](QDialog& dialog) {
            opened = LineFormatFields(dialog);
            dialog.findChild<QRadioButton*>(QStringLiteral("1002"))->setChecked(true);
            dialog.findChild<QLineEdit*>(QStringLiteral("1011"))->setText(maxChars);
            dialog.findChild<QLineEdit*>(QStringLiteral("1007"))->setText(QStringLiteral("3"));
            dialog.findChild<QLineEdit*>(QStringLiteral("1013"))->setText(QStringLiteral("4"));
            // Rejected is set before any click. When no button is clicked, or when OK is refused
            // and the dialog stays open, the returned result then reads as the close box.
            dialog.setResult(QDialog::Rejected);
            if (!button.isEmpty()) {
                dialog.findChild<QPushButton*>(button)->click();
            }
            return dialog.result();
        });

        router.Execute(cmd::LineFormat);

        // The command opens exactly one dialog, the one recorded under this name.
        QCOMPARE(dialogs_.asked, QStringList{QStringLiteral("CLineDlg")});
        // The student's starting settings: window mode, 52 characters, margins 2 and 0. The rows
        // that change nothing expect these same values to remain afterwards.
        QCOMPARE(opened, (QStringList{QStringLiteral("by window"), QStringLiteral("52"), QStringLiteral("2"),
                                      QStringLiteral("0")}));
        const ViewSettings& settings = f_->exercise.Settings();
        // Mode 1 goes with the checked radio button. Each comparison picks the typed value when
        // the row is applied, and the starting value otherwise.
        QCOMPARE(settings.lineLengthMode, applied ? 1 : 0);
        QCOMPARE(settings.maxLineChars, applied ? 80 : 52);
        QCOMPARE(settings.leftMargin, applied ? 3 : 2);
        QCOMPARE(settings.rightMargin, applied ? 4 : 0);
        // The ribbon's edit follows maxLineChars only when the dialog's values are taken.
        QCOMPARE(f_->lineLength.text(), applied ? QStringLiteral("80") : QStringLiteral("52"));
        QCOMPARE(results.Count(), applied ? 1 : 0);
        QCOMPARE(int(f_->messages.shown.size()), messages);
    }

    // ParseLeadingInteger skips leading blanks, reads digits and stops at the first non-digit, so
    // "64x" gives 64. It does no range check, so "10" stays 10 even though the dialog refuses it.
    // Text with no digits, or no text at all, gives 0.
    void lineLengthParse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chars");
        QTest::newRow("in range") << QStringLiteral("72") << 72;
        QTest::newRow("below the dialog's range") << QStringLiteral("10") << 10;
        QTest::newRow("no digits") << QStringLiteral("abc") << 0;
        QTest::newRow("leading digits") << QStringLiteral("64x") << 64;
        QTest::newRow("leading blanks") << QStringLiteral("  55") << 55;
        QTest::newRow("empty") << QString() << 0;
    }
    void lineLengthParse() {
        QFETCH(QString, text);
        QFETCH(int, chars);
        QCOMPARE(ParseLeadingInteger(text.toStdString()), chars);
    }

    // OnLineLength always takes the edit's value. It lays the result out again only in the
    // evaluated state: 120 in the starting state adds no count, and 90 after tsEvaluated adds
    // exactly one.
    void lineLengthFromTheRibbon() {
        const ResultLog results(f_->session);
        f_->lineLength.setValue(120);
        f_->exercise.Format().OnLineLength();
        QCOMPARE(f_->exercise.Settings().maxLineChars, 120);
        QCOMPARE(results.Count(), 0);
        zapis::testing::SetTypingState(f_->session, TypingState::tsEvaluated);
        f_->lineLength.setValue(90);
        f_->exercise.Format().OnLineLength();
        QCOMPARE(f_->exercise.Settings().maxLineChars, 90);
        QCOMPARE(results.Count(), 1);
    }

    // Values are written straight into the settings, so they are not limited by the spin box; 10
    // lies below its range.
    void lineLengthEditShowsTheValue_data() {
        QTest::addColumn<int>("chars");
        QTest::newRow("in range") << 75;
        QTest::newRow("below the spin range") << 10;
    }
    // UpdateLineLengthEdit must show even an out-of-range value as it is. OnLineLength then reads
    // that text back, so a setting such as 10 survives the round trip without being clamped.
    void lineLengthEditShowsTheValue() {
        QFETCH(int, chars);
        SetViewSetting(f_->exercise, &ViewSettings::maxLineChars, chars);
        f_->exercise.Format().UpdateLineLengthEdit();
        QCOMPARE(f_->lineLength.text(), QString::number(chars));
        f_->exercise.Format().OnLineLength(); // reads back what it shows
        QCOMPARE(f_->exercise.Settings().maxLineChars, chars);
    }

    // The two mode commands act as one switch. Executing either of them flips lineLengthMode
    // between 0 and 1, and the checked marks follow the mode. A re-layout happens only once the
    // state is evaluated.
    void bothModeCommandsToggle() {
        const ResultLog results(f_->session);
        CommandRouter router;
        f_->exercise.Bind(router);
        QAction* byFont = router.Action(cmd::LineLengthByWindow);
        QAction* byCount = router.Action(cmd::LineLengthByChars);
        // Refreshes the checked state from the settings, so the first checks see the starting mode
        // 0.
        router.RefreshAll();
        QVERIFY(byFont->isChecked());
        QVERIFY(!byCount->isChecked());
        router.Execute(cmd::LineLengthByWindow); // clicked while checked
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 1);
        QVERIFY(!byFont->isChecked());
        QVERIFY(byCount->isChecked());
        // The window command, run again, flips the mode back to 0, so it toggles rather than sets
        // a fixed mode.
        router.Execute(cmd::LineLengthByWindow);
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 0);
        router.Execute(cmd::LineLengthByChars);
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 1);
        // Three flips while not evaluated lay nothing out again.
        QCOMPARE(results.Count(), 0);
        zapis::testing::SetTypingState(f_->session, TypingState::tsEvaluated);
        // After tsEvaluated, one flip (1 to 0) adds exactly one re-layout.
        router.Execute(cmd::LineLengthByChars);
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 0);
        QCOMPARE(results.Count(), 1);
    }

    // evaluations counts re-layouts after the first flip. ShowUntyped and Signature expect one
    // only in the evaluated state. The evaluation switch expects none even when evaluated.
    void displaySwitches_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<int>("evaluations");
        QTest::newRow("untyped text, evaluated") << int(cmd::ShowUntyped) << TypingState::tsEvaluated << 1;
        QTest::newRow("untyped text, typing") << int(cmd::ShowUntyped) << TypingState::tsTyping << 0;
        QTest::newRow("signature, evaluated") << int(cmd::Signature) << TypingState::tsEvaluated << 1;
        QTest::newRow("signature, typed text")
            << int(cmd::Signature) << TypingState::tsTypedNotEvaluated << 0;
        QTest::newRow("evaluation switch, evaluated")
            << int(cmd::EvaluationSwitch) << TypingState::tsEvaluated << 0;
    }
    // Each command runs twice, so its checked mark must end where it began. Only the first flip's
    // count is compared.
    void displaySwitches() {
        QFETCH(int, id);
        QFETCH(TypingState, state);
        QFETCH(int, evaluations);
        const ResultLog results(f_->session);
        CommandRouter router;
        f_->exercise.Bind(router);
        zapis::testing::SetTypingState(f_->session, state);
        // Brings the actions in line with the state just set, so `before` is the real starting
        // mark.
        router.RefreshAll();
        const bool before = router.Action(id)->isChecked();
        router.Execute(id);
        QCOMPARE(router.Action(id)->isChecked(), !before);
        QCOMPARE(results.Count(), evaluations);
        router.Execute(id);
        QCOMPARE(router.Action(id)->isChecked(), before);
    }

    // category is 1 in most rows, plus one row each for 2 and 0. Switching the header on redraws
    // only from tsEvaluated or tsTypedNotEvaluated; switching it off redraws only from
    // tsTypedWithHeader or tsEvaluated. The rows for categories 2 and 0 never redraw.
    void typedHeaderSwitch_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("header");
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<bool>("rerendered");
        QTest::newRow("on, evaluated") << 1 << 0 << TypingState::tsEvaluated << true;
        QTest::newRow("on, without header") << 1 << 0 << TypingState::tsTypedNotEvaluated << true;
        QTest::newRow("on, with header") << 1 << 0 << TypingState::tsTypedWithHeader << false;
        QTest::newRow("on, typing") << 1 << 0 << TypingState::tsTyping << false;
        QTest::newRow("off, with header") << 1 << 1 << TypingState::tsTypedWithHeader << true;
        QTest::newRow("off, evaluated") << 1 << 1 << TypingState::tsEvaluated << true;
        QTest::newRow("off, without header") << 1 << 1 << TypingState::tsTypedNotEvaluated << false;
        QTest::newRow("on, Výsledok category") << 2 << 0 << TypingState::tsEvaluated << false;
        QTest::newRow("off, Etalón category") << 0 << 1 << TypingState::tsTypedWithHeader << false;
    }
    void typedHeaderSwitch() {
        QFETCH(int, category);
        QFETCH(int, header);
        QFETCH(TypingState, state);
        QFETCH(bool, rerendered);
        f_->host.category = category;
        SetViewSetting(f_->exercise, &ViewSettings::showHeader, header);
        zapis::testing::SetTypingState(f_->session, state);
        // The expected display below is "before" when nothing is redrawn, so a redraw can be told
        // from an unchanged view.
        KeepTypedTextBehind(*f_);
        f_->exercise.Format().OnTypedHeader();
        // The setting flips whether or not anything is redrawn: 0 becomes 1 and 1 becomes 0.
        QCOMPARE(f_->exercise.Settings().showHeader, 1 - header);
        // Not redrawn: "before" stays. Switched on (header was 0): the header view. Switched off:
        // the plain typed view.
        const QString expected = !rerendered   ? QStringLiteral("before")
                                 : header == 0 ? QStringLiteral("header")
                                               : QStringLiteral("typed");
        QCOMPARE(ShownDisplay(f_->view), expected);
        // A redraw also moves the typing state to match: switching on gives tsTypedWithHeader,
        // switching off gives tsTypedNotEvaluated.
        if (rerendered) {
            QCOMPARE(f_->session.GetTypingState(),
                     header == 0 ? TypingState::tsTypedWithHeader : TypingState::tsTypedNotEvaluated);
        }
    }

    void etalonSyncSelectsOrClears() {
        f_->host.etalonPaneVisible = true;
        f_->view.setPlainText(QStringLiteral("a\nb\nc"));
        f_->view.moveCursor(QTextCursor::End);
        f_->exercise.Format().OnEtalonSync(); // off
        QCOMPARE(f_->exercise.Settings().etalonSync, false);
        QCOMPARE(f_->host.selectedLines, (std::vector<int>{-1}));
        // Even while sync is off, the etalon line follower records the cursor's last line, 2.
        QCOMPARE(f_->exercise.EtalonLine().LastLine(), 2);
        f_->exercise.Format().OnEtalonSync(); // on
        QCOMPARE(f_->host.selectedLines, (std::vector<int>{-1, 2}));
        f_->host.etalonPaneVisible = false;
        f_->exercise.Format().OnEtalonSync();
        // The pane is hidden, so no third selection is recorded.
        QCOMPARE(f_->host.selectedLines.size(), std::size_t(2));
    }

  private:
    // The line format dialog's fields as it shows them: the mode ("by window"
    // or "by count"), the characters per line and the two margins.
    static QStringList LineFormatFields(const QDialog& dialog) {
        // The radio button checked means the count mode. This is called at the start of the step,
        // before any field is typed.
        const bool byCount = dialog.findChild<QRadioButton*>(QStringLiteral("1002"))->isChecked();
        QStringList fields{byCount ? QStringLiteral("by count") : QStringLiteral("by window")};
        // The order of the edits fixes the order of the list, which is compared against
        // characters, left margin and right margin.
        for (const char* name : {"1011", "1007", "1013"}) {
            fields << dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        }
        return fields;
    }

    // Declared before f_, so on destruction it outlives the fixture whose services were given it.
    // It is kept across rows, which is why init clears it.
    ScriptedModalDialogs dialogs_;
    std::unique_ptr<FontFixture> f_;
};

QTEST_MAIN(FormatCommandsTest)
#include "tst_format_commands.moc"
