// What the key tips of each level stand for: the elements they are drawn over,
// the names their keys come from and what their keys do.

#include "ribbon/ribbon_key_tips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include "ribbon/ribbon.h"
#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_panel.h"
#include "ribbon/ribbon_quick_access.h"

namespace zapis {

namespace {

// Only the first nine recent files get the digits 1 to 9 as their keys; entries after the ninth
// get no tip at all, because the loop below skips them rather than leaving their keys empty.
constexpr int kMaxNumberedEntries = 9;

// The title of a tooltip ("<b>Title</b><br>description", or plain text).
QString TooltipTitle(const QString& tooltip) {
    // Converting through a document fragment strips the markup. Any line or paragraph separator
    // characters left in the text become newlines, so the first line ends at whichever break comes
    // first.
    QString plain = QTextDocumentFragment::fromHtml(tooltip).toPlainText();
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'))
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // For example, a tooltip of a bold "Bold", a line break and "Makes text bold" gives "Bold". An
    // empty tooltip gives an empty title.
    return plain.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString ButtonName(const QToolButton& button) {
    const QString text = button.text().trimmed();
    // A button without text, such as one showing only an icon, takes its tooltip's title instead,
    // and that may be empty too.
    return text.isEmpty() ? TooltipTitle(button.toolTip()) : text;
}

// What an element of a panel is called: its label, the title of its tooltip,
// the label beside it in its group, or at least its panel's name.
QString ElementName(const RibbonElementInfo& element, const RibbonPanel& panel) {
    // The fallbacks run in order: the element's own label, the tooltip title, a Label in the same
    // group, and finally the panel name. The widget is dereferenced at the tooltip step, so
    // callers pass only elements whose widget is set, as AddPanelTargets does.
    if (!element.label.trimmed().isEmpty()) {
        return element.label;
    }
    if (QString title = TooltipTitle(element.widget->toolTip()); !title.isEmpty()) {
        return title;
    }
    for (const RibbonElementInfo& other : panel.Elements()) {
        // Every element recorded inside one BeginGroup row shares the row's order number. The
        // first Label with that number therefore names an unlabelled control beside it, such as a
        // combo box that follows a caption label.
        if (other.kind == RibbonElementKind::Label && other.order == element.order) {
            return other.label;
        }
    }
    // If nothing else names the control, every such control in the panel gets the panel's name.
    return panel.Name();
}

bool IsLarge(const QToolButton& button) {
    // MakeToolButton gives the text-under-icon style only to large buttons, so this style is what
    // marks a button as large.
    return button.toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
}

// A menu opened from the keyboard has its first entry marked, so that the
// arrows and Enter go on from there. The menu runs its own loop: it opens once
// the key that asked for it is done with.
void OpenMenuFromKeyboard(QToolButton* button) {
    QMenu* menu = button->menu();
    if (!menu) {
        return;
    }
    // The connection is single-shot, so a later opening of the same menu by the mouse does not
    // mark its first entry.
    QObject::connect(
        menu, &QMenu::aboutToShow, menu,
        [menu] {
            // The marking waits one turn of the event loop after aboutToShow, so that it runs once
            // the menu is up. It skips separators and hidden or disabled actions, and if no action
            // qualifies, none is marked.
            QTimer::singleShot(0, menu, [menu] {
                for (QAction* action : menu->actions()) {
                    if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
                        menu->setActiveAction(action);
                        return;
                    }
                }
            });
        },
        Qt::SingleShotConnection);
    // The menu is shown from the event loop rather than here, so the handling of the key that
    // chose the tip finishes before the menu's own loop starts.
    QTimer::singleShot(0, button, [button] { button->showMenu(); });
}

// A combo box takes the keyboard: a list opens, a box with an edit has its
// text selected for typing over.
void TakeKeyboard(QComboBox* combo) {
    // Shortcut focus reason is used, as for a mnemonic, rather than a click or Tab.
    combo->setFocus(Qt::ShortcutFocusReason);
    if (combo->isEditable()) {
        // Selecting all the text means the first typed character replaces the current value.
        combo->lineEdit()->selectAll();
    } else {
        combo->showPopup();
    }
}

} // namespace

// Hide runs before the action, so the overlay, the targets and the typed keys are gone first.
// Press copies the function before calling it because Hide clears targets_, which holds this
// wrapper.
std::function<void()> RibbonKeyTips::Finally(std::function<void()> run) {
    return [this, run = std::move(run)] {
        Hide();
        run();
    };
}

// A control of a drop-down (the minimised ribbon's, a collapsed panel's) is
// done with once clicked, as under the mouse: the drop-down closes.
std::function<void()> RibbonKeyTips::Clicks(QAbstractButton* button) {
    // The button is clicked first, then the ribbon's drop-down is closed, in the same order as a
    // mouse click on it.
    return Finally([this, button] {
        button->click();
        ribbon_.CloseDropDown();
    });
}

// stepping_ is set while open runs, so that windows hidden during the opening are not taken by the
// event filter as the tips' drop-down closing by itself. The new level is shown only after open,
// so its controls already exist.
std::function<void()> RibbonKeyTips::ShowsLevel(Level level, std::function<void()> open) {
    return [this, level, open = std::move(open)] {
        stepping_ = true;
        open();
        stepping_ = false;
        Show(level);
    };
}

// At the panel level dropped_ may have become null because the panel was destroyed, and then no
// tips are shown. Level::none also gives an empty list.
std::vector<RibbonKeyTips::Target> RibbonKeyTips::TargetsOf(Level level) {
    switch (level) {
    case Level::top:
        return TopTargets();
    case Level::category:
        return CategoryTargets();
    case Level::panel: {
        std::vector<Target> targets;
        if (dropped_) {
            AddPanelTargets(*dropped_, targets);
        }
        return targets;
    }
    case Level::applicationMenu:
        return ApplicationMenuTargets();
    case Level::subMenu:
        return SubMenuTargets();
    case Level::none:
        break;
    }
    return {};
}

// The tabs come first: their letters are the ones Alt with a letter reaches.
std::vector<RibbonKeyTips::Target> RibbonKeyTips::TopTargets() {
    // Every tab shares the one tab bar widget, and its area is set to that tab's rectangle so each
    // tip sits under its own tab. Tabs are added first, in tab order.
    std::vector<Target> targets;
    QTabBar* tabs = ribbon_.Tabs();
    for (int position = 0; position < tabs->count(); ++position) {
        targets.push_back(
            {tabs,
             tabs->tabText(position),
             {},
             KeyTipPlace::bottom,
             tabs->tabRect(position),
             ShowsLevel(Level::category, [this, position] { ribbon_.OpenCategory(position); })});
    }
    // An empty area means the tip is placed against the whole button.
    QToolButton* appButton = ribbon_.ApplicationButton();
    targets.push_back({appButton,
                       ButtonName(*appButton),
                       {},
                       KeyTipPlace::center,
                       {},
                       ShowsLevel(Level::applicationMenu,
                                  [this, appButton] { ribbon_.ApplicationMenu()->PopupBelow(appButton); })});
    // Hidden buttons beside the tabs are skipped.
    for (QToolButton* button : ribbon_.TabElements()) {
        if (button->isHidden()) {
            continue;
        }
        // A button whose whole face opens a menu is opened with its first entry marked. Any other
        // button is clicked.
        const bool menuOnly = button->menu() && button->popupMode() == QToolButton::InstantPopup;
        targets.push_back(
            {button, ButtonName(*button), {}, KeyTipPlace::bottom, {}, Finally([button, menuOnly] {
                 menuOnly ? OpenMenuFromKeyboard(button) : button->click();
             })});
    }
    // Quick-access items that are not shown get no tip. Their keys come from the item's own label,
    // not from the button.
    for (const QuickAccessItem& item : ribbon_.QuickAccess()->Items()) {
        if (item.shown) {
            QToolButton* button = item.button;
            targets.push_back(
                {button, item.label, {}, KeyTipPlace::bottom, {}, Finally([button] { button->click(); })});
        }
    }
    return targets;
}

// A collapsed panel has one tip, which drops the panel down with the tips of
// its controls.
std::vector<RibbonKeyTips::Target> RibbonKeyTips::CategoryTargets() {
    std::vector<Target> targets;
    // With no page for the active category there are no tips at this level.
    RibbonCategoryPage* category = ribbon_.Category(ribbon_.ActiveCategory());
    if (!category) {
        return targets;
    }
    // An expanded panel adds one target per control. A collapsed panel adds a single target on its
    // collapsed button.
    for (const RibbonPanel* panel : category->Panels()) {
        if (!category->IsCollapsed(panel)) {
            AddPanelTargets(*panel, targets);
            continue;
        }
        targets.push_back({category->CollapsedButton(panel),
                           panel->Name(),
                           {},
                           KeyTipPlace::bottom,
                           {},
                           ShowsLevel(Level::panel, [this, category, panel] {
                               // dropped_ is set before the panel drops down, because
                               // Show(Level::panel) builds its targets from dropped_.
                               dropped_ = panel;
                               category->DropDownPanel(panel);
                           })});
    }
    return targets;
}

void RibbonKeyTips::AddPanelTargets(const RibbonPanel& panel, std::vector<Target>& targets) {
    for (const RibbonElementInfo& element : panel.Elements()) {
        // Elements without a widget, or hidden ones, are skipped. So is any target left with no
        // action, such as a label, a separator, a progress bar, or a widget of an unexpected
        // class.
        if (element.widget && !element.widget->isHidden()) {
            Target target = ElementTarget(element, panel);
            if (target.run) {
                targets.push_back(std::move(target));
            }
        }
    }
}

RibbonKeyTips::Target RibbonKeyTips::ElementTarget(const RibbonElementInfo& element,
                                                   const RibbonPanel& panel) {
    // The defaults are small-control placement and no action. A kind with no case below, or a
    // widget that fails its cast, keeps the empty action and is dropped by AddPanelTargets.
    Target target{element.widget, ElementName(element, panel), {}, KeyTipPlace::smallControl, {}, {}};
    auto* button = qobject_cast<QToolButton*>(element.widget);
    switch (element.kind) {
    case RibbonElementKind::Button:
    case RibbonElementKind::LargeButton:
    case RibbonElementKind::LaunchButton:
        if (button) {
            // A launcher's tip goes in its centre, a large button's goes below it, and any other
            // goes beside it as for a small control.
            target.place = element.kind == RibbonElementKind::LaunchButton ? KeyTipPlace::center
                           : IsLarge(*button)                              ? KeyTipPlace::bottom
                                                                           : KeyTipPlace::smallControl;
            target.run = Clicks(button);
        }
        break;
    case RibbonElementKind::SplitButton:
        if (button) {
            target.place = IsLarge(*button) ? KeyTipPlace::bottom : KeyTipPlace::smallControl;
            // For a split button the tip opens the menu part rather than clicking the main part.
            target.run = Finally([button] { OpenMenuFromKeyboard(button); });
        }
        break;
    case RibbonElementKind::CheckBox:
        if (auto* box = qobject_cast<QAbstractButton*>(element.widget)) {
            // The click toggles the check box and then closes any drop-down, the same as a mouse
            // click.
            target.run = Clicks(box);
        }
        break;
    case RibbonElementKind::ComboBox:
    case RibbonElementKind::FontComboBox:
        if (auto* combo = qobject_cast<QComboBox*>(element.widget)) {
            target.run = Finally([combo] { TakeKeyboard(combo); });
        }
        break;
    case RibbonElementKind::EditBox:
        // An edit box is recorded as a spin box. It takes focus and has its whole text selected,
        // ready to be typed over.
        if (auto* edit = qobject_cast<QAbstractSpinBox*>(element.widget)) {
            target.run = Finally([edit] {
                edit->setFocus(Qt::ShortcutFocusReason);
                edit->selectAll();
            });
        }
        break;
    default:
        break; // labels, separators and the progress bar have no tip
    }
    return target;
}

std::vector<RibbonKeyTips::Target> RibbonKeyTips::ApplicationMenuTargets() {
    std::vector<Target> targets;
    RibbonApplicationMenu* menu = ribbon_.ApplicationMenu();
    // If a widget is not a tool button, its tip only hides the tips and does nothing else.
    const auto entry = [this](QWidget* widget, const QString& label, const QString& keys) {
        auto* button = qobject_cast<QToolButton*>(widget);
        return Target{widget, label, keys, KeyTipPlace::menuEntry, {}, Finally([button] {
                          if (button) {
                              button->click();
                          }
                      })};
    };
    // Of the main items, only Button and MenuButton kinds get tips.
    for (const RibbonElementInfo& item : menu->Items()) {
        if (item.kind == RibbonElementKind::Button) {
            targets.push_back(entry(item.widget, item.label, {}));
        } else if (item.kind == RibbonElementKind::MenuButton) {
            targets.push_back(
                {item.widget, item.label, {}, KeyTipPlace::menuEntry, {}, ShowsLevel(Level::subMenu, [menu] {
                     menu->ShowSubMenu();
                 })});
        }
    }
    // The recent files by their numbers, as their entries show them.
    int number = 0;
    for (const RibbonElementInfo& item : menu->RecentItems()) {
        // number counts every recent item, including skipped ones, so the tenth and later items
        // never get a tip.
        if (++number <= kMaxNumberedEntries) {
            targets.push_back(entry(item.widget, item.label, QString::number(number)));
        }
    }
    for (const RibbonElementInfo& item : menu->BottomItems()) {
        targets.push_back(entry(item.widget, item.label, {}));
    }
    return targets;
}

std::vector<RibbonKeyTips::Target> RibbonKeyTips::SubMenuTargets() {
    std::vector<Target> targets;
    // Only sub-menu items of the Button kind whose widget is a tool button get tips.
    for (const RibbonElementInfo& item : ribbon_.ApplicationMenu()->SubItems()) {
        if (auto* button = qobject_cast<QToolButton*>(item.widget);
            button && item.kind == RibbonElementKind::Button) {
            targets.push_back(
                {button, item.label, {}, KeyTipPlace::menuEntry, {}, Finally([button] { button->click(); })});
        }
    }
    return targets;
}

} // namespace zapis
