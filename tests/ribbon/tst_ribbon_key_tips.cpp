// The ribbon's key tips on a ribbon of its own in a window with an editor:
// which keys show them (a plain Alt, F10, Alt with a letter) and which do not
// (AltGr, Alt with other keys), the tips of each level and their keys, what a
// control's keys do, Esc stepping back, the application menu by its tips and
// by the arrows, collapsed panels and the minimised ribbon.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "ribbon/ribbon.h"
#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_controls.h"
#include "ribbon/ribbon_key_tips.h"
#include "ribbon/ribbon_panel.h"
#include "ribbon/ribbon_quick_access.h"

using namespace zapis;
using Level = RibbonKeyTips::Level;

namespace {

// The keys that reached the editor.
class KeyLog final : public QObject {
  public:
    // Key codes of each key press the editor received, in order; the tests read it to see which
    // keys got past the ribbon and which the ribbon kept.
    QList<int> keys;

  protected:
    // Only records key presses and then defers to the base filter, which stops no event, so the
    // editor still handles every key it is sent.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            keys << static_cast<QKeyEvent*>(event)->key();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A window with an editor under a ribbon of two categories, an application
// menu, a quick-access button and two buttons beside the tabs. Each action
// counts how often it ran.
struct RibbonWindow {
    // The window owns the editor, the ribbon and every action made by Action, so destroying a
    // RibbonWindow frees them all.
    QMainWindow window;
    QPlainTextEdit* editor = new QPlainTextEdit(&window);
    Ribbon* ribbon = new Ribbon(&window);
    // Runs counted by the action's text, not by the action. The combo box and the launch button
    // both have an empty text, so both count under the empty key; each test runs at most one of
    // them.
    QHash<QString, int> runs;
    KeyLog editorKeys;
    // These four are set only when FillAlfa fills Alfa's page and stay null until then.
    QComboBox* typeBox = nullptr;
    RibbonSpinEdit* lengthEdit = nullptr;
    QToolButton* findButton = nullptr;
    RibbonPanel* secondPanel = nullptr;
    // The number the next action gets as its data, from 1 upward, so each action made here carries
    // a different number.
    int nextId = 1;

    // Makes an action owned by the window, numbered from nextId, that adds one to runs[text] each
    // time it is triggered.
    QAction* Action(const QString& text, bool checkable = false) {
        auto* action = new QAction(text, &window);
        action->setData(nextId++);
        action->setCheckable(checkable);
        QObject::connect(action, &QAction::triggered, &window, [this, text] { ++runs[text]; });
        return action;
    }

    RibbonWindow() {
        window.setCentralWidget(editor);
        window.setMenuWidget(ribbon);
        ribbon->SetApplicationButton(QIcon(), QStringLiteral("Hlavné tlačidlo"), QStringLiteral("Menu"), 40);
        // The application menu and the two categories are handed over as callbacks that fill the
        // menu or page they are given; the tips and keys the tests expect follow from what these
        // callbacks add.
        ribbon->SetApplicationMenuFill([this](RibbonApplicationMenu& menu) { FillMenu(menu); });
        ribbon->AddCategory(QStringLiteral("Alfa"), [this](RibbonCategoryPage& page) { FillAlfa(page); });
        ribbon->AddCategory(QStringLiteral("Beta"), [this](RibbonCategoryPage& page) { FillBeta(page); });

        // The two buttons beside the tabs: Štýl opens its menu of two looks at once, Manuál runs
        // its action. At the top level the tests expect their tips S and M, after the tabs' A and
        // B and the application button's H.
        auto* style = new QToolButton;
        style->setText(QStringLiteral("Štýl"));
        style->setPopupMode(QToolButton::InstantPopup);
        auto* looks = new QMenu(style);
        looks->addAction(Action(QStringLiteral("Modrá")));
        looks->addAction(Action(QStringLiteral("Čierna")));
        style->setMenu(looks);
        ribbon->AddTabElement(style);
        auto* help = new QToolButton;
        help->setDefaultAction(Action(QStringLiteral("Manuál")));
        ribbon->AddTabElement(help);
        // Of the two quick-access items only the first, added with true, has a tip at the top
        // level: altAloneShowsTheTopLevel expects a single N after M.
        ribbon->QuickAccess()->AddItem(Action(QStringLiteral("Nový súbor")), QStringLiteral("Nový"), true);
        ribbon->QuickAccess()->AddItem(Action(QStringLiteral("Otvoriť súbor")), QStringLiteral("Otvoriť"),
                                       false);

        // Installed on the editor itself, so editorKeys sees every key that reaches the editor,
        // whether or not the ribbon handled it first.
        editor->installEventFilter(&editorKeys);
        // Each test that checks the editor has focus after a command relies on this: the ribbon
        // gives up the keyboard and the editor takes it back.
        QObject::connect(ribbon, &Ribbon::KeyboardReleased, editor, [this] { editor->setFocus(); });
        // Alfa is the category at the start; onlyAPlainAltShowsTips checks that none of its
        // sequences moves away from it.
        ribbon->SetActiveCategory(0);
    }

