// The etalon pane follows the line of the editor's caret: each Enter moves the
// selection to the line it opens, the three Enters that evaluate leave it on
// the caret's line, and the student's switch turns the following off and on.

#include "exercise/etalon_line_following.h"
#include "exercise/exercise_commands.h"
#include "exercise/format_commands.h"
#include "frame/typing_frame_support.h"
#include "panes/etalon_pane_wnd.h"
#include "support/etalon_files.h"
#include "support/frame_parts.h"
#include "support/view_setting.h"
#include "view/typing_test_support.h"

#include "evaluation/clock.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <cmath>
#include <memory>
#include <vector>

using zapis::ViewSettings;
using zapis::testing::PressEnter;
using zapis::testing::ResultLog;
using zapis::testing::SetViewSetting;
using zapis::testing::TypeText;
using zapis::testing::TypingFrame;
using zapis::testing::ViewWithSeams;

class EtalonLineFollowingTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        clock_ = std::make_unique<zapis::FakeClock>();
        fixture_ = std::make_unique<ViewWithSeams>();
        fixture_->services.Use(*clock_);
        results_ = std::make_unique<ResultLog>(fixture_->session);
        // An evaluation runs to its result: an etalon is loaded and the
        // student confirms it in "Kontrola etalónu".
        QVERIFY(etalonFolder_.isValid());
        QVERIFY(zapis::testing::LoadEtalonBytes(fixture_->session, etalonFolder_.path(), "abc"));
        fixture_->dialogs.answers = {QDialog::Accepted};
    }
    void cleanup() {
        results_.reset();
        fixture_.reset();
        clock_.reset();
    }

    void etalonPaneFollowsTheCaretLine() {
        auto& f = *fixture_;
        f.host.etalonPaneVisible = true;
        TypeText(&f.view, QStringLiteral("ab"));
        PressEnter(&f.view);
        QCOMPARE(f.host.selectedLines, (std::vector<int>{1}));
        SetViewSetting(f.exercise, &ViewSettings::etalonSync, 0);
        f.exercise.EtalonLine().Sync(0);
        QCOMPARE(f.host.selectedLines.back(), -1);
    }

    // After the three Enters the pane's selection is back on the caret's line,
    // not on the lines the two cut line breaks had opened.
    void etalonPaneFollowsTheCaretAfterThreeEnters() {
        auto& f = *fixture_;
        f.host.etalonPaneVisible = true;
        TypeText(&f.view, QStringLiteral("ab"));
        PressEnter(&f.view);
        PressEnter(&f.view);
        PressEnter(&f.view);
        QCOMPARE(results_->Count(), 1);
        QCOMPARE(f.host.selectedLines.back(), 0);
    }

    // In the program's window: the pane's list selects the caret's wrapped
    // line, and the Etalon sync command clears and restores the selection.
    void etalonPaneInTheWindowFollowsTheCaretLine() {
        TypingFrame s;
        QVERIFY(zapis::testing::LoadEtalonBytes(s.session, s.files.path(), "aaa bbb ccc ddd eee fff"));
        // An editor six characters wide: the pane cuts the etalon into three lines.
        const int charWidth = QFontMetrics(s.view->font()).horizontalAdvance(QLatin1Char('x'));
        const int margins = 2 * static_cast<int>(std::ceil(s.view->document()->documentMargin()));
        s.view->viewport()->resize(7 * charWidth + margins, s.view->viewport()->height());
        s.frame->FillEtalonPane();
        CEtalonPaneWnd* pane = s.frame->EtalonPaneWnd();
        QCOMPARE(pane->List()->count(), 3);
        zapis::testing::EtalonPane(*s.frame)->show();
        s.view->SetTextBytes("a\r\nb\r\nc");
        QTextCursor cursor = s.view->textCursor();
        cursor.setPosition(2); // the second line
        s.view->setTextCursor(cursor);
        s.frame->Exercise()->EtalonLine().Sync(0);
        QCOMPARE(pane->List()->currentRow(), 1);
        s.frame->Exercise()->Format().OnEtalonSync();
        QCOMPARE(pane->List()->currentRow(), -1);
        s.frame->Exercise()->Format().OnEtalonSync();
        QCOMPARE(pane->List()->currentRow(), 1);
    }

  private:
    std::unique_ptr<zapis::FakeClock> clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
    std::unique_ptr<ResultLog> results_;
    QTemporaryDir etalonFolder_;
};

QTEST_MAIN(EtalonLineFollowingTest)
#include "tst_etalon_line_following.moc"
