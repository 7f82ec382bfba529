/*
 * Lays out one ribbon category as a row of panels, each followed in the layout by a hidden button
 * it collapses into. On every resize, FitPanels uses WidthWithCollapsed to choose how many panels,
 * counted from the right, to swap for their buttons, and ShowCollapsed applies that choice.
 * Clicking a collapsed button moves its panel out of the row into a lazily made popup frame. When
 * that popup hides, for whatever reason, eventFilter puts the panel back before its button and
 * releases the ribbon's keyboard.
 */
#include "ribbon/ribbon_category.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ribbon/ribbon.h"
#include "ribbon/ribbon_panel.h"

namespace zapis {

namespace {

constexpr int kMargin = 4;
constexpr int kSpacing = 3;

} // namespace

RibbonCategoryPage::RibbonCategoryPage(const QString& name, QWidget* parent)
    : QWidget(parent), name_(name), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(kMargin, 3, kMargin, 3);
    layout_->setSpacing(kSpacing);
    // A page narrower than its panels is allowed, because panels collapse instead.
    layout_->setSizeConstraint(QLayout::SetNoConstraint); // narrower than the panels: they collapse
    layout_->addStretch(1);
}

// The popup a collapsed panel drops down in, made when first needed.
QFrame* RibbonCategoryPage::PanelDropDown() {
    if (!panelDropDown_) {
        panelDropDown_ = new QFrame(this, Qt::Popup);
        panelDropDown_->setObjectName(QStringLiteral("RibbonPanelDropDown"));
        auto* dropDownLayout = new QVBoxLayout(panelDropDown_);
        dropDownLayout->setContentsMargins(2, 2, 2, 2);
        // The popup's Hide event is watched so that the dropped panel always returns to the row.
        panelDropDown_->installEventFilter(this);
    }
    return panelDropDown_;
}

RibbonPanel* RibbonCategoryPage::AddPanel(const QString& name, const QIcon& icon, bool justified) {
    auto* panel = new RibbonPanel(name, icon, justified, this);
    // Panels and their buttons go in before the trailing stretch as pairs, giving the order
    // panel0, button0, panel1, button1, …, stretch.
    layout_->insertWidget(layout_->count() - 1, panel);
    panels_.push_back(panel);

    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("RibbonCollapsedPanel"));
    button->setText(name.trimmed() + QStringLiteral("\n\u25BE"));
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(name.trimmed());
    button->hide();
    layout_->insertWidget(layout_->count() - 1, button);
    collapsedButtons_.push_back(button);
    connect(button, &QToolButton::clicked, this, [this, panel] { DropDownPanel(panel); });
    return panel;
}

int RibbonCategoryPage::IndexOf(const RibbonPanel* panel) const {
    const auto found = std::find(panels_.begin(), panels_.end(), panel);
    return found == panels_.end() ? -1 : static_cast<int>(found - panels_.begin());
}

QToolButton* RibbonCategoryPage::CollapsedButton(const RibbonPanel* panel) const {
    const int index = IndexOf(panel);
    // collapsedButtons_ runs parallel to panels_, so a panel's index also selects its button.
    return index < 0 ? nullptr : collapsedButtons_[static_cast<std::size_t>(index)];
}

bool RibbonCategoryPage::IsCollapsed(const RibbonPanel* panel) const {
    const int index = IndexOf(panel);
    // The collapsed panels are the last collapsed_ ones. With 5 panels and collapsed_ = 2, indices
    // 3 and 4 are collapsed.
    return index >= 0 && index >= static_cast<int>(panels_.size()) - collapsed_;
}

QSize RibbonCategoryPage::minimumSizeHint() const {
    // Any width will do: what does not fit collapses.
    return {0, QWidget::minimumSizeHint().height()};
}

int RibbonCategoryPage::WidthWithCollapsed(int count) const {
    const int panels = static_cast<int>(panels_.size());
    // Each panel shows either itself or its button, and with the stretch that makes panels gaps.
    // For example, 3 panels with count 1 need 8 + 9 + panel0 + panel1 + button2.
    int width = 2 * kMargin + kSpacing * panels;
    for (int index = 0; index < panels; ++index) {
        const QWidget* shown = index < panels - count
                                   ? static_cast<QWidget*>(panels_[static_cast<std::size_t>(index)])
                                   : collapsedButtons_[static_cast<std::size_t>(index)];
        width += shown->sizeHint().width();
    }
    return width;
}