    // The tests expect Alfa's tips O, Z, B, T, D, N, R in this order. Otvoriť takes O and Zatvoriť
    // takes Z, so Zobraziť gets its first free letter, B. The combo box's T comes from the label
    // beside it, Dĺžka gets D, Nájsť gets N, and the launch button gets R from its panel's name,
    // Druhý, whose D is already taken.
    void FillAlfa(RibbonCategoryPage& page) {
        RibbonPanel* first = page.AddPanel(QStringLiteral("Prvý"), QIcon());
        first->AddButton(Action(QStringLiteral("Otvoriť")), QStringLiteral("Otvoriť"), true);
        first->AddButton(Action(QStringLiteral("Zatvoriť")), QStringLiteral("Zatvoriť"), false);
        first->AddCheckBox(Action(QStringLiteral("Zobraziť"), true), QStringLiteral("Zobraziť"));

        secondPanel = page.AddPanel(QStringLiteral("Druhý"), QIcon());
        // The combo box and its label are grouped. The combo box's action has no text, so the
        // letters of its tip can only come from the label, Typ súborov.
        secondPanel->BeginGroup();
        typeBox = secondPanel->AddComboBox(Action(QString()), {QStringLiteral("TXT"), QStringLiteral("PDF")},
                                           25, 0);
        secondPanel->AddLabel(QStringLiteral("Typ súborov"));
        secondPanel->EndGroup();
        // The edit box starts with the text 52, which its tip selects, so that typed digits
        // replace it.
        lengthEdit = secondPanel->AddEditBox(Action(QStringLiteral("Dĺžka")), QStringLiteral(" "), 50, 40,
                                             300, QStringLiteral("52"));
        // The split button's menu holds two entries; the test chooses the second with the arrows.
        auto* findMenu = new QMenu(secondPanel);
        findMenu->addAction(Action(QStringLiteral("Nájsť...")));
        findMenu->addAction(Action(QStringLiteral("Prejsť...")));
        findButton =
            secondPanel->AddButton(Action(QStringLiteral("Nájsť")), QStringLiteral("Nájsť"), false, findMenu);
        // The launch button's action has no text, so its run is counted under the empty key, the
        // same key as the combo box's.
        secondPanel->SetLaunchButton(Action(QString()));
    }

    // Four buttons all labelled Áno cannot each have a letter of their own. The tests expect AN,
    // N, O and AO for them, then K for Koniec, so typing A shows AN and AO, and O after it runs
    // the fourth.
    void FillBeta(RibbonCategoryPage& page) {
        RibbonPanel* answers = page.AddPanel(QStringLiteral("Odpovede"), QIcon());
        for (int answer = 1; answer <= 4; ++answer) {
            answers->AddButton(Action(QStringLiteral("Áno %1").arg(answer)), QStringLiteral("Áno"), false);
        }
        RibbonPanel* last = page.AddPanel(QStringLiteral("Tretí"), QIcon());
        last->AddButton(Action(QStringLiteral("Koniec")), QStringLiteral("Koniec"), true);
    }

