#pragma once
// One ribbon category: a named page of panels side by side. When the page is
// narrower than its panels, panels collapse from the right, each into one
// button that drops the panel down beneath it.

#include <QIcon>
#include <QWidget>

#include <vector>

class QFrame;
class QHBoxLayout;
class QToolButton;

namespace zapis {

class RibbonPanel;

class RibbonCategoryPage final : public QWidget {
    Q_OBJECT

  public:
    RibbonCategoryPage(const QString& name, QWidget* parent);

    const QString& Name() const { return name_; }
    RibbonPanel* AddPanel(const QString& name, const QIcon& icon, bool justified = false);
    const std::vector<RibbonPanel*>& Panels() const { return panels_; }

    // The button `panel` collapses into (shown only while it is collapsed).
    QToolButton* CollapsedButton(const RibbonPanel* panel) const;
    bool IsCollapsed(const RibbonPanel* panel) const;
    int CollapsedCount() const { return collapsed_; }
    // Shows a collapsed panel beneath its button.
    void DropDownPanel(const RibbonPanel* panel);
    bool IsPanelDroppedDown() const;
    void ClosePanelDropDown();

    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int IndexOf(const RibbonPanel* panel) const;
    int WidthWithCollapsed(int count) const;
    void FitPanels();
    void ShowCollapsed(int count);
    void PutPanelBack();
    QFrame* PanelDropDown();

    QString name_;
    std::vector<RibbonPanel*> panels_;
    std::vector<QToolButton*> collapsedButtons_; // one per panel
    int collapsed_ = 0;                          // panels collapsed, counted from the right
    QHBoxLayout* layout_;
    QFrame* panelDropDown_ = nullptr;
    int droppedPanel_ = -1;
};

} // namespace zapis
