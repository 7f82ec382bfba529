// The ribbon as the user meets it in a shown window: minimising and the
// drop-down, the keyboard left with the editor, panels collapsing in a narrow
// window, hover marks after popups, and readable colours in every look.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <QToolButton>
#include <cmath>

#include "frame/looks.h"
#include "frame_test_support.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_panel.h"
#include "support/frame_parts.h"
#include "support/private_x_server.h"

using namespace zapis;
using namespace zapis::testing;

namespace {

// WCAG contrast ratio of two opaque colours.
double Luminance(const QColor& colour) {
    // Linearises one colour channel given as 0..1: small values scale down linearly, the rest
    // follow the power curve. For example, 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weighted sum of the linear channels gives 0 for black and 1 for white, with green
    // counting most.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Taking the max and min makes the ratio independent of argument order, and the result always lies
// between 1 and 21. White on black gives (1 + 0.05) / (0 + 0.05) = 21, and any colour on itself
// gives 1.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Only the xcb platform counts as a real server; the focus, activation and popup tests skip on any
// other platform, such as offscreen.
bool OnARealServer() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The drop-down of the minimised ribbon and any open menu show up here while they are open;
// otherwise this is null.
QWidget* PopupWindow() {
    return QApplication::activePopupWidget();
}

} // namespace

// Each test function, and each of its rows, gets a fresh frame that init has resized, shown and
// activated; cleanup closes any popup still open and destroys the frame. ribbon_ points into that
// frame and is set again by init.
class TestRibbonBehaviour : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The frame is resized before it is shown. The test then waits for exposure and activation,
    // because the focus and popup checks only work on the active window.
    void init() {
        frame_ = testing::MakeFrame();
        QVERIFY(frame_);
        ribbon_ = frame_->RibbonBar();
        frame_->resize(1200, 700);
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    }

    // A popup left open by a check that failed before the test's own close is closed here, before
    // the frame it belongs to is destroyed.
    void cleanup() {
        if (QWidget* popup = PopupWindow()) {
            popup->close();
        }
        frame_.reset();
    }

    // ---- minimising ----------------------------------------------------

