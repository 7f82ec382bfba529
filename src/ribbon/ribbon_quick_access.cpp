/*
 * Builds the quick-access row: small tool buttons, then a customise button at the right end whose
 * drop-down menu starts with a bold, disabled heading and a separator. AddItem adds each item
 * twice, as a button placed before the customise button and as a checkable menu entry. SetShown
 * keeps the stored flag, the button's visibility and the entry's check mark in step. Closing the
 * menu or clicking a button calls Ribbon::ReleaseKeyboard.
 */
#include "ribbon/ribbon_quick_access.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "ribbon/ribbon.h"
#include "ribbon/svg_icon.h"

namespace zapis {

RibbonQuickAccess::RibbonQuickAccess(QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), menu_(new QMenu(this)),
      customize_(new QToolButton(this)) {
    setObjectName(QStringLiteral("RibbonQuickAccess"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(1);
    // A heading of its own: a menu section's text is cut to the width of the
    // menu's items.
    auto* heading = new QLabel(QStringLiteral("Panel s nástrojmi Rýchly prístup"), menu_);
    heading->setObjectName(QStringLiteral("RibbonMenuHeading"));
    heading->setContentsMargins(6, 3, 6, 3);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* headingAction = new QWidgetAction(menu_);
    headingAction->setDefaultWidget(heading);
    // Disabled so that the heading cannot be chosen like an entry.
    headingAction->setEnabled(false);
    menu_->addAction(headingAction);
    menu_->addSeparator();
    customize_->setObjectName(QStringLiteral("RibbonQuickAccessMenu"));
    customize_->setIcon(SvgIcon(QStringLiteral(":/icons/quick_access_menu.svg")));
    customize_->setIconSize(QSize(10, 16));
    customize_->setAutoRaise(true);
    customize_->setFocusPolicy(Qt::NoFocus);
    customize_->setPopupMode(QToolButton::InstantPopup);
    customize_->setMenu(menu_);
    // With the drop-down arrow hidden, only the icon shows.
    customize_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    layout_->addWidget(customize_);
    connect(menu_, &QMenu::aboutToHide, this, [this] { Ribbon::ReleaseKeyboard(this); });
}

void RibbonQuickAccess::AddItem(QAction* action, const QString& label, bool shown) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(shown);
    // Inserting at count() - 1 keeps the customise button last. For example, with two items
    // already added, count() is 3 and the new button goes to index 2.
    layout_->insertWidget(layout_->count() - 1, button);
    connect(button, &QToolButton::clicked, this, [this] { Ribbon::ReleaseKeyboard(this); });

    const int id = action->data().toInt();
    QAction* toggle = menu_->addAction(label);
    toggle->setCheckable(true);
    toggle->setChecked(shown);
    // The entry passes its new check state, so unchecking it hides the button.
    connect(toggle, &QAction::triggered, this, [this, id](bool checked) { SetShown(id, checked); });
    items_.push_back({id, label, shown, button, toggle});
}

// The loop does not stop at the first match: every item sharing `id` is shown or hidden together.
void RibbonQuickAccess::SetShown(int id, bool shown) {
    for (auto& item : items_) {
        if (item.id == id) {
            item.shown = shown;
            item.button->setVisible(shown);
            item.toggle->setChecked(shown);
        }
    }
}

} // namespace zapis