    // The tests expect the tips N, U, T, 1, K: the separator and the sub-menu's label get none,
    // the recent file list gets 1, and the bottom button gets K. The sub-menu's two items get T
    // and N of their own.
    void FillMenu(RibbonApplicationMenu& menu) {
        menu.AddButton(Action(QStringLiteral("Nový")), QStringLiteral("Nový"));
        menu.AddButton(Action(QStringLiteral("Uložiť")), QStringLiteral("Uložiť"));
        menu.AddSeparator();
        menu.AddSubMenuButton(Action(QStringLiteral("Tlačiť")), QStringLiteral("Tlačiť"));
        menu.AddSubMenuLabel(QStringLiteral("Náhľad a tlač"));
        menu.AddSubMenuItem(Action(QStringLiteral("Tlač")), QStringLiteral("Tlač"));
        menu.AddSubMenuItem(Action(QStringLiteral("Náhľad")), QStringLiteral("Náhľad"));
        menu.AddRecentFileList(QStringLiteral("Naposledy"), 200);
        menu.AddBottomButton(Action(QStringLiteral("Koniec programu")), QStringLiteral("Koniec"));
        // The single recent file, whose action carries its path as a property; the tip 1 and the
        // arrows both run it.
        QAction* recent = Action(QStringLiteral("posledný"));
        recent->setProperty("path", QStringLiteral("/texty/diktat.txt"));
        menu.SetRecentFileActions({recent});
    }

    // Dereferences whatever KeyTips returns, so every test reaches the key tips only through the
    // ribbon built in init.
    RibbonKeyTips& Tips() const { return *ribbon->KeyTips(); }
};

// The widget the keyboard is with: an open popup's, else the window's. (The
// offscreen platform leaves a closed popup as the focus window, where the
// test tools would send the keys.)
QWidget* KeyboardWidget() {
    // Prefers the popup's focused child, so that keys go to the control in an open list or menu
    // rather than to the popup frame.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

// A key pressed and released where the keyboard is.
void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Each helper asks for the target again, so a popup opened by the previous key receives the
    // next one.
    QTest::keyClick(KeyboardWidget(), key, modifiers);
}

// Press and Release are separate so that Alt can be held down while other keys or clicks happen in
// between.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyPress(KeyboardWidget(), key, modifiers);
}

void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyRelease(KeyboardWidget(), key, modifiers);
}

// A key the test tools cannot spell (AltGr), sent as the window system would.
void SendKey(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text = {}) {
    // The event is sent straight to the target, which handles it before the call returns, so a
    // test can check its effect on the next line.
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(to, &event);
}

// Types each key of `keys` as the student does.
void Type(const QString& keys) {
    // Each character goes as its Latin-1 code; the tests type only lower-case letters and digits.
    for (const QChar key : keys) {
        QTest::keyClick(KeyboardWidget(), key.toLatin1());
    }
}

} // namespace

