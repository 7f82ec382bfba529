#include "ribbon/ribbon_combo_box.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPainter>
#include <QPointer>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace zapis {
namespace {

// Draws the list's items with the box's own delegate, the painter set to the
// items' own direction first; should that delegate be gone, with a plain one.
class DirectedItemDelegate final : public QAbstractItemDelegate {
  public:
    DirectedItemDelegate(QAbstractItemDelegate* drawn, QObject* parent)
        : QAbstractItemDelegate(parent), drawn_(drawn) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setLayoutDirection(option.direction);
        Drawn()->paint(painter, option, index);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return Drawn()->sizeHint(option, index);
    }

  private:
    const QAbstractItemDelegate* Drawn() const {
        return drawn_ ? static_cast<const QAbstractItemDelegate*>(drawn_) : &plain_;
    }

    QPointer<QAbstractItemDelegate> drawn_;
    QStyledItemDelegate plain_;
};

} // namespace

RibbonComboBox::RibbonComboBox(QWidget* parent) : QComboBox(parent) {
    // The box's own delegate still draws the list, in the list's direction.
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
