/*
 * Tests the find, replace and go-to sheet, which is opened with Show and stays open while each
 * test drives its controls. The sheet talks only to FakeFindHost, which holds the FindSettings the
 * sheet reads and writes, counts each command, and answers the sheet's questions from switches the
 * tests set: whether a paste is own text, whether an input-method commit is one key, and the
 * current writing run. Fresh owner, host and sheet objects are built before every test and
 * destroyed in reverse order after it. Closes are posted, so tests call processEvents before
 * checking them. The file also covers the placement of the not-found box and its route through the
 * modal-dialog seam.
 */
#include "dialogs/find_settings.h"
#include "dialogs/find_sheet.h"
#include "dialogs/find_sheet_host.h"
#include "dialogs/not_found_dlg.h"

#include "support/fake_modal_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// A host that records instead of acting: each command bumps its counter, and each query returns a
// field the test can change mid-test.
class FakeFindHost final : public zapis::FindSheetHost {
  public:
    zapis::FindSettings& Settings() override { return settings; }
    void FindNext() override { ++findNext; }
    void ReplaceSelection() override { ++replaceSelection; }
    void ReplaceAll() override { ++replaceAll; }
    void GoToLine() override { ++goToLine; }
    void OnFindSheetClosed() override { ++closed; }
    // The mime data is ignored; flipping ownText decides how the next paste or drop is judged.
    bool IsOwnText(const QMimeData&) const override { return ownText; }
    // true by default, so an input-method commit counts as typed unless a test says otherwise.
    bool IsOneKeyCommit(const QString&) const override { return oneKeyCommit; }
    int WritingRun() const override { return writingRun; }

    zapis::FindSettings settings;
    int findNext = 0;
    int replaceSelection = 0;
    int replaceAll = 0;
    int goToLine = 0;
    int closed = 0;
    bool ownText = false;
    bool oneKeyCommit = true;
    // Starts at kNoWritingRun, so anything typed before a test sets a run belongs to no writing
    // run.
    int writingRun = zapis::kNoWritingRun;
};

// Types text that may hold letters beyond ASCII, one key event per character.
void TypeText(QWidget* widget, const QString& text) {
    // Each press carries key code 0 and the character as its text, so letters with no plain key,
    // such as š, still reach the field. No release event is sent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

} // namespace

class TestFindSheet : public QObject {
    Q_OBJECT

  private:
    // cleanup resets these in reverse order: the sheet is built with a reference to the host and
    // with the owner as parent, so it must go first.
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<FakeFindHost> host_;
    std::unique_ptr<zapis::CFindSheet> sheet_;

    // The tab widget's current page. Control searches only this page because the find and replace
    // pages both have a "findText" field.
    QWidget* Page() const { return sheet_->Window()->findChild<QTabWidget*>()->currentWidget(); }
    template <typename T> T* Control(const char* name) const {
        T* control = Page()->findChild<T*>(QLatin1String(name));
        if (!control) {
            // qFatal stops the whole run with the control's name, instead of letting the test go
            // on with a null pointer.
            qFatal("no control %s on %s", name, qPrintable(Page()->objectName()));
        }
        return control;
    }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    QLineEdit* Field(const char* name) const { return Control<QLineEdit>(name); }
    void Storno() { QTest::mouseClick(Button("cancelButton"), Qt::LeftButton); }
    // The entry of the field's context menu whose text starts with `text`
    // (translated); the menu stays open until the next one is asked for.
    QAction* MenuEntry(QLineEdit* field, const char* text) {
        // A menu left by an earlier call is deleted first, so findChild finds the menu that this
        // event opens.
        delete field->findChild<QMenu*>();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(field, &event);
        const QMenu* menu = field->findChild<QMenu*>();
        for (QAction* action : menu ? menu->actions() : QList<QAction*>{}) {
            // QLineEdit::tr gives the entry text as the field's own menu translates it. startsWith
            // is used because the entry's text may run on past these words, for instance with its
            // shortcut.
            if (action->text().startsWith(QLineEdit::tr(text))) {
                return action;
            }
        }
        // qFatal does not return, so every path either returns an action or ends the run.
        qFatal("no menu entry %s", text);
    }

