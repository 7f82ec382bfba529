// The minimised ribbon: a click on a tab opens the category as a drop-down
// under the tabs, a double click on a tab minimises or restores the ribbon.

#include "ribbon/ribbon.h"
#include "ribbon/ribbon_category.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <utility>

namespace zapis {

// Comes before the tab bar changes its current tab: a click on another tab is
// announced by that change, a click on the active one only here.
void Ribbon::OnTabClicked(int index) {
    if (std::exchange(clickOfDoubleClick_, false) || !minimized_ || index < 0) {
        return;
    }
    if (index == tabs_->currentIndex()) {
        Q_EMIT ActiveCategoryChanged(index);
    }
    sinceTabClick_.start();
    // Opened once the click is over, so that the drop-down gets the mouse.
    QTimer::singleShot(0, this, &Ribbon::ShowDropDown);
}

void Ribbon::OpenCategory(int position) {
    if (position < 0 || position >= tabs_->count()) {
        return;
    }
    if (!minimized_) {
        SetActiveCategory(position);
        return;
    }
    if (position == tabs_->currentIndex()) {
        Q_EMIT ActiveCategoryChanged(position);
    } else {
        tabs_->setCurrentIndex(position); // announces through OnTabChanged
    }
    ShowDropDown();
}

// A double click only toggles. The tab bar handles it as one more press
// right after this, which must not open the drop-down of the ribbon just
// minimised; should that press not come, the mark goes with the event.
void Ribbon::OnTabDoubleClicked() {
    SetMinimized(!minimized_);
    clickOfDoubleClick_ = true;
    QTimer::singleShot(0, this, [this] { clickOfDoubleClick_ = false; });
}

void Ribbon::SetMinimized(bool minimized) {
    minimized_ = minimized;
    CloseDropDown();
    PutPagesBack();
    // Settle the new height now: until the window's layout has shrunk the
    // ribbon, its grid stretches the tab row and the tabs (and a drop-down
    // placed under them) stand a page's height lower.
    if (QWidget* top = window(); top && top->layout()) {
        top->layout()->activate();
    }
    grid_->activate();
    update();
}

bool Ribbon::IsDropDownShown() const {
    return dropDown_->isVisible();
}

void Ribbon::CloseDropDown() {
    for (RibbonCategoryPage* category : categories_) {
        category->ClosePanelDropDown();
    }
    if (dropDown_->isVisible()) {
        dropDown_->hide(); // puts the pages back (eventFilter)
    }
}

void Ribbon::ShowDropDown() {
    if (!minimized_ || !isVisible()) {
        return;
    }
    dropDown_->layout()->addWidget(pages_);
    pages_->show();
    dropDown_->setFixedSize(width(), pages_->sizeHint().height());
    dropDown_->move(mapToGlobal(QPoint(0, tabs_->geometry().bottom() + 1)));
    dropDown_->show();
}

void Ribbon::PutPagesBack() {
    if (pages_->parentWidget() != this) {
        grid_->addWidget(pages_, 2, 0, 1, 3);
    }
    pages_->setVisible(!minimized_);
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dropDown_ && event->type() == QEvent::Hide) {
        PutPagesBack();
        ReleaseKeyboard(this);
    }
    if (watched == dropDown_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        return IsSecondClickOnTab(static_cast<QMouseEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// The drop-down has the mouse while it is open, so the second click of a
// double click on a tab comes here: it restores the ribbon.
bool Ribbon::IsSecondClickOnTab(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !sinceTabClick_.isValid() ||
        sinceTabClick_.elapsed() > QApplication::doubleClickInterval()) {
        return false;
    }
    const int tab = tabs_->tabAt(tabs_->mapFromGlobal(event->globalPosition().toPoint()));
    if (tab < 0 || tab != tabs_->currentIndex()) {
        return false;
    }
    sinceTabClick_.invalidate();
    SetMinimized(false);
    return true;
}

} // namespace zapis
