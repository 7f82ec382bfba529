// The line length from the ribbon with its two modes, and the display
// switches.

#include "exercise/etalon_line_following.h"
#include "exercise/format_commands.h"
#include "exercise/ribbon_controls_support.h"
#include "platform/command_router.h"
#include "support/session_test_access.h"
#include "support/view_setting.h"

#include <QAction>

#include <memory>

using namespace zapis;
using namespace zapis::testing;

class FormatCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { f_ = std::make_unique<FontFixture>(); }
    void cleanup() { f_.reset(); }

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

    void lineLengthEditShowsTheValue_data() {
        QTest::addColumn<int>("chars");
        QTest::newRow("in range") << 75;
        QTest::newRow("below the spin range") << 10;
    }
    void lineLengthEditShowsTheValue() {
        QFETCH(int, chars);
        SetViewSetting(f_->exercise, &ViewSettings::maxLineChars, chars);
        f_->exercise.Format().UpdateLineLengthEdit();
        QCOMPARE(f_->lineLength.text(), QString::number(chars));
        f_->exercise.Format().OnLineLength(); // reads back what it shows
        QCOMPARE(f_->exercise.Settings().maxLineChars, chars);
    }

    void bothModeCommandsToggle() {
        const ResultLog results(f_->session);
        CommandRouter router;
        f_->exercise.Bind(router);
        QAction* byFont = router.Action(cmd::LineLengthByWindow);
        QAction* byCount = router.Action(cmd::LineLengthByChars);
        router.RefreshAll();
        QVERIFY(byFont->isChecked());
        QVERIFY(!byCount->isChecked());
        router.Execute(cmd::LineLengthByWindow); // clicked while checked
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 1);
        QVERIFY(!byFont->isChecked());
        QVERIFY(byCount->isChecked());
        router.Execute(cmd::LineLengthByWindow);
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 0);
        router.Execute(cmd::LineLengthByChars);
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 1);
        QCOMPARE(results.Count(), 0);
        zapis::testing::SetTypingState(f_->session, TypingState::tsEvaluated);
        router.Execute(cmd::LineLengthByChars);
        QCOMPARE(f_->exercise.Settings().lineLengthMode, 0);
        QCOMPARE(results.Count(), 1);
    }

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
    void displaySwitches() {
        QFETCH(int, id);
        QFETCH(TypingState, state);
        QFETCH(int, evaluations);
        const ResultLog results(f_->session);
        CommandRouter router;
        f_->exercise.Bind(router);
        zapis::testing::SetTypingState(f_->session, state);
        router.RefreshAll();
        const bool before = router.Action(id)->isChecked();
        router.Execute(id);
        QCOMPARE(router.Action(id)->isChecked(), !before);
        QCOMPARE(results.Count(), evaluations);
        router.Execute(id);
        QCOMPARE(router.Action(id)->isChecked(), before);
    }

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
        KeepTypedTextBehind(*f_);
        f_->exercise.Format().OnTypedHeader();
        QCOMPARE(f_->exercise.Settings().showHeader, 1 - header);
        const QString expected = !rerendered   ? QStringLiteral("before")
                                 : header == 0 ? QStringLiteral("header")
                                               : QStringLiteral("typed");
        QCOMPARE(ShownDisplay(f_->view), expected);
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
        QCOMPARE(f_->exercise.EtalonLine().LastLine(), 2);
        f_->exercise.Format().OnEtalonSync(); // on
        QCOMPARE(f_->host.selectedLines, (std::vector<int>{-1, 2}));
        f_->host.etalonPaneVisible = false;
        f_->exercise.Format().OnEtalonSync();
        QCOMPARE(f_->host.selectedLines.size(), std::size_t(2));
    }

  private:
    std::unique_ptr<FontFixture> f_;
};

QTEST_MAIN(FormatCommandsTest)
#include "tst_format_commands.moc"
