// The ribbon category switch as a transition table: the panes, what the
// editor shows and whether it is writable, for every change of category.

#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "ribbon/ribbon.h"
#include "support/frame_parts.h"
#include "support/session_test_access.h"
#include "typing_frame_support.h"
#include "view/view_mime_data.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace zapis;
using namespace zapis::testing;

using zapis::testing::Type;
using zapis::testing::TypingFrame;

// Drives a TypingFrame through ribbon category changes and checks, for each change, which panes
// are shown, what the view holds and whether it takes typing. init builds a fresh frame and
// cleanup drops it, so nothing carries from one test or data row to the next. Go switches the
// active category and Type feeds keystrokes to the view. The session test helpers force a typing
// state or result flag without running an evaluation. Each _data table feeds the slot of the same
// name, and QFETCH reads the current row.
class CategorySwitchTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A new frame for each test function and data row, so settings, session state and pane
    // visibility from one row never reach the next.
    void init() { s_ = std::make_unique<TypingFrame>(); }
    void cleanup() { s_.reset(); }

    // The starting point the other tests rely on: Editor active, archive flag clear, view
    // writable.
    void startsInTheEditorCategory() {
        QCOMPARE(s_->frame->ActiveCategoryPosition(), int(rcEditor));
        QCOMPARE(s_->frame->ShownPanes().archive, false);
        QVERIFY(!s_->view->isReadOnly());
    }

    // caret is the position the view must show after coming back to the Editor, not the position
    // right after typing.
    void editorToEtalonAndBackWhileTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::newRow("typed text, caret at its end") << QStringLiteral("abc def") << 7;
        QTest::newRow("one character, caret not moved") << QStringLiteral("x") << 0;
        QTest::newRow("nothing typed") << QString() << 0;
    }
    // Etalón swaps in the etalon display as read-only and keeps the typed text aside. Returning
    // must restore text, caret, writability and typing state. For "abc def" the caret comes back
    // at 7. With nothing typed the state stays tsEmpty and the timed-writing timer is not running.
    void editorToEtalonAndBackWhileTyping() {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        s_->LoadEtalon();
        Type(s_->view, typed);
        QCOMPARE(s_->session.GetTypingState(),
                 typed.isEmpty() ? TypingState::tsEmpty : TypingState::tsTyping);
        s_->Go(rcEtalon);
        QCOMPARE(s_->Text(), s_->session.EtalonDisplay());
        QVERIFY(s_->view->isReadOnly());
        QCOMPARE(s_->frame->Exercise()->Contents().KeptTypedText(), typed.toStdString());
        s_->Go(rcEditor);
        QCOMPARE(QString::fromStdString(s_->Text()), typed);
        QCOMPARE(s_->view->textCursor().position(), caret);
        QVERIFY(!s_->view->isReadOnly());
        QCOMPARE(s_->frame->ActiveCategoryPosition(), int(rcEditor));
        QCOMPARE(s_->session.GetTypingState(),
                 typed.isEmpty() ? TypingState::tsEmpty : TypingState::tsTyping);
        QCOMPARE(s_->session.TimedWriting().timerRunning, !typed.isEmpty());
    }

    // With no etalon loaded, Etalón shows an empty read-only view even though the Editor holds
    // typed text.
    void etalonCategoryWithoutEtalonIsEmpty() {
        Type(s_->view, QStringLiteral("abc"));
        s_->Go(rcEtalon);
        QVERIFY(s_->Text().empty());
        QVERIFY(s_->view->isReadOnly());
    }

    // state and resultShown are written into the session before entering Result, and composed is
    // the expected outcome. Composed rows end in tsEvaluated showing EvaluatedText. The others end
    // with an empty view and both values unchanged.
    void resultInEachTypingState_data() {
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<int>("resultShown");
        QTest::addColumn<bool>("composed");
        QTest::newRow("nothing typed") << TypingState::tsEmpty << 0 << false;
        QTest::newRow("typing") << TypingState::tsTyping << 0 << false;
        QTest::newRow("evaluated") << TypingState::tsEvaluated << 1 << true;
        QTest::newRow("evaluated, before its first display") << TypingState::tsEvaluated << 0 << true;
        QTest::newRow("typed text without header after evaluation")
            << TypingState::tsTypedNotEvaluated << 1 << true;
        QTest::newRow("header after evaluation") << TypingState::tsTypedWithHeader << 1 << true;
        QTest::newRow("header, evaluation switched off") << TypingState::tsTypedWithHeader << 0 << false;
        QTest::newRow("header switched off again, never evaluated")
            << TypingState::tsTypedNotEvaluated << 0 << false;
    }
    // tsEvaluated composes whatever resultShown is. tsTypedNotEvaluated and tsTypedWithHeader
    // compose only with resultShown 1. tsEmpty and tsTyping never compose.
    void resultInEachTypingState() {
        QFETCH(TypingState, state);
        QFETCH(int, resultShown);
        QFETCH(bool, composed);
        s_->view->SetTextBytes("typed");
        zapis::testing::SetTypingState(s_->session, state);
        zapis::testing::SetResultShown(s_->session, resultShown);
        s_->Go(rcResult);
        QVERIFY(s_->view->isReadOnly());
        if (composed) {
            QCOMPARE(s_->session.GetTypingState(), TypingState::tsEvaluated);
            QVERIFY(!s_->Text().empty());
            QCOMPARE(s_->Text(), s_->session.EvaluatedText());
            // A composed result also renames the document, and the title must end in _vtx.
            QVERIFY(s_->doc->GetTitle().endsWith(QStringLiteral("_vtx")));
        } else {
            QCOMPARE(s_->session.GetTypingState(), state);
            QVERIFY(s_->Text().empty());
            QCOMPARE(int(s_->session.TypedText().resultShown), resultShown);
        }
    }

    // Entering Result, going to the Editor and entering Result again must give the same text both
    // times.
    void resultComposedAgainAtEachEntry() {
        zapis::testing::SetTypingState(s_->session, TypingState::tsEvaluated);
        zapis::testing::SetResultShown(s_->session, 1);
        s_->Go(rcResult);
        const std::string first = s_->Text();
        s_->Go(rcEditor);
        QVERIFY(s_->view->isReadOnly()); // a result is never writable
        s_->Go(rcResult);
        QCOMPARE(s_->Text(), first);
    }

    // An archive text shown in Result is dropped on leaving Result. Its flag, text, path and title
    // are cleared and the document title returns to its default, so entering Result again shows an
    // empty view.
    void archivedTextClosedWhenResultIsLeft() {
        s_->Go(rcResult);
        s_->session.SetArchiveText(QStringLiteral("/tmp/a.txt"), QStringLiteral("a"), "archived result");
        s_->frame->Exercise()->Contents().ShowArchiveText();
        QCOMPARE(s_->Text(), std::string("archived result"));
        QVERIFY(s_->view->isReadOnly());
        s_->Go(rcEditor);
        QCOMPARE(int(s_->session.IsArchiveShown()), 0);
        QVERIFY(s_->session.ArchiveText().empty());
        QVERIFY(s_->session.ArchivePath().isEmpty());
        QVERIFY(s_->session.ArchiveTitle().isEmpty());
        QCOMPARE(s_->doc->GetTitle(), QStringLiteral("Bez názvu"));
        s_->Go(rcResult);
        QVERIFY(s_->Text().empty());
    }

    // Outside Result, ShowArchiveText leaves the typed text and the view's writability alone.
    void archiveTextOnlyInTheResultCategory() {
        s_->session.SetArchiveText(QStringLiteral("/tmp/a.txt"), QStringLiteral("a"), "archived");
        Type(s_->view, QStringLiteral("ab"));
        s_->frame->Exercise()->Contents().ShowArchiveText();
        QCOMPARE(s_->Text(), std::string("ab"));
        QVERIFY(!s_->view->isReadOnly());
    }

    // category picks the pane under test: the texts pane for Etalón, the archive pane for Result.
    void paneFlags_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("shownBeforeLeaving");
        QTest::addColumn<bool>("shownAfterReturn");
        QTest::newRow("texts pane shown") << int(rcEtalon) << true << true;
        QTest::newRow("texts pane hidden") << int(rcEtalon) << false << false;
        QTest::newRow("archive pane shown") << int(rcResult) << true << true;
        QTest::newRow("archive pane hidden") << int(rcResult) << false << false;
    }
    // Leaving the category always hides its pane but records whether it was shown. Coming back
    // shows it again only when that record says so.
    void paneFlags() {
        QFETCH(int, category);
        QFETCH(bool, shownBeforeLeaving);
        QFETCH(bool, shownAfterReturn);
        QDockWidget* pane = category == rcEtalon ? TextsPane(*s_->frame) : ArchivePane(*s_->frame);
        const auto flag = [this, category] {
            return category == rcEtalon ? s_->frame->ShownPanes().texts : s_->frame->ShownPanes().archive;
        };
        s_->Go(category);
        pane->setVisible(shownBeforeLeaving);
        s_->Go(rcEditor);
        QVERIFY(!s_->Shown(pane));
        QCOMPARE(flag(), shownBeforeLeaving);
        s_->Go(category);
        QCOMPARE(s_->Shown(pane), shownAfterReturn);
    }

    // The etalon pane is shown on entering the Editor only when its flag is set and an etalon is
    // loaded.
    void etalonPaneOnEnteringTheEditor_data() {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("etalon");
        QTest::addColumn<bool>("shown");
        QTest::newRow("flag set, etalon loaded") << 1 << true << true;
        QTest::newRow("flag set, no etalon") << 1 << false << false;
        QTest::newRow("flag clear, etalon loaded") << 0 << true << false;
    }
    // The pane is shown, then hidden by leaving the Editor with its flag kept. The flag is then
    // overridden before returning, so only the row's flag and etalon decide the outcome.
    void etalonPaneOnEnteringTheEditor() {
        QFETCH(int, flag);
        QFETCH(bool, etalon);
        QFETCH(bool, shown);
        if (etalon) {
            s_->LoadEtalon();
        }
        EtalonPane(*s_->frame)->show();
        s_->Go(rcEtalon);
        QVERIFY(!s_->Shown(EtalonPane(*s_->frame)));
        QCOMPARE(s_->frame->ShownPanes().etalon, true); // leaving hides the pane, not the flag
        SetPaneSwitch(*s_->frame, &PaneSwitches::etalon, bool(flag));
        s_->Go(rcEditor);
        QCOMPARE(s_->Shown(EtalonPane(*s_->frame)), shown);
    }

    void visibilityJudgedBeforeLeaving() {
        // The archive pane shown while the Editor is active stays as it is on
        // entering Výsledok with its flag clear: entering shows, never hides.
        ArchivePane(*s_->frame)->show();
        s_->Go(rcResult);
        QVERIFY(s_->Shown(ArchivePane(*s_->frame)));
        // Leaving Result records the archive pane as shown, because it was visible at that moment.
        s_->Go(rcEtalon);
        QCOMPARE(s_->frame->ShownPanes().archive, true);
    }

    // A change signal naming the category that is already active still clears the archive flag,
    // but the view keeps its text and stays writable.
    void notificationForTheActiveCategoryClearsTheArchiveFlag() {
        SetPaneSwitch(*s_->frame, &PaneSwitches::archive, true);
        Type(s_->view, QStringLiteral("abc"));
        Q_EMIT s_->frame->RibbonBar()->ActiveCategoryChanged(rcEditor);
        QCOMPARE(s_->frame->ShownPanes().archive, false);
        QCOMPARE(s_->Text(), std::string("abc"));
        QVERIFY(!s_->view->isReadOnly());
    }

    void copyingOutsideTheEditorGivesNoOwnText_data() {
        QTest::addColumn<int>("category");
        QTest::newRow("etalon shown") << int(rcEtalon);
        QTest::newRow("result shown") << int(rcResult);
    }
    // With an etalon or result displayed, the widget's plain copy leaves the clipboard with no
    // text and no formats. The earlier "before" text is gone as well.
    void copyingOutsideTheEditorGivesNoOwnText() {
        QFETCH(int, category);
        s_->LoadEtalon();
        zapis::testing::SetTypingState(s_->session, TypingState::tsEvaluated);
        s_->Go(category);
        QVERIFY(!s_->Text().empty());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        s_->view->selectAll();
        s_->view->copy(); // the widget's own copy, as its context menu does
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->text().isEmpty());
        QVERIFY(copied->formats().isEmpty());
    }

    // In the Editor, OnEditCopy puts the selection on the clipboard with a mark that
    // ViewMimeData::IsFrom ties to this view.
    void copyingInTheEditorMarksOwnText() {
        Type(s_->view, QStringLiteral("abc"));
        s_->view->selectAll();
        s_->view->OnEditCopy();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), QStringLiteral("abc"));
        QVERIFY(ViewMimeData::IsFrom(copied, s_->view));
    }

  private:
    // Rebuilt by init for every test function and data row.
    std::unique_ptr<TypingFrame> s_;
};

QTEST_MAIN(CategorySwitchTest)
#include "tst_category_switch.moc"
