#pragma once
// One ribbon category: a named page of panels side by side.

#include <QIcon>
#include <QWidget>

#include <vector>

class QHBoxLayout;

namespace zapis {

class RibbonPanel;

class RibbonCategoryPage final : public QWidget {
    Q_OBJECT

public:
    RibbonCategoryPage(const QString& name, QWidget* parent);

    const QString& Name() const { return name_; }
    RibbonPanel* AddPanel(const QString& name, const QIcon& icon, bool justified = false);
    const std::vector<RibbonPanel*>& Panels() const { return panels_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    std::vector<RibbonPanel*> panels_;
    QHBoxLayout* layout_;
};

} // namespace zapis