// Each test builds a fresh window in init and opens the tips with Alt or F10, then checks the tip
// level, the shown keys, which action ran, and where the keyboard went afterwards.
class TestRibbonKeyTips : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A fresh window for each test, wide enough that no panel collapses;
    // collapsedPanelDropsDownByItsTip narrows it on purpose.
    void init() {
        ui_ = std::make_unique<RibbonWindow>();
        ui_->window.resize(1000, 500);
        ui_->window.show();
        // Keys sent before the window is active could be lost, so the test waits for it to be
        // active and then for the editor to have focus.
        QVERIFY(QTest::qWaitForWindowActive(&ui_->window));
        ui_->editor->setFocus();
        QTRY_VERIFY(ui_->editor->hasFocus());
    }

    void cleanup() {
        // Closes popups one at a time until none is left, since closing one can leave another
        // active; the window is destroyed only afterwards.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        ui_.reset();
    }

    void altAloneShowsTheTopLevel() {
        Click(Qt::Key_Alt);
        // One press and release of Alt, with nothing in between, shows the top level.
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::top);
        // The tabs first, then the application button, the buttons beside the
        // tabs and the quick-access button shown.
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"A", "B", "H", "S", "M", "N"}));
        RibbonKeyTipOverlay* overlay = ui_->Tips().Overlay();
        QVERIFY(overlay && overlay->isVisible());
        // At the top level the overlay hangs in the ribbon, so tip rectangles are measured in the
        // ribbon's coordinates.
        QCOMPARE(overlay->parentWidget(), ui_->ribbon);
        // Beta's tip hangs from the middle of its tab.
        QTabBar* tabs = ui_->ribbon->Tabs();
        // The tab bar's rectangle for Beta, mapped into ribbon coordinates so it can be compared
        // with the tip. Index 1 is Beta both among the tabs and among the tips, because the tips
        // list the tabs first.
        const QRect tab(tabs->mapTo(ui_->ribbon, tabs->tabRect(1).topLeft()), tabs->tabRect(1).size());
        const QRect tip = overlay->TipRect(1);
        QCOMPARE(overlay->Tips()[1].keys, QStringLiteral("B"));
        // Centres within one pixel of each other, and the tip crosses the tab's bottom edge; the
        // message prints both positions when this fails.
        QVERIFY2(qAbs(tip.center().x() - tab.center().x()) <= 1 &&
                     tip.contains(tip.center().x(), tab.bottom()),
                 qPrintable(QStringLiteral("tip %1,%2 tab %3,%4")
                                .arg(tip.x())
                                .arg(tip.y())
                                .arg(tab.x())
                                .arg(tab.bottom())));
        QVERIFY(ui_->editorKeys.keys.contains(Qt::Key_Alt)); // the editor saw Alt, which types nothing
    }

    // AltGr holds the accents of the Slovak layout; Alt pressed together with
    // another key is no call for the tips either.
    void onlyAPlainAltShowsTips_data() {
        // Each row names one case of the switch below by its number.
        QTest::addColumn<int>("sequence");
        QTest::newRow("AltGr") << 0;
        QTest::newRow("Ctrl and Alt, as AltGr on some keyboards") << 1;
        QTest::newRow("Alt with Shift") << 2;
        QTest::newRow("Alt with a letter that is no tip") << 3;
        QTest::newRow("a click while Alt is down") << 4;
        QTest::newRow("AltGr with a letter") << 5;
    }

    void onlyAPlainAltShowsTips() {
        QFETCH(int, sequence);
        switch (sequence) {
        case 0:
            // The window system reports an AltGr press with no modifier and its release with the
            // group-switch modifier, so the test sends exactly that.
            SendKey(ui_->editor, QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
            SendKey(ui_->editor, QEvent::KeyRelease, Qt::Key_AltGr, Qt::GroupSwitchModifier);
            break;
        case 1:
            Press(Qt::Key_Control);
            // Alt is pressed and released while Control is held down, as some keyboards send
            // AltGr.
            QTest::keyPress(KeyboardWidget(), Qt::Key_Alt, Qt::ControlModifier);
            QTest::keyRelease(KeyboardWidget(), Qt::Key_Alt, Qt::ControlModifier);
            Release(Qt::Key_Control);
            break;
        case 2:
            Press(Qt::Key_Alt);
            // Shift pressed and released while Alt is held.
            QTest::keyPress(KeyboardWidget(), Qt::Key_Shift, Qt::AltModifier);
            QTest::keyRelease(KeyboardWidget(), Qt::Key_Shift, Qt::AltModifier);
            Release(Qt::Key_Alt);
            break;
        case 3:
            Press(Qt::Key_Alt);
            // Q has no tip at the top level.
            Click(Qt::Key_Q, Qt::AltModifier);
            Release(Qt::Key_Alt);
            break;
        case 4:
            Press(Qt::Key_Alt);
            // A mouse click in the editor while Alt is held down.
            QTest::mouseClick(ui_->editor->viewport(), Qt::LeftButton);
            Release(Qt::Key_Alt);
            break;
        case 5:
            SendKey(ui_->editor, QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
            // The @ key carries its text, and that text must still reach the editor as a typed
            // character.
            SendKey(ui_->editor, QEvent::KeyPress, Qt::Key_At, Qt::GroupSwitchModifier, QStringLiteral("@"));
            SendKey(ui_->editor, QEvent::KeyRelease, Qt::Key_At, Qt::GroupSwitchModifier,
                    QStringLiteral("@"));
            SendKey(ui_->editor, QEvent::KeyRelease, Qt::Key_AltGr, Qt::GroupSwitchModifier);
            QCOMPARE(ui_->editor->toPlainText(), QStringLiteral("@")); // the character of the key is typed
            break;
        default:
            QFAIL("no such sequence");
        }
        // None of the sequences shows any tip, creates an overlay, or changes the category.
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        QVERIFY(!ui_->Tips().Overlay());
        QCOMPARE(ui_->ribbon->ActiveCategory(), 0);
    }

    void f10ShowsAndHidesTheTips() {
        Click(Qt::Key_F10);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::top);
        // A second F10 hides the tips it showed.
        Click(Qt::Key_F10);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        Click(Qt::Key_Alt);
        Click(Qt::Key_Alt); // Alt again hides them too
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        // F10 never reaches the editor, in either direction.
        QVERIFY(!ui_->editorKeys.keys.contains(Qt::Key_F10));
    }

    // The tab's tip opens the category, whose controls show theirs; Esc steps
    // back to the tabs (the category stays) and then to none. None of the
    // keys reaches the editor.
    void tabTipOpensItsCategoryAndEscStepsBack() {
        Click(Qt::Key_Alt);
        // B opens Beta and moves the tips down to its controls.
        Type(QStringLiteral("b"));
        QCOMPARE(ui_->ribbon->ActiveCategory(), 1);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::category);
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"AN", "N", "O", "AO", "K"}));
        Click(Qt::Key_Escape);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::top);
        // Esc leaves the category that B chose.
        QCOMPARE(ui_->ribbon->ActiveCategory(), 1);
        Click(Qt::Key_Escape);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        // Only the first Alt reached the editor; B and both Esc presses were kept by the ribbon.
        QCOMPARE(ui_->editorKeys.keys, (QList<int>{Qt::Key_Alt}));
        QVERIFY(ui_->runs.isEmpty());
    }

    // Where the labels' letters run out, two letters: the first shows the
    // tips it starts, the second runs the control.
    void twoLetterTipsRunOnTheirSecondLetter() {
        Click(Qt::Key_Alt);
        // B opens Beta; A, the first letter of AN and AO, shows only the tips that start with it.
        Type(QStringLiteral("ba"));
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"AN", "AO"}));
        // X starts no tip, so it changes nothing and does not end the tips.
        Type(QStringLiteral("x")); // no tip: ignored
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"AN", "AO"}));
        // O completes AO, the fourth Áno, which runs its action and ends the tips.
        Type(QStringLiteral("o"));
        QCOMPARE(ui_->runs.value(QStringLiteral("Áno 4")), 1);
        QCOMPARE(ui_->runs.size(), 1);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        // Back with the editor once the command ran.
        QTRY_VERIFY(ui_->editor->hasFocus());
    }

    void controlTipRunsItsCommand_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("command");
        QTest::newRow("large button") << "O"
                                      << "Otvoriť";
        QTest::newRow("small button") << "Z"
                                      << "Zatvoriť";
        // Z and O are taken by the two buttons before it, so B is the first free letter of
        // Zobraziť.
        QTest::newRow("check box, by the first free letter") << "B"
                                                             << "Zobraziť";
        // The launch action has no text, so its run is counted under the empty key.
        QTest::newRow("launch button, by its panel's name") << "R"
                                                            << "";
    }

    void controlTipRunsItsCommand() {
        QFETCH(QString, keys);
        QFETCH(QString, command);
        Click(Qt::Key_Alt);
        Type(QStringLiteral("a"));
        // Alfa's seven tips, panel by panel, as worked out above FillAlfa.
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"O", "Z", "B", "T", "D", "N", "R"}));
        Type(keys);
        QCOMPARE(ui_->runs.value(command), 1);
        // Only the chosen control's action ran.
        QCOMPARE(ui_->runs.size(), 1);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        QTRY_VERIFY(ui_->editor->hasFocus());
    }

    void checkBoxTipTurnsItOver() {
        // The first panel's check box is Zobraziť, the only check box in it.
        auto* box = ui_->ribbon->Category(0)->Panels().front()->findChild<QCheckBox*>();
        QVERIFY(box && !box->isChecked());
        Click(Qt::Key_Alt);
        // A opens Alfa and B turns the box over. The tips end after that, so the second round
        // needs Alt again.
        Type(QStringLiteral("ab"));
        QVERIFY(box->isChecked());
        Click(Qt::Key_Alt);
        Type(QStringLiteral("ab"));
        QVERIFY(!box->isChecked());
    }

    // A combo box's tip opens its list; the arrows and Enter choose, and the
    // keyboard goes back to the editor.
    void comboBoxTipOpensItsList() {
        Click(Qt::Key_Alt);
        // T, the letter taken from the label, opens the combo box's list.
        Type(QStringLiteral("at"));
        QComboBox* box = ui_->typeBox;
        // The list may show some time after the key, so the test polls for it.
        QTRY_VERIFY(box->view()->isVisible());
        Click(Qt::Key_Down);
        Click(Qt::Key_Return);
        // Down marks PDF, Return chooses it and closes the list.
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("PDF"));
        // Choosing an item ran the combo box's action, which has no text, once.
        QCOMPARE(ui_->runs.value(QString()), 1);
        // The offscreen platform makes the closed list the active window;
        // the window's keyboard is with the editor once it is active again.
        QTest::qWait(20);
        ui_->window.activateWindow();
        QTRY_VERIFY(ui_->editor->hasFocus());
    }

    void editBoxTipTakesTheKeyboard() {
        Click(Qt::Key_Alt);
        // D gives the edit box the keyboard with its whole text, 52, selected.
        Type(QStringLiteral("ad"));
        RibbonSpinEdit* edit = ui_->lengthEdit;
        QTRY_VERIFY(edit->hasFocus() || edit->findChild<QLineEdit*>()->hasFocus());
        QCOMPARE(edit->findChild<QLineEdit*>()->selectedText(), QStringLiteral("52"));
        // Typing 60 replaces the selected 52, and Return runs the edit box's action.
        Type(QStringLiteral("60"));
        Click(Qt::Key_Return);
        QCOMPARE(ui_->runs.value(QStringLiteral("Dĺžka")), 1);
        QTRY_VERIFY(ui_->editor->hasFocus());
    }

    // A split button's tip opens its menu with the first entry marked, for the
    // arrows and Enter to go on from.
    void splitButtonTipOpensItsMenu() {
        // The keys are sent from a timer, so they arrive whether or not opening the menu blocks
        // the call that opened it. The QPointer reads null if the menu is deleted.
        QPointer<QMenu> shown;
        QString marked;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Waits for a popup menu with an entry already marked. Down then moves from Nájsť...
            // to Prejsť..., and Return runs it.
            if (menu && menu->activeAction()) {
                shown = menu;
                marked = menu->activeAction()->text();
                Click(Qt::Key_Down);
                Click(Qt::Key_Return);
            }
        });
        poll.start(10);
        Click(Qt::Key_Alt);
        Type(QStringLiteral("an"));
        // The menu was seen with a marked entry and has closed again; only then is the timer
        // stopped.
        QTRY_VERIFY(shown && !shown->isVisible());
        poll.stop();
        QCOMPARE(shown.data(), ui_->findButton->menu());
        QCOMPARE(marked, QStringLiteral("Nájsť..."));
        QCOMPARE(ui_->runs.value(QStringLiteral("Prejsť...")), 1);
        // Only the menu entry ran, not the button's own action.
        QCOMPARE(ui_->runs.value(QStringLiteral("Nájsť")), 0);
    }

    void altWithALetterOpensThatTab() {
        Press(Qt::Key_Alt);
        // B pressed with Alt held opens Beta's tips straight away, skipping the top level.
        Click(Qt::Key_B, Qt::AltModifier);
        Release(Qt::Key_Alt);
        QCOMPARE(ui_->ribbon->ActiveCategory(), 1);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::category);
        Type(QStringLiteral("k"));
        QCOMPARE(ui_->runs.value(QStringLiteral("Koniec")), 1);
        // The B of Alt+B did not reach the editor.
        QVERIFY(!ui_->editorKeys.keys.contains(Qt::Key_B));
    }

    void clickOrLosingTheKeyboardHidesTheTips() {
        Click(Qt::Key_Alt);
        // A mouse click in the editor ends the tips.
        QTest::mouseClick(ui_->editor->viewport(), Qt::LeftButton);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        Click(Qt::Key_Alt);
        // The window is told it lost activation, as when the keyboard goes to another window.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&ui_->window, &deactivate);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        // A key that is no tip ends them too; one that would type is not typed.
        Click(Qt::Key_Alt);
        // Space has no tip; it ends the tips and is not typed into the editor.
        Click(Qt::Key_Space);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::none);
        QCOMPARE(ui_->editor->toPlainText(), QString());
    }

    void applicationMenuEntriesByTheirTips() {
        Click(Qt::Key_Alt);
        // H is the application button's tip and opens its menu.
        Type(QStringLiteral("h"));
        RibbonApplicationMenu* menu = ui_->ribbon->ApplicationMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::applicationMenu);
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"N", "U", "T", "1", "K"}));
        // While the menu is open, the overlay hangs in the menu instead of in the ribbon.
        QCOMPARE(ui_->Tips().Overlay()->parentWidget(), menu);
        Type(QStringLiteral("t"));
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::subMenu);
        QVERIFY(menu->IsSubMenuShown());
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"T", "N"}));
        // Esc closes only the sub-menu and goes back to the menu's own tips.
        Click(Qt::Key_Escape);
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::applicationMenu);
        QVERIFY(!menu->IsSubMenuShown());
        Type(QStringLiteral("t"));
        // In the sub-menu N means Náhľad, not the menu's own Nový.
        Type(QStringLiteral("n"));
        QVERIFY(!menu->isVisible());
        QCOMPARE(ui_->runs.value(QStringLiteral("Náhľad")), 1);
        QTRY_VERIFY(ui_->editor->hasFocus());

        Click(Qt::Key_Alt);
        Type(QStringLiteral("h"));
        // 1 runs the recent file's action.
        Type(QStringLiteral("1"));
        QCOMPARE(ui_->runs.value(QStringLiteral("posledný")), 1);
        Click(Qt::Key_Alt);
        Type(QStringLiteral("h"));
        // Esc closes the menu and goes back to the top level, not to none.
        Click(Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::top);
    }

    // Down marks the entries in turn, Right goes into the sub-menu, Enter runs.
    void applicationMenuByTheArrows_data() {
        // Keys are kept as ints, so a row can hold any list of them.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("command");
        // The first Down marks the first entry, Nový, so two Downs reach Uložiť.
        QTest::newRow("second entry") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "Uložiť";
        // Up with nothing marked goes round to the bottom button.
        QTest::newRow("up goes round to the bottom")
            << QList<int>{Qt::Key_Up, Qt::Key_Return} << "Koniec programu";
        // Three Downs mark Nový, Uložiť and Tlačiť; the separator takes no step.
        QTest::newRow("into the sub-menu") << QList<int>{Qt::Key_Down,  Qt::Key_Down, Qt::Key_Down,
                                                         Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
                                           << "Náhľad";
        // From Nový, which has no sub-menu, Right goes to the recent files at the side.
        QTest::newRow("into the recent files")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return} << "posledný";
        // Left leaves the side again, and Nový is still marked.
        QTest::newRow("back out of the side")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return} << "Nový";
    }

    void applicationMenuByTheArrows() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, command);
        Click(Qt::Key_Alt);
        Type(QStringLiteral("h"));
        RibbonApplicationMenu* menu = ui_->ribbon->ApplicationMenu();
        QVERIFY(menu->isVisible());
        for (const int key : keys) {
            // Each int is turned back into a key before it is sent.
            Click(Qt::Key(key));
        }
        // Every row ends by running a command, which closes the menu and counts exactly one run.
        QVERIFY(!menu->isVisible());
        QCOMPARE(ui_->runs.value(command), 1);
        QCOMPARE(ui_->runs.size(), 1);
    }

    // A panel collapsed in a narrow window has one tip; it drops the panel
    // down with the tips of its controls, and Esc puts it back.
    void collapsedPanelDropsDownByItsTip() {
        // At 170 pixels the second panel collapses. Layout does not happen at once, so the test
        // polls for the collapse.
        ui_->window.resize(170, 500);
        RibbonCategoryPage* page = ui_->ribbon->Category(0);
        QTRY_VERIFY(page->IsCollapsed(ui_->secondPanel));
        Click(Qt::Key_Alt);
        Type(QStringLiteral("a"));
        QString panelKeys;
        // Finds which tip belongs to the collapsed panel's button, whatever its place in the list.
        for (const QString& keys : ui_->Tips().ShownKeys()) {
            if (ui_->Tips().Element(keys) == page->CollapsedButton(ui_->secondPanel)) {
                panelKeys = keys;
            }
        }
        QCOMPARE(panelKeys, QStringLiteral("D"));
        Type(panelKeys);
        QVERIFY(page->IsPanelDroppedDown());
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::panel);
        // The dropped-down panel shows the same tips its controls have in the full layout.
        QCOMPARE(ui_->Tips().ShownKeys(), (QStringList{"T", "D", "N", "R"}));
        // The dropped panel lives in a window of its own, and the overlay follows it there.
        QVERIFY(ui_->Tips().Overlay()->window() != &ui_->window);
        Click(Qt::Key_Escape);
        QVERIFY(!page->IsPanelDroppedDown());
        // Esc folds the panel up and goes back to the category's tips.
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::category);
    }

    void minimisedRibbonDropsTheCategoryDown() {
        // With the ribbon minimised, a tab's tip drops its category down instead of showing it in
        // place.
        ui_->ribbon->SetMinimized(true);
        Click(Qt::Key_Alt);
        Type(QStringLiteral("b"));
        QVERIFY(ui_->ribbon->IsDropDownShown());
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::category);
        // The overlay lives in the drop-down popup.
        QCOMPARE(ui_->Tips().Overlay()->window(), QApplication::activePopupWidget());
        Type(QStringLiteral("k"));
        QCOMPARE(ui_->runs.value(QStringLiteral("Koniec")), 1);
        Click(Qt::Key_Alt);
        // A drops Alfa down in the same way; Esc then closes the drop-down and goes back to the
        // top level.
        Type(QStringLiteral("a"));
        QVERIFY(ui_->ribbon->IsDropDownShown());
        Click(Qt::Key_Escape);
        QVERIFY(!ui_->ribbon->IsDropDownShown());
        QCOMPARE(ui_->Tips().CurrentLevel(), Level::top);
    }

  private:
    // Rebuilt in init and destroyed in cleanup, so no state carries over from one test to the
    // next.
    std::unique_ptr<RibbonWindow> ui_;
};

QTEST_MAIN(TestRibbonKeyTips)
#include "tst_ribbon_key_tips.moc"