  private Q_SLOTS:
    // QTest calls init before every test function and cleanup after it, so no sheet, host or
    // settings carry over between tests.
    void init() {
        owner_ = std::make_unique<QWidget>();
        owner_->setGeometry(100, 100, 800, 600);
        owner_->show();
        host_ = std::make_unique<FakeFindHost>();
        sheet_ = std::make_unique<zapis::CFindSheet>(*host_, owner_.get());
    }

    void cleanup() {
        sheet_.reset();
        host_.reset();
        owner_.reset();
    }

    void showsThePagesWithTheirTexts() {
        sheet_->Show(0);
        QVERIFY(sheet_->IsOpen());
        QCOMPARE(sheet_->Window()->windowTitle(), QStringLiteral("Najít a nahradit"));
        const auto* tabs = sheet_->Window()->findChild<QTabWidget*>();
        // Three pages, told apart by object name; Page() and Control rely on these names to find
        // controls.
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Nájsť"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Nahradiť"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Prejsť na riadok"));
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("CPageFind"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("CPageReplace"));
        QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("CPageGoto"));

        QCOMPARE(Button("findNextButton")->text(), QStringLiteral("Nájsť ďalší"));
        QCOMPARE(Button("cancelButton")->text(), QStringLiteral("Storno"));
        QCOMPARE(Control<QCheckBox>("matchCase")->text(), QStringLiteral("Rozlišovať malé a veľké písmená"));
        QCOMPARE(Control<QRadioButton>("searchUp")->text(), QStringLiteral("Nahor"));
        QCOMPARE(Control<QRadioButton>("searchDown")->text(), QStringLiteral("Nadol"));
        QCOMPARE(
            Control<QLabel>("optionsSeparator")->text(),
            QStringLiteral("--- Možnosti -------------------------------------------------------------------"
                           "---------"));
        // Show on an open sheet switches its page, so the controls below are looked up on the
        // newly shown page.
        sheet_->Show(1);
        QCOMPARE(Button("replaceButton")->text(), QStringLiteral("Nahradiť"));
        QCOMPARE(Button("replaceAllButton")->text(), QStringLiteral("Nahradiť vše"));
        sheet_->Show(2);
        QCOMPARE(Button("okButton")->text(), QStringLiteral("OK"));
        QStringList labels;
        for (const QLabel* label : Page()->findChildren<QLabel*>()) {
            labels << label->text();
        }
        // The go-to page holds exactly this one label.
        QCOMPARE(labels, QStringList{QStringLiteral("Číslo riadku:")});
    }

    void theActivePagesFieldTakesTheFocus() {
        sheet_->Show(0);
        // Each Show gives focus to the active page's first field: findText on the find and replace
        // pages, lineNumber on the go-to page.
        QCOMPARE(sheet_->Window()->focusWidget(), Field("findText"));
        sheet_->Show(2);
        QCOMPARE(sheet_->Window()->focusWidget(), Field("lineNumber"));
        sheet_->Show(1);
        QCOMPARE(sheet_->Window()->focusWidget(), Field("findText"));
    }

    void findButtonFollowsTheField() {
        sheet_->Show(0);
        QPushButton* findNext = Button("findNextButton");
        // Find next is enabled only while the search field has text, and the settings follow each
        // keystroke, including the clear below.
        QVERIFY(!findNext->isEnabled());
        QTest::keyClicks(Field("findText"), "ab");
        QVERIFY(findNext->isEnabled());
        QCOMPARE(host_->settings.FindText(), std::string("ab"));
        QTest::mouseClick(findNext, Qt::LeftButton);
        QCOMPARE(host_->findNext, 1);
        Field("findText")->clear();
        QVERIFY(!findNext->isEnabled());
        QCOMPARE(host_->settings.FindText(), std::string());
    }

    void enterInTheFieldFindsNext() {
        sheet_->Show(0);
        QTest::keyClicks(Field("findText"), "ab");
        QTest::keyClick(Field("findText"), Qt::Key_Return);
        QCOMPARE(host_->findNext, 1);
    }

    void fieldsAreKeptAsWindows1250() {
        sheet_->Show(0);
        TypeText(Field("findText"), QStringLiteral("šČ"));
        // Two characters become two bytes in the settings, so these letters are kept one byte each
        // rather than as UTF-8.
        QCOMPARE(host_->settings.FindText(), std::string("\x9A\xC8"));
    }

    void a600CharacterFieldKeeps499() {
        sheet_->Show(1);
        // setText updates the settings just as typing does, and each field keeps at most 499
        // characters.
        Field("findText")->setText(QString(600, QLatin1Char('a')));
        Field("replaceText")->setText(QString(600, QLatin1Char('b')));
        QCOMPARE(host_->settings.FindText(), std::string(499, 'a'));
        QCOMPARE(host_->settings.ReplaceText(), std::string(499, 'b'));
    }

    // The replacement goes into the student's text: a paste into its field is noted.
    void aPasteIntoTheReplacementFieldIsNoted() {
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        QTest::keyClicks(field, "ab");
        // Trace: typed "ab" is typed; a paste judged own text makes the field ownText; a paste
        // judged foreign makes it foreignText; the field keeps the worst origin any of its
        // characters has.
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
        host_->ownText = true;
        QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("abcd"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::ownText);
        host_->ownText = false;
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(host_->settings.ReplaceText(), std::string("abcdcd"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::foreignText);
        host_->ownText = true; // own text after foreign text: still foreign
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::foreignText);
        // Clearing removes every character and its origin, so the empty field counts as typed
        // again.
        field->clear();
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
        QTest::keyClicks(Field("findText"), "x");
        QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
        host_->ownText = false;
        // A paste into the search field puts nothing into the text.
        QTest::keyClick(Field("findText"), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
    }

    void aDropIntoTheReplacementFieldIsNoted() {
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        QMimeData data;
        data.setText(QStringLiteral("zz"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The field gets the drag enter before the drop, in the order a real drag delivers them.
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        QCOMPARE(field->text(), QStringLiteral("zz"));
        // ownText is false, so the dropped text counts as foreignText.
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::foreignText);
    }

    void thePasteOfTheContextMenuIsNoted() {
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(field, &event);
        auto* menu = field->findChild<QMenu*>();
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // The paste entry is looked up by its translated text, the same way as in MenuEntry.
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                paste = action;
            }
        }
        QVERIFY(paste);
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
        // Triggering the menu's paste must go through the same origin tracking as Ctrl+V; ownText
        // is false here, so the result is foreignText.
        paste->trigger();
        menu->close();
        QCOMPARE(field->text(), QStringLiteral("zz"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::foreignText);
    }

    // Keys typed into the replacement field are noted with the writing run
    // they were typed in; a paste is not typing.
    void typingIntoTheReplacementFieldNotesTheWritingRun() {
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        QTest::keyClicks(field, "ab"); // no writing time yet
        // Typed while the host reports no writing run, "ab" does not count as typed within run 1.
        QVERIFY(!host_->settings.ReplaceTypedWithin(1));
        field->clear();

        host_->writingRun = 1;
        QTest::keyClicks(field, "cd");
        QVERIFY(host_->settings.ReplaceTypedWithin(1));
        host_->writingRun = 2;
        host_->ownText = true;
        QGuiApplication::clipboard()->setText(QStringLiteral("ef"));
        // This paste comes in run 2 as own text. A paste adds no typed characters, so "cd" still
        // satisfies run 1.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(host_->settings.ReplaceText(), std::string("cdef"));
        QVERIFY(host_->settings.ReplaceTypedWithin(1));
        // Backspace removes the pasted f, and removing a character adds nothing typed, so the
        // check for run 1 still holds on "cde".
        QTest::keyClick(field, Qt::Key_Backspace); // a key of the next run takes away
        QCOMPARE(host_->settings.ReplaceText(), std::string("cde"));
        QVERIFY(host_->settings.ReplaceTypedWithin(1)); // what was typed, was typed in the first
        QTest::keyClicks(field, "g");                   // one typed in the next run
        QVERIFY(!host_->settings.ReplaceTypedWithin(1));
        QVERIFY(!host_->settings.ReplaceTypedWithin(2));
        // The field now holds c and d typed in run 1, e as own text, and g typed in run 2. The
        // mixed runs fail both checks, and the own-text e makes the whole field ownText.
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::ownText);
    }

    // Undo and Redo of the replacement field, from the keys and from its
    // menu, bring each text back with the origins it had.
    void undoAndRedoOfTheReplacementFieldKeepTheOrigins() {
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        host_->writingRun = 1;
        QTest::keyClicks(field, "ab");
        QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(host_->settings.ReplaceText(), std::string("abcd"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::foreignText);

        // Ctrl+Z undoes the whole paste in one step and brings back "ab" with its run 1 origins.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); // the paste undone
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
        QVERIFY(host_->settings.ReplaceTypedWithin(1));
        // The two typed letters were recorded as one step, so one Ctrl+Z empties the field.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); // the word typed undone
        QCOMPARE(host_->settings.ReplaceText(), std::string());
        // With nothing left to undo, the field stays empty.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); // nothing more
        QCOMPARE(field->text(), QString());

        host_->writingRun = 2; // Redo in a later run brings back what was typed in the first
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QVERIFY(host_->settings.ReplaceTypedWithin(1));
        QVERIFY(!host_->settings.ReplaceTypedWithin(2));
        // The menu's Redo is enabled while the history holds something to redo.
        QVERIFY(MenuEntry(field, "&Redo")->isEnabled());
        MenuEntry(field, "&Redo")->trigger();
        QCOMPARE(host_->settings.ReplaceText(), std::string("abcd"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::foreignText);
        // After the redo brings back the paste, nothing is left to redo, so the entry is disabled.
        QVERIFY(!MenuEntry(field, "&Redo")->isEnabled());
        // Undo from the menu takes the same path as Ctrl+Z and restores the typed origins.
        MenuEntry(field, "&Undo")->trigger();
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
    }

    // The kept replacement text comes back into a new sheet with its
    // origins: typed before the writing time, deleted and undone in it, it
    // was still not typed in it.
    void aReopenedSheetKeepsTheOriginsOfTheReplacement() {
        sheet_->Show(1);
        // "etalon" is typed while no writing run is set, then the sheet is closed and reopened in
        // run 1.
        QTest::keyClicks(Field("replaceText"), "etalon");
        Storno();
        QCoreApplication::processEvents();
        host_->writingRun = 1;
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        QCOMPARE(field->text(), QStringLiteral("etalon"));
        QVERIFY(!MenuEntry(field, "&Undo")->isEnabled()); // a new field: nothing to undo
        // Select all, then Delete, empties the field as one edit.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(host_->settings.ReplaceText(), std::string());
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(host_->settings.ReplaceText(), std::string("etalon"));
        // The undo restores "etalon" with its origins from no writing run, so it does not count as
        // typed within run 1.
        QVERIFY(!host_->settings.ReplaceTypedWithin(1));
    }

    // An input-method commit into the replacement field is typed when the
    // owner says one key typed it, else text from elsewhere.
    void aCommitIntoTheReplacementFieldIsJudgedByTheOwner() {
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        host_->writingRun = 1;
        QInputMethodEvent oneKey;
        oneKey.setCommitString(QStringLiteral("á"));
        // The commit string is inserted into the field. With oneKeyCommit true it counts as typed
        // in the current run 1.
        QCoreApplication::sendEvent(field, &oneKey);
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
        QVERIFY(host_->settings.ReplaceTypedWithin(1));
        host_->oneKeyCommit = false;
        QInputMethodEvent line;
        line.setCommitString(QStringLiteral("etalon"));
        // With oneKeyCommit false the commit is judged as text from elsewhere, so the field
        // becomes foreignText.
        QCoreApplication::sendEvent(field, &line);
        QCOMPARE(field->text(), QStringLiteral("áetalon"));
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::foreignText);
    }

    // The search field has no history of its own: its Undo is the field's.
    void theSearchFieldUndoesAsEver() {
        sheet_->Show(0);
        QLineEdit* field = Field("findText");
        QTest::keyClicks(field, "ab");
        // The search field uses the line edit's own undo, and one Ctrl+Z empties it; the settings
        // follow the field.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
        QCOMPARE(host_->settings.FindText(), std::string());
    }

    // A paste that inserts nothing leaves the next key typed.
    void aKeyAfterAnEmptyPasteIsTyped() {
        sheet_->Show(1);
        QLineEdit* field = Field("replaceText");
        QGuiApplication::clipboard()->clear();
        // With the clipboard empty, Ctrl+V inserts nothing, so no paste is noted.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(field, "x");
        QVERIFY(host_->settings.ReplaceOrigin() == zapis::FieldOrigin::typed);
        // The x is typed with no writing run, so it is typed but not typed within run 1.
        QVERIFY(!host_->settings.ReplaceTypedWithin(1));
    }

    void replaceButtonsFollowTheSearchField() {
        sheet_->Show(1);
        const QList<QPushButton*> buttons{Button("findNextButton"), Button("replaceButton"),
                                          Button("replaceAllButton")};
        for (QPushButton* button : buttons) {
            QVERIFY(!button->isEnabled());
        }
        // Text in the replacement field alone enables none of the three buttons; they depend only
        // on the search field.
        QTest::keyClicks(Field("replaceText"), "x");
        for (QPushButton* button : buttons) {
            QVERIFY(!button->isEnabled());
        }
        QTest::keyClicks(Field("findText"), "a");
        for (QPushButton* button : buttons) {
            QVERIFY(button->isEnabled());
        }
        QCOMPARE(host_->settings.ReplaceText(), std::string("x"));
        QTest::mouseClick(Button("findNextButton"), Qt::LeftButton);
        QTest::mouseClick(Button("replaceButton"), Qt::LeftButton);
        QTest::mouseClick(Button("replaceAllButton"), Qt::LeftButton);
        // Each button click reaches its own host command exactly once.
        QCOMPARE(host_->findNext, 1);
        QCOMPARE(host_->replaceSelection, 1);
        QCOMPARE(host_->replaceAll, 1);
    }

    void switchingPagesShowsWhatIsKept() {
        sheet_->Show(0);
        QVERIFY(Control<QRadioButton>("searchDown")->isChecked());
        QVERIFY(!Control<QCheckBox>("matchCase")->isChecked());
        QTest::keyClicks(Field("findText"), "abc");
        QTest::mouseClick(Control<QCheckBox>("matchCase"), Qt::LeftButton);
        QVERIFY(host_->settings.MatchCase());

        sheet_->Show(1);
        QCOMPARE(Page()->objectName(), QStringLiteral("CPageReplace"));
        // The find text, match case and direction live in the settings, so the replace page shows
        // what the find page set.
        QCOMPARE(Field("findText")->text(), QStringLiteral("abc"));
        QVERIFY(Button("replaceAllButton")->isEnabled());
        QVERIFY(Control<QCheckBox>("matchCase")->isChecked());
        QTest::mouseClick(Control<QRadioButton>("searchUp"), Qt::LeftButton);
        QVERIFY(!host_->settings.SearchDown());

        // Changing the tab index stands in for a click on the tab; ActivePage follows it, and the
        // radio buttons are refreshed from the settings.
        sheet_->Window()->findChild<QTabWidget*>()->setCurrentIndex(0); // a click on the tab
        QCOMPARE(sheet_->ActivePage(), 0);
        QVERIFY(Control<QRadioButton>("searchUp")->isChecked());
        QVERIFY(!Control<QRadioButton>("searchDown")->isChecked());
    }

    void goToFieldTakesDigitsOnly() {
        sheet_->Show(2);
        QPushButton* ok = Button("okButton");
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(Field("lineNumber"), "1a2-");
        // Non-digits are dropped as they are typed, so "1a2-" becomes "12" and GotoLine becomes
        // 12.
        QCOMPARE(Field("lineNumber")->text(), QStringLiteral("12"));
        QVERIFY(ok->isEnabled());
        QCOMPARE(host_->settings.GotoLine(), 12);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(host_->goToLine, 1);

        Field("lineNumber")->clear();
        QVERIFY(!ok->isEnabled());
        // An empty field disables OK and leaves GotoLine at 0.
        QCOMPARE(host_->settings.GotoLine(), 0);
        QTest::keyClicks(Field("lineNumber"), "99999999999");
        // "99999999999" is too large for an int, so the field is refused and OK stays disabled.
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(Field("lineNumber"), "0");
        Field("lineNumber")->setText(QStringLiteral("0"));
        QVERIFY(ok->isEnabled());
        // The field "0" enables OK with GotoLine 0, the same number an empty field gives; only the
        // enabled state of OK tells the two apart.
        QCOMPARE(host_->settings.GotoLine(), 0);
    }

    void showingAnOpenSheetSwitchesThePage() {
        sheet_->Show(0);
        QDialog* window = sheet_->Window();
        window->move(250, 180);
        sheet_->Show(2);
        QCOMPARE(sheet_->Window(), window);
        QCOMPARE(Page()->objectName(), QStringLiteral("CPageGoto"));
        // Showing an open sheet again keeps the same window at the place it was moved to.
        QCOMPARE(window->pos(), QPoint(250, 180));
    }

    void stornoClosesAndRemembersThePlace() {
        sheet_->Show(0);
        sheet_->Window()->move(210, 160);
        Storno();
        QVERIFY(sheet_->IsOpen()); // the close is posted
        QCoreApplication::processEvents();
        // processEvents delivers the posted close; the host is told once, and the window's
        // top-left is remembered.
        QVERIFY(!sheet_->IsOpen());
        QCOMPARE(host_->closed, 1);
        QCOMPARE(sheet_->RememberedRect().topLeft(), QPoint(210, 160));

        sheet_->Show(1);
        // The next opening uses the remembered place and the page asked for.
        QCOMPARE(sheet_->Window()->pos(), QPoint(210, 160));
        QCOMPARE(Page()->objectName(), QStringLiteral("CPageReplace"));
    }

    void aSheetClosedAtTheTopReopensAtTheDefaultPlace() {
        sheet_->Show(0);
        const QPoint defaultPlace = sheet_->Window()->pos();
        sheet_->Window()->move(defaultPlace.x() + 40, 0);
        Storno();
        QCoreApplication::processEvents();
        // A window closed at top 0 is remembered with top 0, and the next opening uses the sheet's
        // default place instead of the remembered one.
        QCOMPARE(sheet_->RememberedRect().top(), 0);
        sheet_->Show(0);
        QCOMPARE(sheet_->Window()->pos(), defaultPlace);
    }

    void theCloseBoxDoesNotRemember() {
        sheet_->Show(0);
        sheet_->Window()->move(220, 170);
        Storno();
        QCoreApplication::processEvents();
        sheet_->Show(0);
        sheet_->Window()->move(30, 40);
        sheet_->Window()->close();
        QVERIFY(!sheet_->IsOpen());
        // The Storno close above was counted once. Closing by the window's close box counts
        // nothing further and leaves the remembered place at (220, 170).
        QCOMPARE(host_->closed, 1);
        sheet_->Show(0);
        QCOMPARE(sheet_->Window()->pos(), QPoint(220, 170));
    }

    // A second "Storno" handled after the first closed the window acts on nothing.
    void twoStornoCloseOnce() {
        sheet_->Show(0);
        sheet_->Window()->move(230, 190);
        QPushButton* cancel = Button("cancelButton");
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Two clicks and an Escape are all queued before any close is handled, yet only one close
        // happens.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTest::keyClick(sheet_->Window(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!sheet_->IsOpen());
        QCOMPARE(host_->closed, 1);
        QCOMPARE(sheet_->RememberedRect().topLeft(), QPoint(230, 190));
        // A close code 2 arriving after the sheet is closed does not tell the host again.
        sheet_->OnClosed(2);
        QCOMPARE(host_->closed, 1);
    }

    void aCloseWithAnotherCodeIsIgnored() {
        sheet_->Show(0);
        // While the sheet is open, close code 1 leaves it open.
        sheet_->OnClosed(1);
        QVERIFY(sheet_->IsOpen());
    }

    void aNewDocumentEmptiesTheFieldsOfTheNextOpening() {
        sheet_->Show(1);
        QTest::keyClicks(Field("findText"), "a");
        QTest::keyClicks(Field("replaceText"), "b");
        QTest::mouseClick(Control<QRadioButton>("searchUp"), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>("matchCase"), Qt::LeftButton);
        Storno();
        QCoreApplication::processEvents();
        // The reset happens while the sheet is closed; the next Show reads the cleared settings
        // into its fields.
        host_->settings.ResetForDocument();
        sheet_->Show(0);
        QCOMPARE(Field("findText")->text(), QString());
        QVERIFY(!Button("findNextButton")->isEnabled());
        QVERIFY(Control<QRadioButton>("searchDown")->isChecked());
        QVERIFY(!Control<QCheckBox>("matchCase")->isChecked());
    }

    // A reset while the sheet is open: no field goes on showing a text that
    // is no longer kept.
    void anOpenSheetShowsAReset() {
        sheet_->Show(1);
        QTest::keyClicks(Field("findText"), "a");
        QTest::keyClicks(Field("replaceText"), "b");
        QTest::mouseClick(Control<QRadioButton>("searchUp"), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>("matchCase"), Qt::LeftButton);
        host_->settings.ResetForDocument();
        // After ResetForDocument, OnSettingsReset refreshes the open sheet's fields, buttons and
        // options from the settings.
        sheet_->OnSettingsReset();
        QCOMPARE(Field("findText")->text(), QString());
        QCOMPARE(Field("replaceText")->text(), QString());
        QVERIFY(!Button("replaceAllButton")->isEnabled());
        QVERIFY(Control<QRadioButton>("searchDown")->isChecked());
        QVERIFY(!Control<QCheckBox>("matchCase")->isChecked());
        sheet_->Show(0);
        QCOMPARE(Field("findText")->text(), QString());
        QVERIFY(!Button("findNextButton")->isEnabled());
        QVERIFY(Control<QRadioButton>("searchDown")->isChecked());
    }

    void notFoundSitsNearTheOwnersLowerLeft() {
        // Worked example: an owner frame at (100, 200) of 400 by 300 gives the place (120, 400).
        QCOMPARE(CNotFound::PlaceFor(QRect(100, 200, 400, 300)), QPoint(120, 400));
        sheet_->Show(0);
        sheet_->Window()->move(300, 200);
        CNotFound box(sheet_->Window());
        QCOMPARE(box.windowTitle(), QStringLiteral("ZapisEditor"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("notice"))->text(),
                 QStringLiteral("Hľadaný text sa nenašiel!"));
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("okButton"))->text(), QStringLiteral("OK"));
        // The box is placed by PlaceFor from the sheet's frame geometry, which includes the window
        // frame.
        QCOMPARE(box.pos(), CNotFound::PlaceFor(sheet_->Window()->frameGeometry()));
    }

    void notFoundGoesThroughTheModalSeam() {
        zapis::testing::FakeModalDialogs dialogs;
        // FakeModalDialogs records the class name of the dialog it is asked to show, so no modal
        // loop runs here.
        zapis::ShowNotFound(dialogs, owner_.get());
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("CNotFound")});
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file; QTEST_MAIN
// supplies the application object the widgets need.
QTEST_MAIN(TestFindSheet)
#include "tst_find_sheet.moc"
