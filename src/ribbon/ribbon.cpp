/*
 * Builds the ribbon as a three-row grid: the application button, quick-access bar, tab bar,
 * tab-side buttons and a stack of category pages. It paints the bar and styles its children from
 * one RibbonColors set. Each category page starts empty and holds a one-shot fill callback. The
 * callback runs the first time the page is activated, shown, returned by Category or searched by
 * FindElement. The application menu is made lazily in the same way. Tab changes go from the
 * QTabBar through OnTabChanged, which fills the page, switches the stack and emits
 * ActiveCategoryChanged.
 */
#include "ribbon/ribbon.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_key_tips.h"
#include "ribbon/ribbon_panel.h"
#include "ribbon/ribbon_quick_access.h"

#include <algorithm>
#include <utility>

namespace zapis {

namespace {

// The round application button.
class OrbButton final : public QToolButton {
  public:
    // Without focus, a click on the orb leaves keyboard focus where it was. WA_Hover makes Qt
    // repaint the button on mouse enter and leave, so the lit state from underMouse shows.
    explicit OrbButton(QWidget* parent) : QToolButton(parent) {
        setObjectName(QStringLiteral("RibbonApplicationButton"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

  protected:
    // Colors come from the nearest enclosing Ribbon. The fill is lightened by 15% while hovered or
    // pressed. The 1.5-pixel inset keeps the antialiased 1.2-pixel outline inside the widget.
    void paintEvent(QPaintEvent*) override {
        const RibbonColors colors = Ribbon::ColorsFor(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF orb = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QRadialGradient fill(orb.center().x(), orb.top() + orb.height() * 0.3, orb.width() * 0.7);
        const bool lit = underMouse() || isDown();
        fill.setColorAt(0, lit ? colors.appButtonTop.lighter(115) : colors.appButtonTop);
        fill.setColorAt(1, lit ? colors.appButtonBottom.lighter(115) : colors.appButtonBottom);
        painter.setBrush(fill);
        painter.setPen(QPen(colors.appButtonBottom.darker(140), 1.2));
        painter.drawEllipse(orb);
        // Gloss over the upper half.
        QLinearGradient gloss(orb.topLeft(), QPointF(orb.left(), orb.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 150));
        gloss.setColorAt(1, QColor(255, 255, 255, 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawEllipse(QRectF(orb.left() + 4, orb.top() + 2, orb.width() - 8, orb.height() * 0.5));
        // The icon is centred at 62% of the orb's width. For a 40-pixel button the orb is 37 wide
        // and the icon side is qRound(22.94) = 23.
        const int side = qRound(orb.width() * 0.62);
        const QRect iconRect(0, 0, side, side);
        icon().paint(&painter, iconRect.translated(rect().center() - iconRect.center()));
    }
};

// HexRgb drops the alpha channel, so a translucent color becomes opaque in the style sheet.
QString Css(const QColor& color) {
    return color.name(QColor::HexRgb);
}

} // namespace

// grid_ is constructed on this, so it becomes the ribbon's layout. tabElements_ has no parent
// until the grid adopts it. The drop-down is a separate Popup window parented to the ribbon.
Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent), appButton_(new OrbButton(this)), quickAccess_(new RibbonQuickAccess(this)),
      tabs_(new QTabBar(this)), tabElements_(new QHBoxLayout), pages_(new QStackedWidget(this)),
      grid_(new QGridLayout(this)), dropDown_(new QFrame(this, Qt::Popup)), colors_(DefaultColors()),
      keyTips_(new RibbonKeyTips(*this)) {
    setObjectName(QStringLiteral("Ribbon"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    QGridLayout* grid = grid_;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);

    // The application button spans rows 0 and 1 of column 0, beside both the quick-access row and
    // the tab row. The pages take row 2 across all three columns.
    grid->addWidget(appButton_, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(quickAccess_, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);

    tabs_->setObjectName(QStringLiteral("RibbonTabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->setUsesScrollButtons(true);
    // Covers the tab bar's existing child widgets, such as its scroll buttons, so clicking them
    // does not take focus either.
    for (QWidget* scroll : tabs_->findChildren<QWidget*>()) {
        scroll->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(tabs_, 1, 1, Qt::AlignLeft | Qt::AlignBottom);

    tabElements_->setContentsMargins(0, 0, 4, 0);
    tabElements_->setSpacing(2);
    grid->addLayout(tabElements_, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    // Column 1 takes the spare width, which pushes the tab elements to the right edge.
    grid->setColumnStretch(1, 1);

    // A window narrower than the panels cuts them off at the right instead of
    // growing to their width.
    pages_->setMinimumWidth(1);
    tabs_->setMinimumWidth(1);
    grid->addWidget(pages_, 2, 0, 1, 3);
    // Row 0 keeps at least 24 pixels even when the quick-access bar is empty.
    grid->setRowMinimumHeight(0, 24);

    auto* dropDownLayout = new QVBoxLayout(dropDown_);
    dropDownLayout->setContentsMargins(0, 0, 0, 0);
    dropDown_->installEventFilter(this);

    connect(tabs_, &QTabBar::currentChanged, this, &Ribbon::OnTabChanged);
    connect(tabs_, &QTabBar::tabBarClicked, this, &Ribbon::OnTabClicked);
    connect(tabs_, &QTabBar::tabBarDoubleClicked, this, &Ribbon::OnTabDoubleClicked);
    // The application menu is made on the first click, through ApplicationMenu.
    connect(appButton_, &QToolButton::clicked, this, [this] { ApplicationMenu()->PopupBelow(appButton_); });
}

// Each page sits in a scroll area with both scroll bars off. Its fill is stored at the same
// position as the page, so categories_, fills_, the stack and the tab bar share one index.
RibbonCategoryPage* Ribbon::AddCategory(const QString& name, CategoryFill fill) {
    // The page keeps its full width in a narrow window and is cut off at the
    // right, instead of squeezing its panels.
    auto* frame = new QScrollArea(pages_);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page follows the viewport's size. With the scroll bars off, a page wider than the
    // viewport is clipped.
    frame->setWidgetResizable(true);
    auto* page = new RibbonCategoryPage(name, frame);
    frame->setWidget(page);
    // The page paints all of itself: no fill beneath it. Filled (and so
    // opaque) it would be painted twice whenever its panels are shown.
    page->setAutoFillBackground(false);
    frame->viewport()->setAutoFillBackground(false);
    pages_->addWidget(frame);
    categories_.push_back(page);
    fills_.push_back(std::move(fill));
    // Adding a category is no change of the active one.
    const QSignalBlocker blocker(tabs_);
    // Unblocked, the first addTab would emit currentChanged(0) and fill the page at once. The
    // stack is synced by hand instead: the first category makes page 0 current, and later ones
    // keep the current index.
    tabs_->addTab(name);
    pages_->setCurrentIndex(tabs_->currentIndex());
    return page;
}

int Ribbon::CategoryCount() const {
    return static_cast<int>(categories_.size());
}

// Out of range gives nullptr. Otherwise the page's fill runs first, so the caller gets the page
// with its contents made.
RibbonCategoryPage* Ribbon::Category(int position) const {
    if (position < 0 || position >= CategoryCount()) {
        return nullptr;
    }
    FillCategory(position);
    return categories_[static_cast<std::size_t>(position)];
}

// A category counts as filled once its callback has been taken, or if an empty callback was passed
// to AddCategory.
bool Ribbon::IsCategoryFilled(int position) const {
    return position >= 0 && position < CategoryCount() && !fills_[static_cast<std::size_t>(position)];
}

// The contents are made while the category's page is hidden, as at start-up,
// so that they show and lay out with it.
void Ribbon::FillCategory(int position) const {
    // The callback is taken before it runs. A fill that reaches Category or FindElement again
    // therefore does not run it twice.
    CategoryFill fill = std::exchange(fills_[static_cast<std::size_t>(position)], nullptr);
    if (!fill) {
        return;
    }
    // Only a visible stack is hidden and shown again, so a hidden ribbon stays hidden.
    QWidget* shown = pages_->isVisible() ? pages_ : nullptr;
    if (shown) {
        shown->hide();
    }
    fill(*categories_[static_cast<std::size_t>(position)]);
    if (shown) {
        shown->show();
    }
}

// Linear search; gives -1 for a page that is not one of this ribbon's categories.
int Ribbon::CategoryPosition(const RibbonCategoryPage* category) const {
    const auto found = std::find(categories_.begin(), categories_.end(), category);
    return found == categories_.end() ? -1 : static_cast<int>(found - categories_.begin());
}

int Ribbon::ActiveCategory() const {
    return tabs_->currentIndex();
}

// Invalid positions are ignored. With restore, a minimized ribbon is expanded before the switch.
// Selecting the tab that is already current fills nothing and emits nothing.
void Ribbon::SetActiveCategory(int position, bool restore) {
    if (position < 0 || position >= tabs_->count()) {
        return;
    }
    if (restore && minimized_) {
        SetMinimized(false);
    }
    tabs_->setCurrentIndex(position); // announces through OnTabChanged when it changed
}

// The index is -1 when no tab is current; filling is then skipped.
void Ribbon::OnTabChanged(int index) {
    if (index >= 0) {
        FillCategory(index);
    }
    pages_->setCurrentIndex(index);
    Q_EMIT ActiveCategoryChanged(index);
}

// Both texts are HTML-escaped before going into the rich-text tooltip, so markup characters in
// them show literally. The button is square, size pixels on each side.
void Ribbon::SetApplicationButton(const QIcon& icon, const QString& tooltip, const QString& description,
                                  int size) {
    appButton_->setIcon(icon);
    appButton_->setFixedSize(size, size);
    appButton_->setToolTip(
        QStringLiteral("<b>%1</b><br>%2").arg(tooltip.toHtmlEscaped(), description.toHtmlEscaped()));
}

// Moves the button into the tab-row layout and keeps it in tabElementButtons_. Both a click and
// the closing of its menu release the keyboard through ReleaseKeyboard. Only a menu set before
// this call is connected.
void Ribbon::AddTabElement(QToolButton* button) {
    button->setParent(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    tabElements_->addWidget(button);
    tabElementButtons_.push_back(button);
    connect(button, &QToolButton::clicked, this, [this] { ReleaseKeyboard(this); });
    if (QMenu* menu = button->menu()) {
        connect(menu, &QMenu::aboutToHide, this, [this] { ReleaseKeyboard(this); });
    }
}

// Walks up from `from`, itself included, to the nearest Ribbon. Nothing happens when there is
// none. The work is deferred to the next event-loop turn, so the click or menu close finishes
// first.
void Ribbon::ReleaseKeyboard(const QWidget* from) {
    for (; from; from = from->parentWidget()) {
        if (const auto* found = qobject_cast<const Ribbon*>(from)) {
            auto* ribbon = const_cast<Ribbon*>(found);
            // The ribbon is the timer's context, so the call is dropped if the ribbon is destroyed
            // before it runs.
            QTimer::singleShot(0, ribbon, [ribbon] {
                ribbon->ClearStaleHover();
                Q_EMIT ribbon->KeyboardReleased();
            });
            return;
        }
    }
}

// Compares each descendant's WA_UnderMouse flag with the real cursor position. A flagged widget
// that is hidden or no longer under the cursor loses the flag, gets synthetic Leave and HoverLeave
// events and is repainted.
void Ribbon::ClearStaleHover() {
    const QPoint cursor = QCursor::pos();
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!widget->testAttribute(Qt::WA_UnderMouse)) {
            continue;
        }
        const bool under = widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(cursor));
        if (!under) {
            widget->setAttribute(Qt::WA_UnderMouse, false);
            // Hover kept inside the widget (a tab, a split button's part) goes too.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &leave);
            // Positions of (-1, -1) lie outside every widget, so the widget's own hover tracking
            // finds no hovered part.
            QHoverEvent hoverLeave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1));
            QCoreApplication::sendEvent(widget, &hoverLeave);
            widget->update();
        }
    }
}

void Ribbon::changeEvent(QEvent* event) {
    // Back from a dialog: whatever the mouse left meanwhile is no longer hovered.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ClearStaleHover();
    }
    QWidget::changeEvent(event);
}

QWidget* Ribbon::FindElement(int id) const {
    // The categories made already first; the others are made in turn until
    // the control is found.
    for (int position = 0; position < CategoryCount(); ++position) {
        if (IsCategoryFilled(position)) {
            if (QWidget* found = FindElementIn(*categories_[static_cast<std::size_t>(position)], id)) {
                return found;
            }
        }
    }
    for (int position = 0; position < CategoryCount(); ++position) {
        if (!IsCategoryFilled(position)) {
            // Category fills the page before it is searched, so this loop may end up making every
            // remaining category.
            if (QWidget* found = FindElementIn(*Category(position), id)) {
                return found;
            }
        }
    }
    return nullptr;
}

QWidget* Ribbon::FindElementIn(const RibbonCategoryPage& category, int id) {
    for (const RibbonPanel* panel : category.Panels()) {
        for (const auto& element : panel->Elements()) {
            if (element.id == id) {
                return element.widget;
            }
        }
    }
    return nullptr;
}

// Made on the first call, with the ribbon as parent. It picks up the current style sheet, and the
// menu fill runs once and is then dropped.
RibbonApplicationMenu* Ribbon::ApplicationMenu() const {
    if (!appMenu_) {
        auto* self = const_cast<Ribbon*>(this);
        appMenu_ = new RibbonApplicationMenu(self);
        if (!styleSheet_.isEmpty()) {
            appMenu_->setStyleSheet(styleSheet_);
        }
        if (MenuFill fill = std::exchange(menuFill_, nullptr)) {
            fill(*appMenu_);
        }
    }
    return appMenu_;
}

// Used only if set before the menu is first made; ApplicationMenu never runs a fill given later.
void Ribbon::SetApplicationMenuFill(MenuFill fill) {
    menuFill_ = std::move(fill);
}

void Ribbon::SetColors(const RibbonColors& colors) {
    colors_ = colors;
    // The first style sheet is applied at once, so that the widgets are
    // polished once, with it, when they first show. One replaced before the
    // widgets were first polished does not reach them all: it is applied when
    // the ribbon shows.
    styleSheetPending_ = !styleSheet_.isEmpty() && !isVisible();
    // Example: the first call finds styleSheet_ empty and applies at once. A second call while the
    // ribbon is hidden only marks the sheet pending for showEvent. A call while visible applies at
    // once.
    if (!styleSheetPending_) {
        ApplyStyleSheet();
    }
    // Painting reads colors_ directly, so the ribbon, the pages and an existing menu repaint even
    // while the sheet waits.
    update();
    pages_->update();
    if (appMenu_) {
        appMenu_->update();
    }
}

// Gives the colors of the nearest Ribbon among the widget and its parents. A null widget or one
// outside any ribbon gets the defaults.
RibbonColors Ribbon::ColorsFor(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* ribbon = qobject_cast<const Ribbon*>(widget)) {
            return ribbon->colors_;
        }
    }
    return DefaultColors();
}

// hoverText follows text, and tabHover is pageTop lightened by 3%.
RibbonColors Ribbon::DefaultColors() {
    RibbonColors c;
    c.barTop = QColor(0xe3, 0xed, 0xf9);
    c.barBottom = QColor(0xc4, 0xd8, 0xf0);
    c.pageTop = QColor(0xea, 0xf2, 0xfb);
    c.pageBottom = QColor(0xc9, 0xdc, 0xf2);
    c.panelTop = QColor(0xf4, 0xf8, 0xfd);
    c.panelBottom = QColor(0xdb, 0xe7, 0xf6);
    c.panelBorder = QColor(0x8d, 0xb2, 0xe3);
    c.captionBack = QColor(0xc2, 0xd9, 0xf0);
    c.captionText = QColor(0x2c, 0x54, 0x90);
    c.tabText = QColor(0x15, 0x42, 0x8b);
    c.activeTabText = QColor(0x15, 0x42, 0x8b);
    c.hoverTop = QColor(0xff, 0xf5, 0xcc);
    c.hoverBottom = QColor(0xff, 0xd9, 0x6b);
    c.hoverBorder = QColor(0xdb, 0xb8, 0x5c);
    c.appButtonTop = QColor(0x6f, 0xa8, 0xea);
    c.appButtonBottom = QColor(0x1f, 0x5d, 0xb0);
    c.text = QColor(0x15, 0x25, 0x3d);
    c.hoverText = c.text;
    c.disabledText = QColor(0x55, 0x55, 0x55);
    c.tabHover = c.pageTop.lighter(103);
    return c;
}

// The active page is filled before the base show handling, so its new widgets show with the
// ribbon. A pending style sheet is applied at the same point.
void Ribbon::showEvent(QShowEvent* event) {
    // A ribbon shown before any category was made active shows the first one.
    if (ActiveCategory() >= 0) {
        FillCategory(ActiveCategory());
    }
    if (styleSheetPending_) {
        styleSheetPending_ = false;
        ApplyStyleSheet();
    }
    QWidget::showEvent(event);
}

// The bar gradient runs from the top down to the tab bar's bottom edge. QRect::bottom is one less
// than top plus height, so tabs at y 24 with height 22 give a barHeight of 46. The pages below
// paint themselves.
void Ribbon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int barHeight = tabs_->geometry().bottom() + 1;
    QLinearGradient fill(0, 0, 0, barHeight);
    fill.setColorAt(0, colors_.barTop);
    fill.setColorAt(1, colors_.barBottom);
    painter.fillRect(QRect(0, 0, width(), barHeight), fill);
    // A light band under the quick-access buttons keeps them readable on
    // dark title rows.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(255, 255, 255, 90));
    painter.setBrush(QColor(255, 255, 255, 70));
    // The band extends 6 pixels left and 4 right of the quick-access bar, is inset half a pixel at
    // top and bottom, and has corners of radius 4.
    painter.drawRoundedRect(QRectF(quickAccess_->geometry()).adjusted(-6, 0.5, 4, -0.5), 4, 4);
}

// Builds one style sheet from colors_ and keeps it in styleSheet_. It is set on the ribbon, whose
// descendants inherit it, and on the menu if the menu exists. A menu made later gets the sheet in
// ApplicationMenu.
void Ribbon::ApplyStyleSheet() {
    const RibbonColors& c = colors_;
    const QString hover = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                              .arg(Css(c.hoverTop), Css(c.hoverBottom));
    // The pressed fill reverses the hover gradient and ends 8% darker than the hover top.
    const QString pressed = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                                .arg(Css(c.hoverBottom), Css(c.hoverTop.darker(108)));
    QString css;
    // The placeholders %1 to %6 are, in order: hover border, hover fill, pressed fill, text, hover
    // text and disabled text. A button whose keyboardMark property is true takes the hover look.
    css +=
        QStringLiteral("QToolButton { color: %4; border: 1px solid transparent; border-radius: 3px;"
                       " padding: 1px 3px; background: transparent; }"
                       "QToolButton:hover { color: %5; border-color: %1; background: %2; }"
                       "QToolButton:pressed, QToolButton:checked { color: %5; border-color: %1;"
                       " background: %3; }"
                       "QToolButton[keyboardMark=\"true\"] { color: %5; border-color: %1; background: %2; }"
                       "QToolButton[popupMode=\"1\"] { padding-right: 14px; }"
                       "QToolButton::menu-button { border: none; width: 12px; }"
                       "QToolButton::menu-button:hover { border-left: 1px solid %1; }"
                       "QCheckBox, QLabel { color: %4; }"
                       "QToolButton:disabled, QCheckBox:disabled, QLabel:disabled { color: %6; }")
            .arg(Css(c.hoverBorder), hover, pressed, Css(c.text), Css(c.hoverText), Css(c.disabledText));
    css +=
        QStringLiteral("QToolButton#RibbonCollapsedPanel { border: 1px solid %1; background:"
                       " qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); padding: 2px 1px; }"
                       "QToolButton#RibbonCollapsedPanel:hover { border-color: %4; background: %5; }"
                       "QFrame#RibbonPanelDropDown { background: %6; border: 1px solid %1; }")
            .arg(Css(c.panelBorder), Css(c.panelTop), Css(c.panelBottom), Css(c.hoverBorder), hover,
                 Css(c.pageTop));
    css += QStringLiteral("QLabel#RibbonPanelCaption { color: %1; }").arg(Css(c.captionText));
    css += QStringLiteral("QToolButton#RibbonStyleButton { color: %1; }"
                          "QToolButton#RibbonStyleButton:hover, QToolButton#RibbonStyleButton:pressed"
                          " { color: %2; }")
               .arg(Css(c.tabText), Css(c.hoverText));
    css += QStringLiteral("QProgressBar { border: 1px solid %1; border-radius: 2px; background: #ffffff; }"
                          "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                          " stop:0 #b8f0a4, stop:0.5 #5cc83b, stop:1 #3d9e25); }")
               .arg(Css(c.panelBorder));
    // When the tab text is light (lightness above 128), the heading uses the general text color
    // instead.
    css += QStringLiteral("QLabel#RibbonMenuHeading { font-weight: bold; color: %1;"
                          " border-bottom: 1px solid %2; padding: 3px 2px; }")
               .arg(Css(c.tabText.lightness() > 128 ? c.text : c.tabText), Css(c.panelBorder));
    css += QStringLiteral("QFrame#RibbonMenuLeft { background: %1; border: 1px solid %2; }"
                          "QStackedWidget#RibbonMenuSide { background: %3; border: 1px solid %2; }")
               .arg(Css(c.panelTop), Css(c.panelBorder), Css(c.pageTop));
    css +=
        QStringLiteral("QTabBar#RibbonTabs::tab { color: %1; background: transparent; padding: 3px 14px;"
                       " margin-right: 2px; border: 1px solid transparent; border-bottom: none;"
                       " border-top-left-radius: 4px; border-top-right-radius: 4px; }"
                       "QTabBar#RibbonTabs::tab:selected { color: %2; background: %3; border-color: %4; }"
                       "QTabBar#RibbonTabs::tab:hover:!selected { background: %5; border-color: %4; }")
            .arg(Css(c.tabText), Css(c.activeTabText), Css(c.pageTop), Css(c.panelBorder), Css(c.tabHover));
    // Kept so that SetColors can tell a first sheet from a replacement, and ApplicationMenu can
    // apply it to a menu made later.
    styleSheet_ = css;
    setStyleSheet(css);
    if (appMenu_) {
        appMenu_->setStyleSheet(css);
    }
}

} // namespace zapis
