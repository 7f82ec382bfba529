#pragma once
// RibbonComboBox: a ribbon combo box whose text, in the box and in its list,
// runs in the box's own layout direction. A painter starts in the program's
// direction, so a box set left to right in the right-to-left layout would
// otherwise still show "2 min" as "min 2".

#include <QComboBox>

namespace zapis {

class RibbonComboBox final : public QComboBox {
    Q_OBJECT

  public:
    explicit RibbonComboBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zapis
