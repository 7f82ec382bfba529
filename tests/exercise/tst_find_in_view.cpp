// Find, replace and go to in the typing editor: the search table over the
// student's text with the boxes it shows, a replacement as an edit (limit,
// timing, Enter run, paste origin, one undo), the texts kept and reset, and
// going to wrapped lines.

#include "view/typing_test_support.h"

#include "dialogs/modeless_sheet.h"
#include "document/editor_text.h"
#include "exercise/find_commands.h"
#include "exercise/find_in_editor.h"
#include "platform/command_router.h"
#include "platform/text_codec.h"
#include "support/etalon_files.h"
#include "support/fake_modal_dialogs.h"
#include "support/report_lines_text.h"
#include "view/view_mime_data.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

using zapis::TextRange;

namespace {

// The editor's text limit; the limit message below gives it as 14400 characters.
constexpr int kLimit = zapis::kEditorTextLimit;

// Which command a searchTable row runs.
enum Action { actFind, actReplace, actReplaceAll };

// One searchTable row: the text and byte selection set first, the search and the command, then the
// text, selection and box list expected after it.
struct FindRow {
    std::string text;
    TextRange selection;
    std::string find;
    std::string replacement;
    bool down = true;
    bool matchCase = false;
    Action action = actFind;
    bool readOnly = false;
    std::string expectedText; // empty: the text stays as it was
    TextRange expectedSelection;
    QStringList boxes; // the modal boxes shown, in order
};

// The entries FakeModalDialogs records in asked for the not-found box and the read-only box.
const QString kNotFound = QStringLiteral("CNotFound");
const QString kReadOnly = QStringLiteral("CReadOnly");

// A line of the etalon, as a student would bring it into "Nahradiť".
const QString kEtalonLine = QStringLiteral("Mama ma emu, ocko pije kavu.");

// How the replacement text first gets into its field.
enum class Entry {
    pasted,          // pasted from another program while the writing time runs
    ownPasted,       // the view's own text pasted while the writing time runs
    typedBefore,     // typed before the writing time started; the sheet closed and opened again
    typedInTime,     // typed while the writing time runs
    typedThenPasted, // typed while the time runs, then a foreign paste behind it
};

// A key of the undo road whose binding depends on the platform: the row is
// skipped where it is neither Undo nor Redo.
bool IsUndoOrRedoKey(const QKeySequence& keys) {
    // True when the sequence is one of the platform's key bindings for Undo or Redo.
    return QKeySequence::keyBindings(QKeySequence::Undo).contains(keys) ||
           QKeySequence::keyBindings(QKeySequence::Redo).contains(keys);
}

// Triggers the entry of the field's context menu whose text starts with `text`.
bool TriggerMenuEntry(QLineEdit* field, const QString& text) {
    // A mouse context-menu event makes the field build its standard menu as its child, which
    // findChild finds below.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(field, &event);
    QMenu* menu = field->findChild<QMenu*>();
    if (!menu) {
        return false;
    }
    // When several actions start with the text, the last one is used.
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(text)) {
            entry = action;
        }
    }
    // A missing or disabled entry is not triggered, and the call then returns false.
    const bool enabled = entry && entry->isEnabled();
    if (enabled) {
        entry->trigger();
    }
    // The menu is closed and deleted now, so a later call finds only the menu that call made.
    menu->close();
    delete menu;
    return enabled;
}

} // namespace

// Registered so that FindRow and Entry can be QTest data columns.
Q_DECLARE_METATYPE(FindRow)
Q_DECLARE_METATYPE(Entry)

