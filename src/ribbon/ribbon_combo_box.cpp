#include "ribbon/ribbon_combo_box.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>

namespace zapis {
namespace {

// Draws the list's items with the given delegate, the painter set to the
// items' own direction first.
class DirectedItemDelegate final : public QAbstractItemDelegate {
  public:
    DirectedItemDelegate(QAbstractItemDelegate* drawn, QObject* parent)
        : QAbstractItemDelegate(parent), drawn_(drawn) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setLayoutDirection(option.direction);
        drawn_->paint(painter, option, index);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return drawn_->sizeHint(option, index);
    }

  private:
    QAbstractItemDelegate* drawn_;
};

} // namespace

RibbonComboBox::RibbonComboBox(QWidget* parent) : QComboBox(parent) {
    // The box keeps its own delegate (it is not deleted when replaced).
    setItemDelegate(new DirectedItemDelegate(itemDelegate(), this));
}

void RibbonComboBox::paintEvent(QPaintEvent*) {
    // As QComboBox draws itself, with the painter in the box's direction.
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace zapis
