/*
 * Builds the application button's popup menu and keeps its parts in step. The constructor lays out
 * a fixed-width left column of entries, a stacked right side and a bottom row; the Add methods
 * fill these and record each entry in items_, subItems_ or bottomItems_ with a 1-based position.
 * Every entry comes from MakeEntry, so a click hides the menu and then triggers the action, and
 * every entry reports mouse entry to eventFilter, which switches the right side between the recent
 * files and the sub-menu. PopupBelow rebuilds the recent-file buttons from recentActions_ each
 * time the menu opens.
 */
#include "ribbon/ribbon_application_menu.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ribbon/ribbon.h"
#include "ribbon/ribbon_controls.h"

namespace zapis {

namespace {
constexpr int kRecentPage = 0;
constexpr int kSubMenuPage = 1;
constexpr int kLeftWidth = 190;
} // namespace

// A Qt::Popup frame closes when the user clicks outside it.
RibbonApplicationMenu::RibbonApplicationMenu(QWidget* parent)
    : QFrame(parent, Qt::Popup), left_(new QVBoxLayout), side_(new QStackedWidget(this)),
      bottom_(new QHBoxLayout) {
    setObjectName(QStringLiteral("RibbonApplicationMenu"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    auto* leftBox = new QFrame(this);
    leftBox->setObjectName(QStringLiteral("RibbonMenuLeft"));
    leftBox->setFixedWidth(kLeftWidth);
    left_->setContentsMargins(2, 2, 2, 2);
    left_->setSpacing(1);
    leftBox->setLayout(left_);
    body->addWidget(leftBox);
    side_->setObjectName(QStringLiteral("RibbonMenuSide"));
    body->addWidget(side_, 1);
    outer->addLayout(body, 1);

    // The stretch comes before any bottom button, so the bottom buttons sit at the right of the
    // row.
    bottom_->addStretch(1);
    bottom_->setSpacing(4);
    outer->addLayout(bottom_);
}

QToolButton* RibbonApplicationMenu::MakeEntry(QAction* action, const QString& label, int iconSize) {
    auto* button = new QToolButton(this);
    button->setText(label);
    button->setIcon(action->icon());
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FollowAction(button, action);
    // Close the menu first: the command may open a dialog of its own.
    connect(button, &QToolButton::clicked, this, [this, action] {
        hide();
        action->trigger();
    });
    // Gives eventFilter the mouse's entry into this entry, which drops the keyboard mark and picks
    // the right-hand page.
    button->installEventFilter(this);
    return button;
}

void RibbonApplicationMenu::AddButton(QAction* action, const QString& label) {
    auto* button = MakeEntry(action, label, 32);
    left_->addWidget(button);
    // The recorded label has no arrow, unlike the button's text.
    items_.push_back({RibbonElementKind::Button, action->data().toInt(), label,
                      static_cast<int>(items_.size()) + 1, button});
}

void RibbonApplicationMenu::AddSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    left_->addWidget(line);
    items_.push_back({RibbonElementKind::Separator, 0, QString(), static_cast<int>(items_.size()) + 1, line});
}

void RibbonApplicationMenu::AddSubMenuButton(QAction* action, const QString& label) {
    auto* button = MakeEntry(action, label + QStringLiteral("  \u25B8"), 32);
    subMenuButton_ = button;
    left_->addWidget(button);
    items_.push_back({RibbonElementKind::MenuButton, action->data().toInt(), label,
                      static_cast<int>(items_.size()) + 1, button});

    auto* page = new QWidget(side_);
    subMenu_ = new QVBoxLayout(page);
    subMenu_->setContentsMargins(6, 2, 2, 2);
    subMenu_->setSpacing(2);
    // The recent page always goes in at index 0, so whichever of the two pages is added first,
    // they end up as recent at 0 and sub-menu at 1 once both exist.
    side_->insertWidget(kSubMenuPage, page);
}

void RibbonApplicationMenu::AddSubMenuLabel(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("RibbonMenuHeading"));
    subMenu_->addWidget(label);
    subItems_.push_back({RibbonElementKind::Label, 0, text, static_cast<int>(subItems_.size()) + 1, label});
}

void RibbonApplicationMenu::AddSubMenuItem(QAction* action, const QString& label) {
    const QString description = action->property("description").toString();
    // The description is read from the action's "description" property and shown on a second line
    // under the label.
    auto* button = MakeEntry(action, label + QLatin1Char('\n') + description, 32);
    button->setObjectName(QStringLiteral("RibbonMenuDescribed"));
    subMenu_->addWidget(button);
    subItems_.push_back({RibbonElementKind::Button, action->data().toInt(), label,
                         static_cast<int>(subItems_.size()) + 1, button});
}

void RibbonApplicationMenu::AddRecentFileList(const QString& caption, int width) {
    auto* page = new QWidget(side_);
    page->setFixedWidth(width);
    recentList_ = new QVBoxLayout(page);
    recentList_->setContentsMargins(6, 2, 2, 2);
    recentList_->setSpacing(1);
    auto* heading = new QLabel(caption, page);
    heading->setObjectName(QStringLiteral("RibbonMenuHeading"));
    recentList_->addWidget(heading);
    recentList_->addStretch(1);
    side_->insertWidget(kRecentPage, page);
    // The recent files are the page shown on the right until another page is asked for.
    side_->setCurrentIndex(kRecentPage);
    items_.push_back(
        {RibbonElementKind::RecentFileList, 0, caption, static_cast<int>(items_.size()) + 1, page});
}

void RibbonApplicationMenu::AddBottomButton(QAction* action, const QString& label) {
    auto* button = MakeEntry(action, label, 16);
    button->setObjectName(QStringLiteral("RibbonMenuBottom"));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bottom_->addWidget(button);
    bottomItems_.push_back({RibbonElementKind::Button, action->data().toInt(), label,
                            static_cast<int>(bottomItems_.size()) + 1, button});
}

void RibbonApplicationMenu::SetRecentFileActions(const QList<QAction*>& actions) {
    recentActions_ = actions;
    RefreshRecentFiles();
}

void RibbonApplicationMenu::RefreshRecentFiles() {
    if (!recentList_) {
        return;
    }
    // Keep the heading (first) and the closing stretch (last).
    for (const RibbonElementInfo& item : recentItems_) {
        if (item.widget == marked_) {
            marked_ = nullptr;
        }
    }
    recentItems_.clear();
    // The layout is heading, buttons, stretch; taking index 1 until two items remain deletes only
    // the buttons.
    while (recentList_->count() > 2) {
        QLayoutItem* item = recentList_->takeAt(1);
        delete item->widget();
        delete item;
    }
    int row = 1;
    for (QAction* action : recentActions_) {
        const QString path = action->property("path").toString();
        // Actions without a "path" property are skipped and use no number. For example, the paths
        // "/a/x.txt", "", "/b/y.txt" give "&1  x.txt" and "&2  y.txt" at layout rows 1 and 2.
        if (path.isEmpty()) {
            continue;
        }
        // The '&' makes the number the entry's mnemonic.
        const QString text = QStringLiteral("&%1  %2").arg(row).arg(QFileInfo(path).fileName());
        auto* button = MakeEntry(action, text, 16);
        button->setToolTip(path);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A tool button centres its text: the entry keeps its own width, at the left.
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        recentList_->insertWidget(row, button, 0, Qt::AlignLeft);
        recentItems_.push_back(
            {RibbonElementKind::Button, action->data().toInt(), QFileInfo(path).fileName(), row, button});
        ++row;
    }
}

void RibbonApplicationMenu::PopupBelow(QWidget* anchor) {
    // The signal comes before the rebuild, so anything its directly connected receivers change in
    // the recent actions shows in this popup.
    Q_EMIT AboutToShow();
    RefreshRecentFiles();
    ShowSide(kRecentPage);
    // The size is settled before the move, so the menu opens at its current size with its top-left
    // at the anchor's bottom-left corner.
    adjustSize();
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
}

void RibbonApplicationMenu::ShowSide(int page) {
    // A page that was never added is ignored, so ShowSubMenu does nothing in a menu without a
    // sub-menu.
    if (page < side_->count()) {
        side_->setCurrentIndex(page);
    }
}

void RibbonApplicationMenu::ShowSubMenu() {
    ShowSide(kSubMenuPage);
}

void RibbonApplicationMenu::ShowRecentFiles() {
    ShowSide(kRecentPage);
}

bool RibbonApplicationMenu::IsSubMenuShown() const {
    return subMenu_ && side_->currentIndex() == kSubMenuPage;
}

bool RibbonApplicationMenu::eventFilter(QObject* watched, QEvent* event) {
    // The mark is dropped only when the mouse enters an entry other than the marked one.
    if (event->type() == QEvent::Enter && marked_ && watched != marked_) {
        Mark(nullptr); // the mouse takes over from the arrows
    }
    if (event->type() == QEvent::Enter && side_->count() > 1) {
        // The sub-menu stays while the mouse is on it or on its entry.
        if (watched == subMenuButton_) {
            ShowSide(kSubMenuPage);
        } else if (left_->indexOf(static_cast<QWidget*>(watched)) >= 0) {
            ShowSide(kRecentPage);
        }
    }
    return QFrame::eventFilter(watched, event);
}

void RibbonApplicationMenu::hideEvent(QHideEvent* event) {
    // Clearing the mark resets its styling, so the next popup opens with no entry marked.
    Mark(nullptr);
    QFrame::hideEvent(event);
    // The parent is passed, so the ribbon that holds this menu is the one that announces the
    // release.
    Ribbon::ReleaseKeyboard(parentWidget());
}

void RibbonApplicationMenu::paintEvent(QPaintEvent*) {
    const RibbonColors colors = Ribbon::ColorsFor(parentWidget());
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, colors.barTop);
    fill.setColorAt(1, colors.barBottom);
    painter.fillRect(rect(), fill);
    painter.setPen(colors.panelBorder);
    // The rectangle is shrunk by one pixel so that its right and bottom edges are drawn inside the
    // frame.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zapis
