#pragma once
// The quick-access toolbar: small buttons beside the application button; the
// user shows or hides each of its items from the toolbar's own menu.

#include <QWidget>

#include <vector>

class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;

namespace zapis {

struct QuickAccessItem {
    int id = 0;
    QString label;
    bool shown = false;
    QToolButton* button = nullptr;
    QAction* toggle = nullptr; // the item's entry in the customise menu
};

class RibbonQuickAccess final : public QWidget {
    Q_OBJECT

  public:
    explicit RibbonQuickAccess(QWidget* parent);

    void AddItem(QAction* action, const QString& label, bool shown);
    void SetShown(int id, bool shown);
    const std::vector<QuickAccessItem>& Items() const { return items_; }

  private:
    QHBoxLayout* layout_;
    QMenu* menu_;
    QToolButton* customize_;
    std::vector<QuickAccessItem> items_;
};

} // namespace zapis
