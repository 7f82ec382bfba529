#pragma once
// The drop-down of the application button: commands on the left, the recent
// files (or the sub-menu of the entry under the mouse) on the right, and the
// bottom buttons. The arrows move a mark over the entries (Right into the
// sub-menu or the recent files, Left back) and Enter runs the marked one.

#include <QFrame>

#include <vector>

#include "ribbon/ribbon_element.h"

class QAction;
class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace zapis {

class RibbonApplicationMenu final : public QFrame {
    Q_OBJECT

  public:
    explicit RibbonApplicationMenu(QWidget* parent);

    void AddButton(QAction* action, const QString& label);
    void AddSeparator();
    // An entry whose sub-menu shows on the right while the mouse is on it.
    void AddSubMenuButton(QAction* action, const QString& label);
    void AddSubMenuLabel(const QString& text);
    // Sub-menu button with its description always shown beneath its label.
    void AddSubMenuItem(QAction* action, const QString& label);
    void AddRecentFileList(const QString& caption, int width);
    void AddBottomButton(QAction* action, const QString& label);

    // The recent-file entries: actions whose text is a file, in order.
    void SetRecentFileActions(const QList<QAction*>& actions);
    void RefreshRecentFiles();

    const std::vector<RibbonElementInfo>& Items() const { return items_; }
    const std::vector<RibbonElementInfo>& SubItems() const { return subItems_; }
    const std::vector<RibbonElementInfo>& BottomItems() const { return bottomItems_; }
    // The recent-file entries shown, newest first.
    const std::vector<RibbonElementInfo>& RecentItems() const { return recentItems_; }

    void PopupBelow(QWidget* anchor);
    // The right side shows the sub-menu, or the recent files.
    void ShowSubMenu();
    void ShowRecentFiles();
    bool IsSubMenuShown() const;

  Q_SIGNALS:
    void AboutToShow();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QToolButton* MakeEntry(QAction* action, const QString& label, int iconSize);
    void ShowSide(int page);

    // Keyboard marks (ribbon_application_menu_keys.cpp).
    std::vector<QToolButton*> LeftEntries() const;
    std::vector<QToolButton*> SideEntries() const;
    std::vector<QToolButton*> BottomEntries() const;
    void Mark(QToolButton* entry);
    void MarkNext(int step);
    void MarkAcross(int step);

    QVBoxLayout* left_;
    QStackedWidget* side_;
    QVBoxLayout* recentList_ = nullptr;
    QVBoxLayout* subMenu_ = nullptr;
    QHBoxLayout* bottom_;
    QList<QAction*> recentActions_;
    QToolButton* subMenuButton_ = nullptr;
    std::vector<RibbonElementInfo> items_;
    std::vector<RibbonElementInfo> subItems_;
    std::vector<RibbonElementInfo> bottomItems_;
    std::vector<RibbonElementInfo> recentItems_;
    QToolButton* marked_ = nullptr;
    QToolButton* sideOwner_ = nullptr; // the entry whose side the mark went into
};

} // namespace zapis
