// The application menu from the keyboard: the arrows move a mark over its
// entries, drawn as the mouse's hover is, and Enter runs the marked entry.
// Up and Down go through the left column and the bottom buttons, or through
// the right side once the mark is there; Right goes from an entry into the
// sub-menu (or the recent files) and between the bottom buttons, Left back.

#include "ribbon/ribbon_application_menu.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace zapis {

namespace {

constexpr char kMarkProperty[] = "keyboardMark";

std::vector<QToolButton*> Buttons(const std::vector<RibbonElementInfo>& items) {
    std::vector<QToolButton*> buttons;
    for (const RibbonElementInfo& item : items) {
        auto* button = qobject_cast<QToolButton*>(item.widget);
        if (button && button->isEnabled() &&
            (item.kind == RibbonElementKind::Button || item.kind == RibbonElementKind::MenuButton)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

bool Holds(const std::vector<QToolButton*>& entries, const QToolButton* entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// The entry `step` places after `from` in `entries`, round the end; the first
// (or, going up, the last) when `from` is not among them.
QToolButton* Step(const std::vector<QToolButton*>& entries, const QToolButton* from, int step) {
    if (entries.empty()) {
        return nullptr;
    }
    const auto count = static_cast<int>(entries.size());
    const auto found = std::find(entries.begin(), entries.end(), from);
    if (found == entries.end()) {
        return step > 0 ? entries.front() : entries.back();
    }
    const int index = static_cast<int>(found - entries.begin());
    return entries[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

void Repolish(QToolButton* button) {
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

} // namespace

std::vector<QToolButton*> RibbonApplicationMenu::LeftEntries() const {
    return Buttons(items_);
}

std::vector<QToolButton*> RibbonApplicationMenu::SideEntries() const {
    return Buttons(IsSubMenuShown() ? subItems_ : recentItems_);
}

std::vector<QToolButton*> RibbonApplicationMenu::BottomEntries() const {
    return Buttons(bottomItems_);
}

void RibbonApplicationMenu::Mark(QToolButton* entry) {
    if (entry == marked_) {
        return;
    }
    QToolButton* previous = marked_;
    marked_ = entry;
    if (previous) {
        previous->setProperty(kMarkProperty, false);
        Repolish(previous);
    }
    if (!entry) {
        return;
    }
    entry->setProperty(kMarkProperty, true);
    Repolish(entry);
    // As the mouse on an entry of the left column: the sub-menu goes with its own entry.
    if (Holds(LeftEntries(), entry)) {
        entry == subMenuButton_ ? ShowSubMenu() : ShowRecentFiles();
    }
}

void RibbonApplicationMenu::MarkNext(int step) {
    if (marked_ && Holds(SideEntries(), marked_)) {
        Mark(Step(SideEntries(), marked_, step));
        return;
    }
    std::vector<QToolButton*> column = LeftEntries();
    const std::vector<QToolButton*> bottom = BottomEntries();
    column.insert(column.end(), bottom.begin(), bottom.end());
    Mark(Step(column, marked_, step));
}

void RibbonApplicationMenu::MarkAcross(int step) {
    const std::vector<QToolButton*> bottom = BottomEntries();
    if (marked_ && Holds(bottom, marked_)) {
        Mark(Step(bottom, marked_, step));
        return;
    }
    const std::vector<QToolButton*> left = LeftEntries();
    if (step > 0 && marked_ && Holds(left, marked_)) {
        sideOwner_ = marked_;
        if (QToolButton* first = Step(SideEntries(), nullptr, 1)) {
            Mark(first);
        }
        return;
    }
    if (step < 0 && marked_ && Holds(SideEntries(), marked_)) {
        Mark(Holds(left, sideOwner_) ? sideOwner_ : Step(left, nullptr, 1));
    }
}

void RibbonApplicationMenu::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        MarkNext(-1);
        break;
    case Qt::Key_Down:
        MarkNext(1);
        break;
    case Qt::Key_Right:
        MarkAcross(layoutDirection() == Qt::RightToLeft ? -1 : 1);
        break;
    case Qt::Key_Left:
        MarkAcross(layoutDirection() == Qt::RightToLeft ? 1 : -1);
        break;
    case Qt::Key_Home:
        Mark(Step(LeftEntries(), nullptr, 1));
        break;
    case Qt::Key_End:
        Mark(Step(BottomEntries(), nullptr, -1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (marked_) {
            marked_->click();
        }
        break;
    default:
        QFrame::keyPressEvent(event); // Esc closes the menu
        return;
    }
    event->accept();
}

} // namespace zapis