    void doubleClickOnATabTogglesMinimised() {
        if (!OnARealServer()) {
            QSKIP("needs an X server (Xvnc)");
        }
        // The tab centre is mapped into frame coordinates because the double click is sent to the
        // window handle, not to the tab bar.
        auto* tabs = ribbon_->findChild<QTabBar*>(QStringLiteral("RibbonTabs"));
        QVERIFY(tabs);
        QWindow* window = frame_->windowHandle();
        const QPoint tab = tabs->mapTo(frame_.get(), tabs->tabRect(1).center());
        // A slow machine (sanitizers, a loaded CI) still makes a double click of
        // the click and the press on the drop-down below.
        const int interval = QApplication::doubleClickInterval();
        // The scope guard puts the old interval back even when a QVERIFY returns early, so later
        // tests keep the system interval.
        QApplication::setDoubleClickInterval(1500);
        const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });

        // This single double click must minimise the ribbon without opening the drop-down.
        QTest::mouseDClick(window, Qt::LeftButton, {}, tab);
        QTRY_VERIFY(ribbon_->IsMinimized());
        // The double click only minimises: no drop-down opens with it.
        QTest::qWait(50);
        QVERIFY(!ribbon_->IsDropDownShown());
        QCOMPARE(tabs->mapTo(frame_.get(), tabs->tabRect(1).center()), tab); // the tabs stay in place
        // Waiting longer than the double-click interval keeps the next click from pairing with
        // this double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);

        // The first click opens the drop-down, which then has the mouse: the
        // second click of the double click lands there.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QTRY_VERIFY(ribbon_->IsDropDownShown());
        QWidget* dropDown = PopupWindow();
        QVERIFY(dropDown);
        // The press goes to the drop-down's own window, at the spot over the tab mapped through
        // global coordinates. This acts as the second click, which restores the ribbon with tab 1
        // active and the drop-down closed.
        QTest::mousePress(dropDown->windowHandle(), Qt::LeftButton, {},
                          dropDown->mapFromGlobal(tabs->mapToGlobal(tabs->tabRect(1).center())));
        QTRY_VERIFY(!ribbon_->IsMinimized());
        QVERIFY(!ribbon_->IsDropDownShown());
        QCOMPARE(ribbon_->ActiveCategory(), 1);
    }

    void dropDownOfTheMinimisedRibbonSitsUnderTheTabs() {
        if (!OnARealServer()) {
            QSKIP("needs an X server (Xvnc)");
        }
        auto* tabs = ribbon_->findChild<QTabBar*>(QStringLiteral("RibbonTabs"));
        ribbon_->SetMinimized(true); // and clicked at once, before any other event
        QTest::mouseClick(frame_->windowHandle(), Qt::LeftButton, {},
                          tabs->mapTo(frame_.get(), tabs->tabRect(2).center()));
        QTRY_VERIFY(ribbon_->IsDropDownShown());
        QWidget* dropDown = PopupWindow();
        QVERIFY(dropDown);
        // The bottom edge of the tab bar in global coordinates; the drop-down's top may differ
        // from it by at most 2 px.
        const int tabsBottom = tabs->mapToGlobal(QPoint(0, tabs->height())).y();
        QVERIFY2(qAbs(dropDown->geometry().top() - tabsBottom) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(dropDown->geometry().top()).arg(tabsBottom)));
        QCOMPARE(ribbon_->ActiveCategory(), 2);
        // Closing the drop-down here leaves nothing for cleanup to close.
        ribbon_->CloseDropDown();
    }

    // ---- the keyboard stays with the editor ----------------------------

    void buttonsAndCheckBoxesTakeNoFocus() {
        // Every QAbstractButton in the ribbon, check boxes included, must refuse focus. A failure
        // names the offending button by its object name and text.
        for (QAbstractButton* button : ribbon_->findChildren<QAbstractButton*>()) {
            QVERIFY2(button->focusPolicy() == Qt::NoFocus,
                     qPrintable(button->objectName() + QLatin1Char(' ') + button->text()));
        }
    }

    void clickOnACheckBoxLeavesTheKeyboardWithTheEditor() {
        if (!OnARealServer()) {
            QSKIP("needs an X server (Xvnc)");
        }
        auto* timed = ribbon_->FindElement<QCheckBox>(cmd::TimedWriting);
        QVERIFY(timed);
        frame_->setFocus(); // the keyboard nowhere in particular, as after a dialog
        QTest::mouseClick(timed, Qt::LeftButton);
        // The cast gives both sides of QTRY_COMPARE the same pointer type.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame_->Editor()));
    }

    void closedComboListGivesTheKeyboardBack() {
        if (!OnARealServer()) {
            QSKIP("needs an X server (Xvnc)");
        }
        QComboBox* combo = TimeCombo(*frame_);
        frame_->Editor()->setFocus();
        QTest::mouseClick(combo, Qt::LeftButton);
        QTRY_VERIFY(combo->view()->isVisible());
        // hidePopup closes the list without choosing an item; the keyboard must still go back to
        // the editor.
        combo->hidePopup();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame_->Editor()));
    }

    void enterInTheLineLengthGivesTheKeyboardBack() {
        if (!OnARealServer()) {
            QSKIP("needs an X server (Xvnc)");
        }
        frame_->Commands().Bind(cmd::LineLengthChars, [] {}); // the view's command, absent here
        frame_->ActivateCategory(rcResult);
        auto* edit = ribbon_->FindElement<QSpinBox>(cmd::LineLengthChars);
        QVERIFY(edit);
        // The wait lets the category switch and its layout settle before the click.
        QTest::qWait(50);
        // The click lands on the spin box's inner line edit, yet it is the spin box itself that
        // must report focus.
        QTest::mouseClick(edit->findChild<QLineEdit*>(), Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame_->Editor()));
    }

    void closedMenuGivesTheKeyboardBack() {
        if (!OnARealServer()) {
            QSKIP("needs an X server (Xvnc)");
        }
        auto* style = ribbon_->findChild<QToolButton*>(QStringLiteral("RibbonStyleButton"));
        QVERIFY(style && style->menu());
        frame_->setFocus();
        // The menu is opened directly, under the button's bottom-left corner, rather than by
        // clicking the button.
        style->menu()->popup(style->mapToGlobal(QPoint(0, style->height())));
        QTRY_VERIFY(style->menu()->isVisible());
        style->menu()->hide();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame_->Editor()));
    }

    // ---- hover after a popup -------------------------------------------

    void noHoverLeftAfterAMenuCloses() {
        if (!OnARealServer()) {
            QSKIP("needs an X server (Xvnc)");
        }
        auto* style = ribbon_->findChild<QToolButton*>(QStringLiteral("RibbonStyleButton"));
        auto* help = ribbon_->findChild<QToolButton*>(QStringLiteral("RibbonHelpButton"));
        QVERIFY(style && help);
        // The cursor is moved well below the ribbon, so no button is really under it.
        QCursor::setPos(frame_->mapToGlobal(QPoint(600, 500)));
        // Marked hovered when the menu took the mouse, and never told it left.
        help->setAttribute(Qt::WA_UnderMouse, true);
        style->menu()->popup(style->mapToGlobal(QPoint(0, style->height())));
        QTRY_VERIFY(style->menu()->isVisible());
        style->menu()->hide();
        // The check is retried until closing the menu has cleared the stale hover mark.
        QTRY_VERIFY(!help->underMouse());
    }

    void checkedLookStandsOutInTheStyleMenu() {
        // With the black look chosen, its menu entry must be the checked one.
        frame_->OnApplicationLook(cmd::LookBlack);
        auto* style = ribbon_->findChild<QToolButton*>(QStringLiteral("RibbonStyleButton"));
        QMenu* menu = style->menu();
        menu->popup(style->mapToGlobal(QPoint(0, style->height())));
        QTRY_VERIFY(menu->isVisible());
        // Each action's data holds its look command id. Every non-separator entry must be bold
        // exactly when it is checked.
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            QCOMPARE(action->font().bold(), action->isChecked());
            if (action->data().toInt() == cmd::LookBlack) {
                QVERIFY(action->isChecked());
            }
        }
        menu->hide();
    }

    // ---- narrow windows ------------------------------------------------

    // Every element of every category can be reached at 640 px: on the ribbon
    // whole, or in the drop-down of its collapsed panel.
    void everyElementReachableAt640_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("element");
        // The data function runs before init, so it builds its own frame to read the ribbon's
        // layout and releases it again before the rows run.
        frame_ = testing::MakeFrame(); // the rows come from the ribbon itself
        int count = 0;
        Ribbon* ribbon = frame_->RibbonBar();
        for (int category = 0; category < ribbon->CategoryCount(); ++category) {
            const auto& panels = ribbon->Category(category)->Panels();
            for (int panel = 0; panel < int(panels.size()); ++panel) {
                const auto& elements = panels[std::size_t(panel)]->Elements();
                for (int element = 0; element < int(elements.size()); ++element) {
                    const RibbonElementInfo& info = elements[std::size_t(element)];
                    const QString name =
                        QStringLiteral("%1 / %2 / %3 %4")
                            .arg(ribbon->Category(category)->Name(), panels[std::size_t(panel)]->Name(),
                                 RibbonElementKindName(info.kind))
                            .arg(info.id ? QString::number(info.id) : info.label);
                    QTest::newRow(qPrintable(name)) << category << panel << element;
                    ++count;
                }
            }
        }
        // The total pins the element count of the whole ribbon, so adding or removing an element
        // means updating this number.
        QCOMPARE(count, 45);
        frame_.reset();
    }

    void everyElementReachableAt640() {
        QFETCH(int, category);
        QFETCH(int, panel);
        QFETCH(int, element);
        frame_->resize(640, 480);
        // The width is polled because the resize can reach the window later than the call returns.
        QTRY_COMPARE(frame_->width(), 640);
        ribbon_->SetActiveCategory(category);
        RibbonCategoryPage* page = ribbon_->Category(category);
        RibbonPanel* owner = page->Panels()[std::size_t(panel)];
        QWidget* widget = owner->Elements()[std::size_t(element)].widget;
        QTRY_VERIFY(page->isVisible());
        // Processing events lets the page lay out and collapse its panels for the new width before
        // IsCollapsed is asked.
        QCoreApplication::processEvents();

        // A panel shown whole must have the element inside the ribbon's rectangle. A collapsed
        // panel must instead show a button inside the ribbon, and clicking that button drops the
        // panel into a popup that contains the element and lies on the screen. Closing the popup
        // hides the panel again and shows the button.
        if (!page->IsCollapsed(owner)) {
            QVERIFY(widget->isVisible());
            const QRect inRibbon(widget->mapTo(ribbon_, QPoint(0, 0)), widget->size());
            QVERIFY2(ribbon_->rect().contains(inRibbon), qPrintable(owner->Name()));
            return;
        }
        QToolButton* button = page->CollapsedButton(owner);
        QVERIFY(button && button->isVisible());
        const QRect buttonInRibbon(button->mapTo(ribbon_, QPoint(0, 0)), button->size());
        QVERIFY2(ribbon_->rect().contains(buttonInRibbon), qPrintable(owner->Name()));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(page->IsPanelDroppedDown());
        QVERIFY(widget->isVisible());
        QWidget* popup = widget->window();
        QVERIFY(popup->windowType() == Qt::Popup);
        const QRect inPopup(widget->mapTo(popup, QPoint(0, 0)), widget->size());
        QVERIFY(popup->rect().contains(inPopup));
        QVERIFY(popup->screen()->geometry().contains(popup->geometry()));
        page->ClosePanelDropDown();
        QVERIFY(!owner->isVisible());
        QVERIFY(button->isVisible());
    }

    void commandFromADroppedPanelClosesIt() {
        frame_->resize(640, 480);
        QTRY_COMPARE(frame_->width(), 640);
        // CategoryPosition turns the editor category into its tab index, which may differ from the
        // enum value.
        ribbon_->SetActiveCategory(frame_->CategoryPosition(rcEditor));
        RibbonCategoryPage* page = ribbon_->Category(frame_->CategoryPosition(rcEditor));
        // At 640 px the editor category must have at least one collapsed panel, or the drop-down
        // below could not be tested.
        QVERIFY(page->CollapsedCount() > 0);
        RibbonPanel* last = page->Panels().back();
        page->DropDownPanel(last);
        QTRY_VERIFY(page->IsPanelDroppedDown());
        // The command goes through the router, not a click, and still must close the dropped
        // panel.
        frame_->Commands().Execute(cmd::ShowEtalonText);
        QTRY_VERIFY(!page->IsPanelDroppedDown());
    }

    void wideWindowCollapsesNothing() {
        frame_->resize(1600, 700);
        QTRY_COMPARE(frame_->width(), 1600);
        for (int category = 0; category < ribbon_->CategoryCount(); ++category) {
            // Each category is activated in turn and events are processed, so its layout at 1600
            // px is done before its collapsed count is read.
            ribbon_->SetActiveCategory(category);
            QCoreApplication::processEvents();
            QCOMPARE(ribbon_->Category(category)->CollapsedCount(), 0);
        }
    }

    // ---- colours ------------------------------------------------------

    void textIsReadableInEveryLookAndState_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        const std::pair<int, const char*> looks[] = {{cmd::LookStandard, "Štandard"},
                                                     {cmd::LookBlue, "Modrá"},
                                                     {cmd::LookBlack, "Čierna"},
                                                     {cmd::LookAqua, "Akvamarínová"},
                                                     {cmd::LookSilver, "Strieborná"}};
        for (const auto& [id, name] : looks) {
            const Look look = MakeLook(id, cmd::LookBlue);
            const RibbonColors& r = look.ribbon;
            const QPalette& p = look.palette;
            // darker(108) divides the colour's value by 1.08, so a hover top of value 216 gives a
            // pressed bottom of value 200.
            const QColor pressedBottom = r.hoverTop.darker(108);
            // There are twenty text-on-background pairs for each look, one per ribbon or palette
            // state, giving 100 rows over the five looks.
            const struct {
                const char* state;
                QColor text;
                QColor background;
            } pairs[] = {
                {"normal: control on panel top", r.text, r.panelTop},
                {"normal: control on panel bottom", r.text, r.panelBottom},
                {"normal: panel caption", r.captionText, r.captionBack},
                {"normal: tab on bar top", r.tabText, r.barTop},
                {"normal: tab on bar bottom", r.tabText, r.barBottom},
                {"normal: window text", p.color(QPalette::Active, QPalette::WindowText),
                 p.color(QPalette::Active, QPalette::Window)},
                {"normal: button text", p.color(QPalette::Active, QPalette::ButtonText),
                 p.color(QPalette::Active, QPalette::Button)},
                {"normal: menu text", p.color(QPalette::Active, QPalette::Text),
                 p.color(QPalette::Active, QPalette::Base)},
                {"hover: control top", r.hoverText, r.hoverTop},
                {"hover: control bottom", r.hoverText, r.hoverBottom},
                {"hover: tab", r.tabText, r.tabHover},
                {"hover: menu item", p.color(QPalette::Active, QPalette::HighlightedText),
                 p.color(QPalette::Active, QPalette::Highlight)},
                {"pressed: control top", r.hoverText, r.hoverBottom},
                {"pressed: control bottom", r.hoverText, pressedBottom},
                {"checked: control", r.hoverText, pressedBottom},
                {"checked: active tab", r.activeTabText, r.pageTop},
                {"disabled: control on panel top", r.disabledText, r.panelTop},
                {"disabled: control on panel bottom", r.disabledText, r.panelBottom},
                {"disabled: window text", p.color(QPalette::Disabled, QPalette::WindowText),
                 p.color(QPalette::Disabled, QPalette::Window)},
                {"disabled: button text", p.color(QPalette::Disabled, QPalette::ButtonText),
                 p.color(QPalette::Disabled, QPalette::Button)},
            };
            for (const auto& pair : pairs) {
                // Rows are named "look, state", so a failure points straight at the colour pair to
                // change.
                QTest::addRow("%s, %s", name, pair.state) << id << pair.text << pair.background;
            }
        }
    }

    void textIsReadableInEveryLookAndState() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const double ratio = Contrast(text, background);
        // 4.5 is the smallest accepted ratio. The message gives both colours as hex names and the
        // ratio to two decimals.
        QVERIFY2(
            ratio >= 4.5,
            qPrintable(
                QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(ratio, 0, 'f', 2)));
    }

  private:
    std::unique_ptr<testing::TestFrame> frame_;
    // A non-owning pointer into frame_, valid only while frame_ lives.
    Ribbon* ribbon_ = nullptr;
    testing::IsolatedSettings settings_;
};

// Focus, activation and popups need a real X server: a private one when it
// can be started; on the offscreen platform the tests that need it skip.
int main(int argc, char** argv) {
    // The server is started before QApplication exists, so the application can use it when it
    // picks its platform. Declaring it first also means it is destroyed after the application.
    zapis::testing::PrivateXServer server;
    server.StartAndUse();
    QApplication app(argc, argv);
    TestRibbonBehaviour test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ribbon_behaviour.moc"
