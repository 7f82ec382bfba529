/*
 * Lays out a category's panels in one horizontal row closed by a stretch, and paints the page with
 * the colours of the ribbon that holds it: a vertical gradient and a border line along the bottom
 * edge.
 */
#include "frame/ribbon/ribbon_category.h"

#include <QHBoxLayout>
#include <QPainter>

#include "frame/ribbon/ribbon.h"
#include "frame/ribbon/ribbon_panel.h"

namespace zapis {

RibbonCategoryPage::RibbonCategoryPage(const QString& name, QWidget* parent)
    : QWidget(parent), name_(name), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(4, 3, 4, 3);
    layout_->setSpacing(3);
    layout_->addStretch(1);
}

RibbonPanel* RibbonCategoryPage::AddPanel(const QString& name, const QIcon& icon, bool justified) {
    auto* panel = new RibbonPanel(name, icon, justified, this);
    // The stretch is always the last layout item, so each panel goes just before it. With two
    // panels, count() is 3 and the new panel lands at index 2. Panels therefore keep their call
    // order packed to the left, and the stretch takes any spare width.
    layout_->insertWidget(layout_->count() - 1, panel);
    panels_.push_back(panel);
    return panel;
}

void RibbonCategoryPage::paintEvent(QPaintEvent*) {
    const RibbonColors colors = Ribbon::ColorsFor(this);
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, colors.pageTop);
    fill.setColorAt(1, colors.pageBottom);
    painter.fillRect(rect(), fill);
    painter.setPen(colors.panelBorder);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace zapis