class TestFindInView : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<zapis::testing::ViewWithSeams> f_;
    std::unique_ptr<zapis::testing::FakeModalDialogs> dialogs_;
    // The parent widget of each box, in the order the boxes were asked.
    QList<QWidget*> boxOwners_;

    zapis::FindCommands& Find() { return f_->exercise.Find(); }

    // Clearing the undo stacks lets the single-undo test see only the replacement; the selection
    // is given in bytes.
    void SetText(const std::string& bytes, TextRange selection = {0, 0}) {
        f_->view.SetTextBytes(bytes);
        f_->view.document()->clearUndoRedoStacks();
        zapis::SelectEditorBytes(f_->view, selection);
    }

    // Starts from the kept state, so the fields not set here keep their values.
    void SetSearch(const std::string& find, const std::string& replacement = {}, bool down = true,
                   bool matchCase = false) {
        zapis::FindSettings values = Find().FindState();
        values.SetFindText(find);
        values.SetReplaceText(replacement);
        values.SetSearchDown(down);
        values.SetMatchCase(matchCase);
        Find().SetFindState(values);
    }

    // The page of the sheet's tab widget that is on top; fields and buttons are looked up by
    // object name on that page only.
    QWidget* SheetPage() { return Find().FindSheet().Window()->findChild<QTabWidget*>()->currentWidget(); }
    QLineEdit* SheetField(const char* name) {
        return SheetPage()->findChild<QLineEdit*>(QLatin1String(name));
    }
    QPushButton* SheetButton(const char* name) {
        return SheetPage()->findChild<QPushButton*>(QLatin1String(name));
    }

    // Brings the replacement text into "Nahradiť" as `entry` says, with "x"
    // to be replaced in the editor; the sheet is left open on that page with
    // the search text "x".
    void EnterReplacement(Entry entry) {
        using zapis::testing::SendKey;
        using zapis::testing::TypeText;
        // Each case leaves the sheet open with x in the search field. A failed QVERIFY or QCOMPARE
        // only returns from this helper, so the caller has to check for failure.
        switch (entry) {
        case Entry::typedBefore: {
            // Ctrl+H opens the sheet before anything is typed, so the replacement is typed before
            // the writing time starts.
            SendKey(&f_->view, Qt::Key_H, QStringLiteral("\x08"), Qt::ControlModifier);
            QTest::keyClicks(SheetField("findText"), "x");
            QTest::keyClicks(SheetField("replaceText"), kEtalonLine.toLatin1().constData());
            // Cancel closes the sheet, and processEvents lets the close finish before the IsOpen
            // check.
            QTest::mouseClick(SheetButton("cancelButton"), Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY(!Find().FindSheet().IsOpen());
            TypeText(&f_->view, QStringLiteral("x")); // the writing time starts
            // Reopened after the time started; Tab moves focus to the replacement field, which
            // still holds the text typed earlier.
            SendKey(&f_->view, Qt::Key_H, QStringLiteral("\x08"), Qt::ControlModifier);
            QTest::keyClick(SheetField("findText"), Qt::Key_Tab);
            QCOMPARE(Find().FindSheet().Window()->focusWidget(), SheetField("replaceText"));
            return;
        }
        case Entry::ownPasted:
            TypeText(&f_->view, QStringLiteral("x"));
            // The view's own x is copied through OnEditCopy and then deselected before the sheet
            // opens on page 1, the replace page.
            zapis::SelectEditorBytes(f_->view, {0, 1});
            f_->view.OnEditCopy();
            zapis::SelectEditorBytes(f_->view, {0, 0});
            Find().ShowFindSheet(1);
            QTest::keyClicks(SheetField("findText"), "x");
            QTest::keyClick(SheetField("replaceText"), Qt::Key_V, Qt::ControlModifier);
            return;
        case Entry::pasted:
        case Entry::typedInTime:
        case Entry::typedThenPasted:
            TypeText(&f_->view, QStringLiteral("x"));
            Find().ShowFindSheet(1);
            QTest::keyClicks(SheetField("findText"), "x");
            break;
        }
        QLineEdit* field = SheetField("replaceText");
        if (entry == Entry::pasted) {
            // The clipboard is set from outside the view, so the paste is another program's text.
            QGuiApplication::clipboard()->setText(kEtalonLine);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        QTest::keyClicks(field, kEtalonLine.toLatin1().constData());
        // The foreign text goes behind the typed line, so one undo in the field takes it out
        // again.
        if (entry == Entry::typedThenPasted) {
            QGuiApplication::clipboard()->setText(QStringLiteral(" cudzi text"));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
    }

    // The report of an evaluation, by three Enters, of the text as it stands.
    QStringList ReportAfterThreeEnters() {
        dialogs_->answers = {QDialog::Accepted}; // "Kontrola etalónu": "Vyhodnotiť"
        f_->view.moveCursor(QTextCursor::End);
        // The Enters are pressed with the caret at the end, behind the replaced text.
        for (int enter = 0; enter < 3; ++enter) {
            zapis::testing::PressEnter(&f_->view);
        }
        return zapis::testing::ReportLinesOf(f_->session.Result());
    }

  private Q_SLOTS:
    void init() {
        f_ = std::make_unique<zapis::testing::ViewWithSeams>();
        dialogs_ = std::make_unique<zapis::testing::FakeModalDialogs>();
        // The fixture's services show their modal boxes through these FakeModalDialogs, which
        // record each box in asked.
        f_->services.Use(*dialogs_);
        boxOwners_.clear();
        // Records the parent of each box as it is asked, for the ownership test.
        dialogs_->onAsk = [this](QDialog& box) { boxOwners_ << box.parentWidget(); };
    }

    void cleanup() {
        dialogs_.reset();
        f_.reset();
    }

    void searchTable_data() {
        QTest::addColumn<FindRow>("row");
        const std::string abab = "ab ab";
        QTest::newRow("down_first") << FindRow{abab,    {0, 0}, "ab", "",     true, false,
                                               actFind, false,  "",   {0, 2}, {}};
        QTest::newRow("down_twice") << FindRow{abab,    {0, 2}, "ab", "",     true, false,
                                               actFind, false,  "",   {3, 5}, {}};
        // Past the last match the selection stays, and the not-found box is asked.
        QTest::newRow("down_past_the_last")
            << FindRow{abab, {3, 5}, "ab", "", true, false, actFind, false, "", {3, 5}, {kNotFound}};
        QTest::newRow("up_from_the_start")
            << FindRow{abab, {0, 0}, "ab", "", false, false, actFind, false, "", {0, 0}, {kNotFound}};
        // Searching up from byte 5 finds the match that ends there.
        QTest::newRow("up_from_the_end")
            << FindRow{abab, {5, 5}, "ab", "", false, false, actFind, false, "", {3, 5}, {}};
        // With case matched, Ab is passed over for ab.
        QTest::newRow("case_distinguished")
            << FindRow{"Ab ab", {0, 0}, "ab", "", true, true, actFind, false, "", {3, 5}, {}};
        QTest::newRow("case_ignored")
            << FindRow{"Ab ab", {0, 0}, "ab", "", true, false, actFind, false, "", {0, 2}, {}};
        // These bytes match the text's bytes only when case is ignored; the next row matches case
        // and finds nothing.
        QTest::newRow("slovak_letters_without_case") << FindRow{
            "x \x8A\xC8\xBC", {0, 0}, "\x9A\xE8\xBE", "", true, false, actFind, false, "", {2, 5}, {}};
        QTest::newRow("slovak_letters_with_case")
            << FindRow{"x \x8A\xC8\xBC", {0, 0},     "\x9A\xE8\xBE", "", true, true, actFind, false, "",
                       {0, 0},           {kNotFound}};
        // Find next starts behind the selection, even when the selection itself matches.
        QTest::newRow("selection_equal_to_the_text")
            << FindRow{"AB ab", {0, 2}, "ab", "", true, false, actFind, false, "", {3, 5}, {}};
        // From byte 1, past CR LF, the next a is at bytes 5 to 6, because the break counts as two
        // bytes.
        QTest::newRow("across_a_line_break")
            << FindRow{"a\r\nb a", {1, 1}, "a", "", true, false, actFind, false, "", {5, 6}, {}};
        // Finding is allowed in a read-only text; only replacing is refused.
        QTest::newRow("find_in_a_read_only_text")
            << FindRow{abab, {0, 0}, "ab", "", true, false, actFind, true, "", {0, 2}, {}};

        // A selected match is replaced: a b a becomes aa b a, and the next a, at bytes 5 to 6, is
        // selected.
        QTest::newRow("replace_with_selection")
            << FindRow{"a b a", {0, 1}, "a", "aa", true, false, actReplace, false, "aa b a", {5, 6}, {}};
        // With nothing selected, Replace only selects the first match and changes no text.
        QTest::newRow("replace_without_selection")
            << FindRow{"a b a", {0, 0}, "a", "aa", true, false, actReplace, false, "", {0, 1}, {}};
        // Searching up from behind the insertion finds the replacement's own "a".
        QTest::newRow("replace_with_selection_up")
            << FindRow{"a b a", {4, 5}, "a", "aa", false, false, actReplace, false, "a b aa", {5, 6}, {}};
        // With b as the replacement there is no a behind the insertion, so the upward search
        // reaches bytes 0 to 1.
        QTest::newRow("replace_with_selection_up_to_the_previous")
            << FindRow{"a b a", {4, 5}, "a", "b", false, false, actReplace, false, "a b b", {0, 1}, {}};
        QTest::newRow("replace_without_selection_up")
            << FindRow{"a b a", {5, 5}, "a", "aa", false, false, actReplace, false, "", {4, 5}, {}};
        // After the last match is replaced, the caret sits behind it at byte 4 and no box is
        // asked.
        QTest::newRow("replace_the_last_says_nothing")
            << FindRow{"b a", {2, 3}, "a", "aa", true, false, actReplace, false, "b aa", {4, 4}, {}};
        QTest::newRow("replace_finds_nothing")
            << FindRow{"b c", {0, 0}, "a", "aa", true, false, actReplace, false, "", {0, 0}, {kNotFound}};
        QTest::newRow("replace_all") << FindRow{
            "a b\r\nx a", {6, 6}, "a", "aa", true, false, actReplaceAll, false, "aa b\r\nx aa", {0, 0}, {}};
        // The upward direction does not change replace all: the same text results and the caret
        // goes to 0.
        QTest::newRow("replace_all_with_nahor") << FindRow{
            "a b\r\nx a", {6, 6}, "a", "aa", false, false, actReplaceAll, false, "aa b\r\nx aa", {0, 0}, {}};
        // Replace all with no match moves the caret to 0 and asks the not-found box.
        QTest::newRow("replace_all_finds_nothing")
            << FindRow{"xyz", {2, 2}, "a", "aa", true, false, actReplaceAll, false, "", {0, 0}, {kNotFound}};
        QTest::newRow("replace_all_slovak_without_case")
            << FindRow{"\x8A\x9A", {0, 0}, "\x9A", "s", true, false, actReplaceAll, false, "ss", {0, 0}, {}};
        // The read-only refusal asks its box and leaves the text and the selection as they were.
        QTest::newRow("replace_read_only")
            << FindRow{"a b a", {0, 1}, "a", "aa", true, false, actReplace, true, "", {0, 1}, {kReadOnly}};
        QTest::newRow("replace_all_read_only")
            << FindRow{"a b a", {2, 2}, "a", "aa", true, false, actReplaceAll, true, "", {2, 2}, {kReadOnly}};

        // Exactly kLimit bytes, ending in one a.
        const std::string full = std::string(kLimit - 1, 'x') + "a";
        // A replacement of equal length fits at the limit, and the caret goes behind it at kLimit.
        QTest::newRow("replace_up_to_the_limit") << FindRow{full,
                                                            {kLimit - 1, kLimit},
                                                            "a",
                                                            "b",
                                                            true,
                                                            false,
                                                            actReplace,
                                                            false,
                                                            std::string(kLimit - 1, 'x') + "b",
                                                            {kLimit, kLimit},
                                                            {}};
        // The replacement would end one byte past the limit, so nothing changes and no box is
        // asked.
        QTest::newRow("replace_past_the_limit_is_not_made")
            << FindRow{full, {kLimit - 1, kLimit}, "a", "aa", true, false, actReplace, false,
                       "",   {kLimit - 1, kLimit}, {}};
        // kLimit - 4 x's followed by a a make kLimit - 1 bytes; the first replacement reaches
        // kLimit and the second is not made.
        QTest::newRow("replace_all_stops_at_the_limit") << FindRow{
            std::string(kLimit - 4, 'x') + "a a",  {0, 0}, "a", "aa", true, false, actReplaceAll, false,
            std::string(kLimit - 4, 'x') + "aa a", {0, 0}, {}};
    }

    void searchTable() {
        QFETCH(FindRow, row);
        SetText(row.text, row.selection);
        // Read-only is set before the search, so the command meets it.
        f_->view.setReadOnly(row.readOnly);
        SetSearch(row.find, row.replacement, row.down, row.matchCase);
        switch (row.action) {
        case actFind:
            Find().FindNext();
            break;
        case actReplace:
            Find().ReplaceSelection();
            break;
        case actReplaceAll:
            Find().ReplaceAll();
            break;
        }
        const std::string expected = row.expectedText.empty() ? row.text : row.expectedText;
        QCOMPARE(f_->view.TextBytes(), expected);
        QCOMPARE(zapis::EditorSelection(f_->view), row.expectedSelection);
        // The boxes are compared in the order they were asked.
        QCOMPARE(dialogs_->asked, row.boxes);
    }

    void theBoxesBelongToTheSheetWhileItIsOpen() {
        SetText("ab");
        SetSearch("zz");
        Find().FindNext(); // F3 with the sheet closed
        Find().ShowFindSheet(0);
        Find().FindNext();
        f_->view.setReadOnly(true);
        Find().ReplaceSelection();
        QCOMPARE(dialogs_->asked, (QStringList{kNotFound, kNotFound, kReadOnly}));
        // With the sheet closed the box belongs to the view's window; while the sheet is open,
        // both later boxes belong to the sheet's window.
        QCOMPARE(boxOwners_.at(0), f_->view.window());
        QCOMPARE(boxOwners_.at(1), Find().FindSheet().Window());
        QCOMPARE(boxOwners_.at(2), Find().FindSheet().Window());
        // The first box carries the program's title.
        QCOMPARE(dialogs_->titles.at(0), QStringLiteral("ZapisEditor"));
    }

    void f3RepeatsTheKeptSearch() {
        SetText("na poli na l\xFAke");
        zapis::testing::SendKey(&f_->view, Qt::Key_F3);
        QCOMPARE(zapis::EditorSelection(f_->view), (TextRange{0, 0})); // no search text: nothing
        QVERIFY(dialogs_->asked.isEmpty());
        // SetSearch leaves case ignored, so NA finds na at bytes 0 to 2 and then at bytes 8 to 10.
        SetSearch("NA");
        zapis::testing::SendKey(&f_->view, Qt::Key_F3);
        QCOMPARE(zapis::EditorSelection(f_->view), (TextRange{0, 2}));
        zapis::testing::SendKey(&f_->view, Qt::Key_F3);
        QCOMPARE(zapis::EditorSelection(f_->view), (TextRange{8, 10}));
        QCOMPARE(f_->view.TextBytes(), std::string("na poli na l\xFAke"));
        // F3 repeats the kept search without opening the sheet.
        QVERIFY(!Find().FindSheet().IsOpen());
    }

    void aReplacementStartsTheTiming() {
        SetText("a b");
        // The text starts unmodified, so the replace all is the first change made to it.
        f_->doc.SetModifiedFlag(false);
        SetSearch("a", "c");
        Find().ReplaceAll();
        QCOMPARE(f_->view.TextBytes(), std::string("c b"));
        // Replace all counts as typing: the timer starts once and the state becomes tsTyping.
        QCOMPARE(f_->host.timerStarts, 1);
        QCOMPARE(f_->session.GetTypingState(), TypingState::tsTyping);
        QVERIFY(f_->session.TypedText().typingStarted);
    }

    void aFoundMatchStartsNothing() {
        SetText("a b");
        SetSearch("a", "c");
        Find().ReplaceSelection(); // only selects
        Find().FindNext();
        // Selecting a match and finding the next one leave the timer unstarted.
        QCOMPARE(f_->host.timerStarts, 0);
        QVERIFY(!f_->session.TypedText().typingStarted);
    }

    void aReplacementThatEmptiesTheTextStopsTheTiming() {
        SetText("aaa");
        SetSearch("a", "");
        Find().ReplaceAll();
        // Replacing every a by nothing empties the text, which stops the timer and clears
        // typingStarted.
        QCOMPARE(f_->view.TextBytes(), std::string());
        QVERIFY(!f_->session.TypedText().typingStarted);
        QVERIFY(!f_->host.timerRunning);
    }

    void replaceAllIsOneUndo() {
        SetText("a b a b a");
        SetSearch("a", "xy");
        Find().ReplaceAll();
        QCOMPARE(f_->view.TextBytes(), std::string("xy b xy b xy"));
        // A single undo takes back all three replacements.
        f_->view.undo();
        QCOMPARE(f_->view.TextBytes(), std::string("a b a b a"));
    }

    // Two Enters, then a replacement: the third Enter starts a new run.
    void aReplacementEndsTheRunOfEnters() {
        zapis::testing::TypeText(&f_->view, QStringLiteral("a b"));
        zapis::testing::PressEnter(&f_->view);
        zapis::testing::PressEnter(&f_->view);
        SetSearch("b", "c");
        zapis::SelectEditorBytes(f_->view, {2, 3});
        // Replacing the selected b is an edit made between the Enters.
        Find().ReplaceSelection();
        QCOMPARE(f_->view.TextBytes(), std::string("a c\r\n\r\n"));
        f_->view.moveCursor(QTextCursor::End);
        zapis::testing::PressEnter(&f_->view);
        QCOMPARE(f_->view.EnterCount(), 1); // a new run, not the third Enter
    }

    void aPastedReplacementCountsAsPasted_data() {
        QTest::addColumn<int>("source"); // 0 typed, 1 the view's own text, 2 another program's
        QTest::addColumn<PasteOrigin>("origin");
        QTest::newRow("typed") << 0 << PasteOrigin::nothing;
        QTest::newRow("own_text") << 1 << PasteOrigin::ownText;
        QTest::newRow("foreign_text") << 2 << PasteOrigin::foreignText;
    }

    void aPastedReplacementCountsAsPasted() {
        QFETCH(int, source);
        QFETCH(PasteOrigin, origin);
        zapis::testing::TypeText(&f_->view, QStringLiteral("ab x")); // the writing time runs
        Find().ShowFindSheet(1);
        QTest::keyClicks(SheetField("findText"), "x");
        if (source == 0) {
            QTest::keyClicks(SheetField("replaceText"), "zz");
        } else {
            if (source == 1) {
                zapis::SelectEditorBytes(f_->view, {0, 2});
                f_->view.OnEditCopy();
            } else {
                QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
            }
            // Ctrl+V pastes the clipboard into the field, whether it came from the view's copy or
            // from outside.
            QTest::keyClick(SheetField("replaceText"), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::nothing); // the field paste alone changes nothing
        QTest::mouseClick(SheetButton("replaceAllButton"), Qt::LeftButton);
        QVERIFY(f_->view.TextBytes() != "ab x");
        // Only the replacement carries the field's origin into the view.
        QCOMPARE(f_->view.GetPasteOrigin(), origin);
    }

    // A replacement typed into its field counts as typed only when it was
    // typed while the writing time ran, all of it in the same run; otherwise
    // it brings in text that was not typed in the measured time.
    void aReplacementTypedOutsideTheWritingTimeCountsAsForeign_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<PasteOrigin>("origin");
        QTest::newRow("while_the_time_runs") << QStringLiteral("while") << PasteOrigin::nothing;
        QTest::newRow("before_the_time_started") << QStringLiteral("before") << PasteOrigin::foreignText;
        QTest::newRow("partly_before") << QStringLiteral("partly before") << PasteOrigin::foreignText;
        QTest::newRow("in_an_earlier_run") << QStringLiteral("earlier run") << PasteOrigin::foreignText;
    }

    void aReplacementTypedOutsideTheWritingTimeCountsAsForeign() {
        QFETCH(QString, when);
        QFETCH(PasteOrigin, origin);
        Find().ShowFindSheet(1);
        QLineEdit* replacement = SheetField("replaceText");
        // Types x into the view, which starts the writing time on an empty text.
        const auto typeX = [this] { zapis::testing::TypeText(&f_->view, QStringLiteral("x")); };
        if (when == QStringLiteral("while")) {
            typeX();
            QTest::keyClicks(replacement, "etalon");
        } else if (when == QStringLiteral("before")) {
            QTest::keyClicks(replacement, "etalon");
            typeX();
        } else if (when == QStringLiteral("partly before")) {
            // Half of the word is typed before the time starts and half after it, which is enough
            // to count as foreign.
            QTest::keyClicks(replacement, "eta");
            typeX();
            QTest::keyClicks(replacement, "lon");
        } else {
            typeX();
            QTest::keyClicks(replacement, "etalon");
            // Emptying the text stops the time; the next key starts it anew.
            zapis::testing::SendKey(&f_->view, Qt::Key_Backspace, QStringLiteral("\b"));
            QVERIFY(!f_->session.TypedText().typingStarted);
            typeX();
        }
        // The search text is x, so replace all turns the one x into etalon.
        QTest::keyClicks(SheetField("findText"), "x");
        QTest::mouseClick(SheetButton("replaceAllButton"), Qt::LeftButton);
        // Whatever the timing, the text comes out the same; only the origin differs.
        QCOMPARE(f_->view.TextBytes(), std::string("etalon"));
        QCOMPARE(f_->view.GetPasteOrigin(), origin);
    }

    // Undo and Redo in "Nahradiť", from the keys and from the field's menu:
    // the text they bring back keeps the origin it had when it left the
    // field, so that neither pasted text nor text typed before the writing
    // time turns into text typed in it; and the report says so.
    void undoAndRedoKeepWhereTheTextCameFrom_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QStringList>("steps"); // keys of the field, or "menu undo" / "menu redo"
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<PasteOrigin>("origin");
        const QString line = kEtalonLine;
        const PasteOrigin foreign = PasteOrigin::foreignText;
        QTest::newRow("pasted_ctrl_z_ctrl_shift_z")
            << Entry::pasted << QStringList{"Ctrl+Z", "Ctrl+Shift+Z"} << line << foreign;
        QTest::newRow("pasted_ctrl_z_ctrl_y")
            << Entry::pasted << QStringList{"Ctrl+Z", "Ctrl+Y"} << line << foreign;
        QTest::newRow("pasted_alt_backspace_alt_shift_backspace")
            << Entry::pasted << QStringList{"Alt+Backspace", "Alt+Shift+Backspace"} << line << foreign;
        QTest::newRow("pasted_menu_undo_menu_redo")
            << Entry::pasted << QStringList{"menu undo", "menu redo"} << line << foreign;
        QTest::newRow("pasted_back_and_forth_twice")
            << Entry::pasted << QStringList{"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Z", "Ctrl+Shift+Z"} << line
            << foreign;
        // These rows delete a replacement typed before the time and bring it back by undo; it
        // stays foreign.
        QTest::newRow("typed_before_deleted_ctrl_z")
            << Entry::typedBefore << QStringList{"Ctrl+A", "Del", "Ctrl+Z"} << line << foreign;
        QTest::newRow("typed_before_deleted_alt_backspace")
            << Entry::typedBefore << QStringList{"Ctrl+A", "Del", "Alt+Backspace"} << line << foreign;
        QTest::newRow("typed_before_deleted_menu_undo")
            << Entry::typedBefore << QStringList{"Ctrl+A", "Del", "menu undo"} << line << foreign;
        QTest::newRow("typed_before_deleted_undo_redo_undo")
            << Entry::typedBefore << QStringList{"Ctrl+A", "Del", "Ctrl+Z", "Ctrl+Y", "Ctrl+Z"} << line
            << foreign;
        // The view's own copied x keeps ownText through undo and redo.
        QTest::newRow("own_text_undo_redo") << Entry::ownPasted << QStringList{"Ctrl+Z", "Ctrl+Shift+Z"}
                                            << QStringLiteral("x") << PasteOrigin::ownText;
        // Text typed in time, then deleted and undone, comes back as typed.
        QTest::newRow("typed_in_time_deleted_ctrl_z")
            << Entry::typedInTime << QStringList{"Ctrl+A", "Del", "Ctrl+Z"} << line << PasteOrigin::nothing;
        // Undoing the foreign paste leaves only the typed line, which counts as typed.
        QTest::newRow("typed_in_time_paste_undone")
            << Entry::typedThenPasted << QStringList{"Ctrl+Z"} << line << PasteOrigin::nothing;
    }

    void undoAndRedoKeepWhereTheTextCameFrom() {
        QFETCH(Entry, entry);
        QFETCH(QStringList, steps);
        QFETCH(QString, replacement);
        QFETCH(PasteOrigin, origin);
        // Every step is checked before anything is done, so a row is skipped whole rather than run
        // halfway.
        for (const QString& step : steps) {
            const QKeySequence keys(step);
            if (!step.startsWith(QStringLiteral("menu")) && step != QStringLiteral("Ctrl+A") &&
                step != QStringLiteral("Del") && !IsUndoOrRedoKey(keys)) {
                QSKIP("neither Undo nor Redo on this platform");
            }
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The etalon is the line in Windows-1250 bytes, so the evaluation after three Enters has
        // the line to compare against.
        QVERIFY(
            zapis::testing::LoadEtalonBytes(f_->session, folder.path(), zapis::ToWindows1250(kEtalonLine)));

        EnterReplacement(entry);
        // A failed check inside EnterReplacement only returned from it, so the test has to end
        // here.
        if (QTest::currentTestFailed()) {
            return;
        }
        QLineEdit* field = SheetField("replaceText");
        for (const QString& step : steps) {
            if (step == QStringLiteral("menu undo")) {
                // The field's own menu entries, looked up by their translated texts.
                QVERIFY(TriggerMenuEntry(field, QLineEdit::tr("&Undo")));
            } else if (step == QStringLiteral("menu redo")) {
                QVERIFY(TriggerMenuEntry(field, QLineEdit::tr("&Redo")));
            } else {
                // The first key combination of the sequence is clicked into the field.
                const QKeyCombination keys = QKeySequence(step)[0];
                QTest::keyClick(field, keys.key(), keys.keyboardModifiers());
            }
        }
        // After the steps, the field shows the expected replacement again.
        QCOMPARE(field->text(), replacement);

        QTest::mouseClick(SheetButton("replaceAllButton"), Qt::LeftButton);
        // The field's text reaches the editor as Windows-1250 bytes.
        QCOMPARE(f_->view.TextBytes(), zapis::ToWindows1250(replacement));
        QCOMPARE(f_->view.GetPasteOrigin(), origin);

        const QStringList report = ReportAfterThreeEnters();
        // The report has ten lines; its speed line and note line show whether the text counted as
        // foreign, own or typed.
        QCOMPARE(report.size(), 10);
        if (origin == PasteOrigin::foreignText) {
            QCOMPARE(report.at(zapis::testing::kSpeedLine), zapis::testing::kSpeedNotRated);
            QCOMPARE(report.at(zapis::testing::kNoteLine), zapis::testing::kForeignNote);
        } else {
            QVERIFY(report.at(zapis::testing::kSpeedLine) != zapis::testing::kSpeedNotRated);
            QCOMPARE(report.at(zapis::testing::kNoteLine),
                     origin == PasteOrigin::ownText ? zapis::testing::kOwnNote : QString());
        }
    }

    // Text an input method commits into "Nahradiť" counts as it does in the
    // editor: one key's worth is typed, anything longer came from elsewhere.
    void aCommitIntoTheReplacementFieldCountsAsInTheEditor_data() {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<PasteOrigin>("origin");
        QString line;
        // Repeats the etalon line with spaces between and cuts the result to exactly 264
        // characters.
        while (line.size() < 264) {
            line += kEtalonLine + QLatin1Char(' ');
        }
        line.truncate(264);
        QTest::newRow("a letter") << QStringLiteral("a") << PasteOrigin::nothing;
        // Both of these commits count as one key's worth, although the second is two characters;
        // two plain letters do not.
        QTest::newRow("a composed letter") << QStringLiteral("á") << PasteOrigin::nothing;
        QTest::newRow("an accent and a letter") << QStringLiteral("´j") << PasteOrigin::nothing;
        QTest::newRow("two letters") << QStringLiteral("ab") << PasteOrigin::foreignText;
        QTest::newRow("a line of 264") << line << PasteOrigin::foreignText;
    }

    void aCommitIntoTheReplacementFieldCountsAsInTheEditor() {
        QFETCH(QString, commit);
        QFETCH(PasteOrigin, origin);
        // Typing x first starts the writing time, so the commit falls inside it.
        zapis::testing::TypeText(&f_->view, QStringLiteral("x"));
        Find().ShowFindSheet(1);
        QTest::keyClicks(SheetField("findText"), "x");
        QInputMethodEvent event;
        // A commit with no preedit text, sent straight to the replacement field.
        event.setCommitString(commit);
        QCoreApplication::sendEvent(SheetField("replaceText"), &event);
        QCOMPARE(SheetField("replaceText")->text(), commit);
        QTest::mouseClick(SheetButton("replaceAllButton"), Qt::LeftButton);
        QCOMPARE(f_->view.TextBytes(), zapis::ToWindows1250(commit));
        QCOMPARE(f_->view.GetPasteOrigin(), origin);
    }

    // "Nahradiť vše" that leaves matches because the text reached its limit
    // says so, with the replacements it made; typing and "Nahradiť" at the
    // limit stay silent.
    void replaceAllStoppedByTheLimitSaysSo() {
        // Room for 19 more characters; each replacement grows the text by 5.
        SetText(std::string(kLimit - 37, 'x') + " a a a a a a a a a");
        SetSearch("a", "bbbbbb");
        // Three replacements add 15 bytes: kLimit - 19 + 15 = kLimit - 4; a fourth would need 20
        // bytes where 19 are left, so 3 is the count the message gives.
        Find().ReplaceAll();
        QCOMPARE(zapis::EditorLength(*f_->view.document()), kLimit - 4);
        QCOMPARE(f_->messages.shown.size(), std::size_t{1});
        QCOMPARE(f_->messages.shown.front().title, QStringLiteral("ZAPIS: INFO"));
        QCOMPARE(f_->messages.shown.front().text,
                 QStringLiteral("Text dosiahol najväčšiu dĺžku 14400 znakov. Počet nahradení: 3."));

        f_->messages.shown.clear();
        f_->view.moveCursor(QTextCursor::End);
        // Only four of the six letters fit, bringing the text to kLimit with no message.
        zapis::testing::TypeText(&f_->view, QStringLiteral("yyyyyy"));
        QCOMPARE(zapis::EditorLength(*f_->view.document()), kLimit);
        f_->view.moveCursor(QTextCursor::Start);
        Find().ReplaceSelection(); // selects the next "a"
        Find().ReplaceSelection(); // would pass the limit: not made
        QCOMPARE(zapis::EditorLength(*f_->view.document()), kLimit);
        QVERIFY(f_->messages.shown.empty());
    }

    // Own text of an earlier exercise dropped into "Nahradiť" is foreign in
    // the next one.
    void ownTextOfAnEarlierExerciseIsForeignInTheField() {
        // Typing etalon in this exercise makes the data below the view's own text.
        zapis::testing::TypeText(&f_->view, QStringLiteral("etalon"));
        // What the view put in a drag or in the mouse selection then.
        ViewMimeData earlier(&f_->view);
        earlier.setText(QStringLiteral("etalon"));
        // Opening an empty document ends that exercise, and the data object lives on past it.
        f_->doc.OpenDocumentFile(QString());

        zapis::testing::TypeText(&f_->view, QStringLiteral("x"));
        Find().ShowFindSheet(1);
        QTest::keyClicks(SheetField("findText"), "x");
        QLineEdit* replacement = SheetField("replaceText");
        // A drag enter followed by a drop of that data puts its text into the field.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &earlier, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(replacement, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &earlier, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(replacement, &drop);
        QCOMPARE(replacement->text(), QStringLiteral("etalon"));
        QTest::mouseClick(SheetButton("replaceAllButton"), Qt::LeftButton);
        QCOMPARE(f_->view.TextBytes(), std::string("etalon"));
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::foreignText);
    }

    // A new document with the sheet open: the fields empty as the kept texts
    // do, so that a pasted replacement cannot live on as typed text.
    void aNewDocumentEmptiesTheFieldsOfAnOpenSheet() {
        zapis::testing::TypeText(&f_->view, QStringLiteral("x"));
        Find().ShowFindSheet(1);
        QTest::keyClicks(SheetField("findText"), "x");
        QGuiApplication::clipboard()->setText(QStringLiteral("etalon"));
        QTest::keyClick(SheetField("replaceText"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(SheetField("replaceText")->text(), QStringLiteral("etalon"));

        // The sheet stays open, but both fields are emptied and replace all is disabled.
        f_->doc.OpenDocumentFile(QString());
        QVERIFY(Find().FindSheet().IsOpen());
        QCOMPARE(SheetField("findText")->text(), QString());
        QCOMPARE(SheetField("replaceText")->text(), QString());
        QVERIFY(!SheetButton("replaceAllButton")->isEnabled());

        // Text typed into the fields after the new document counts as typed.
        zapis::testing::TypeText(&f_->view, QStringLiteral("x"));
        QTest::keyClicks(SheetField("findText"), "x");
        QTest::keyClicks(SheetField("replaceText"), "k");
        QTest::mouseClick(SheetButton("replaceAllButton"), Qt::LeftButton);
        QCOMPARE(f_->view.TextBytes(), std::string("k"));
        QCOMPARE(f_->view.GetPasteOrigin(), PasteOrigin::nothing);
    }

    void aNewDocumentResetsTheKeptTexts() {
        SetText("abc");
        Find().ShowFindSheet(1);
        // 600 characters are set, but the kept find text holds only the first 499.
        SheetField("findText")->setText(QString(600, QLatin1Char('a')));
        QCOMPARE(Find().FindState().FindText(), std::string(499, 'a'));
        SheetField("replaceText")->setText(QStringLiteral("b"));
        // Clicking searchUp turns the kept direction upward.
        QTest::mouseClick(SheetPage()->findChild<QWidget*>(QStringLiteral("searchUp")), Qt::LeftButton);
        QVERIFY(!Find().FindState().SearchDown());
        QTest::mouseClick(SheetButton("cancelButton"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!Find().FindSheet().IsOpen());

        // An empty new document clears both kept texts and resets the direction to down.
        f_->doc.OpenDocumentFile(QString());
        QVERIFY(Find().FindState().FindText().empty());
        QVERIFY(Find().FindState().ReplaceText().empty());
        QVERIFY(Find().FindState().SearchDown());
        Find().ShowFindSheet(0);
        QCOMPARE(SheetField("findText")->text(), QString());
        // With an empty find field, find next is disabled.
        QVERIFY(!SheetButton("findNextButton")->isEnabled());
    }

    void theSheetOpensInTheEditorCategoryOnly() {
        // In category 0 neither the menu command nor Ctrl+G opens the sheet; in category 1, go to
        // opens it on page 2 and replace moves it to page 1.
        f_->host.category = 0;
        Find().OnEditFind();
        zapis::testing::SendKey(&f_->view, Qt::Key_G, QStringLiteral("\x07"), Qt::ControlModifier);
        QVERIFY(!Find().FindSheet().IsOpen());
        f_->host.category = 1;
        Find().OnEditGoto();
        QVERIFY(Find().FindSheet().IsOpen());
        QCOMPARE(Find().FindSheet().ActivePage(), 2);
        Find().OnEditReplace();
        QCOMPARE(Find().FindSheet().ActivePage(), 1);
    }

    void commandStates() {
        zapis::CommandState state;
        // Both commands are disabled while the text is empty.
        Find().OnUpdateEditFind(state);
        QVERIFY(!state.enabled);
        Find().OnUpdateEditReplace(state);
        QVERIFY(!state.enabled);
        SetText("a");
        Find().OnUpdateEditFind(state);
        QVERIFY(state.enabled);
        Find().OnUpdateEditReplace(state);
        QVERIFY(state.enabled);
        // A read-only text disables replace but leaves find enabled.
        f_->view.setReadOnly(true);
        Find().OnUpdateEditReplace(state);
        QVERIFY(!state.enabled);
        Find().OnUpdateEditFind(state);
        QVERIFY(state.enabled);
    }
};

QTEST_MAIN(TestFindInView)
#include "tst_find_in_view.moc"