void RibbonCategoryPage::FitPanels() {
    const int panels = static_cast<int>(panels_.size());
    // The fewest collapsed panels that fit; when nothing fits, the narrowest.
    int count = 0;
    int narrowest = 0;
    for (; count <= panels; ++count) {
        const int needed = WidthWithCollapsed(count);
        if (needed <= width()) {
            break;
        }
        // Collapsing more panels does not always make the row narrower, since a button can be
        // wider than a small panel, so the narrowest layout is tracked separately.
        if (needed < WidthWithCollapsed(narrowest)) {
            narrowest = count;
        }
    }
    // When no count fits, the loop ends at panels + 1 and the narrowest layout is used instead.
    ShowCollapsed(count <= panels ? count : narrowest);
}

void RibbonCategoryPage::ShowCollapsed(int count) {
    if (count == collapsed_) {
        return;
    }
    // Closing the popup first puts its panel back into the row, so the loop below sets that
    // panel's visibility as well.
    ClosePanelDropDown();
    collapsed_ = count;
    const int panels = static_cast<int>(panels_.size());
    for (int index = 0; index < panels; ++index) {
        const bool collapsed = index >= panels - count;
        panels_[static_cast<std::size_t>(index)]->setVisible(!collapsed);
        QToolButton* button = collapsedButtons_[static_cast<std::size_t>(index)];
        // Each button takes its panel's height, so the row keeps the same height when panels
        // collapse.
        button->setFixedHeight(panels_[static_cast<std::size_t>(index)]->sizeHint().height());
        button->setVisible(collapsed);
    }
}

void RibbonCategoryPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitPanels();
}

void RibbonCategoryPage::DropDownPanel(const RibbonPanel* panel) {
    const int index = IndexOf(panel);
    // Only a collapsed panel has a button to drop down beneath.
    if (index < 0 || !IsCollapsed(panel)) {
        return;
    }
    ClosePanelDropDown();
    RibbonPanel* dropped = panels_[static_cast<std::size_t>(index)];
    QToolButton* button = collapsedButtons_[static_cast<std::size_t>(index)];
    // The same panel widget moves between the row and the popup; it is not copied.
    layout_->removeWidget(dropped);
    PanelDropDown()->layout()->addWidget(dropped);
    dropped->show();
    droppedPanel_ = index;
    // The popup is sized before it is placed, so the clamp below uses its real width.
    panelDropDown_->adjustSize();

    // Beneath the button, kept on its screen.
    QPoint at = button->mapToGlobal(QPoint(0, button->height()));
    if (const QScreen* screen = button->screen()) {
        const QRect area = screen->availableGeometry();
        // For example, on a screen from x 0 to 1919 with a popup 300 wide, a button at x 1800 is
        // clamped to 1620. The max puts a popup wider than the screen at the screen's left edge.
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - panelDropDown_->width())));
    }
    panelDropDown_->move(at);
    panelDropDown_->show();
}

bool RibbonCategoryPage::IsPanelDroppedDown() const {
    return panelDropDown_ && panelDropDown_->isVisible();
}

void RibbonCategoryPage::ClosePanelDropDown() {
    if (IsPanelDroppedDown()) {
        panelDropDown_->hide(); // puts the panel back (eventFilter)
    }
}

void RibbonCategoryPage::PutPanelBack() {
    if (droppedPanel_ < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(droppedPanel_);
    // The index is reset first, so a second call does nothing.
    droppedPanel_ = -1;
    RibbonPanel* panel = panels_[index];
    panelDropDown_->layout()->removeWidget(panel);
    // The panel goes back just before its button, which restores the panel/button pair order.
    layout_->insertWidget(layout_->indexOf(collapsedButtons_[index]), panel);
    // The panel stays hidden if it is still collapsed.
    panel->setVisible(!IsCollapsed(panel));
}

bool RibbonCategoryPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panelDropDown_ && event->type() == QEvent::Hide) {
        PutPanelBack();
        Ribbon::ReleaseKeyboard(this);
    }
    return QWidget::eventFilter(watched, event);
}

void RibbonCategoryPage::paintEvent(QPaintEvent*) {
    const RibbonColors colors = Ribbon::ColorsFor(this);
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, colors.pageTop);
    fill.setColorAt(1, colors.pageBottom);
    painter.fillRect(rect(), fill);
    painter.setPen(colors.panelBorder);
    // The last pixel row is drawn in the border colour, marking the page's lower edge.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace zapis
