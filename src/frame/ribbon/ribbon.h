#pragma once
// The program's ribbon: the application button, the quick-access toolbar,
// category tabs with their pages of panels, and buttons at the right of the
// tabs. A change of the active category, by a click or from code, is
// announced synchronously through ActiveCategoryChanged before the call that
// made it returns.

#include <QWidget>

#include <vector>

#include "frame/ribbon/ribbon_colors.h"

class QFrame;
class QGridLayout;
class QStackedWidget;
class QTabBar;
class QHBoxLayout;
class QToolButton;

namespace zapis {

class RibbonApplicationMenu;
class RibbonCategoryPage;
class RibbonQuickAccess;

class Ribbon final : public QWidget {
    Q_OBJECT

public:
    explicit Ribbon(QWidget* parent);

    RibbonCategoryPage* AddCategory(const QString& name);
    int CategoryCount() const;
    RibbonCategoryPage* Category(int position) const;
    int CategoryPosition(const RibbonCategoryPage* category) const;

    int ActiveCategory() const;
    // Makes the category at `position` active; announces it when it changed.
    // With `restore` a minimised ribbon shows its panels again.
    void SetActiveCategory(int position, bool restore = false);

    // A minimised ribbon shows only its tabs (a double click on a tab switches
    // between the two). A click on a tab then opens that category's panels
    // over the window and announces the category, even the active one.
    bool IsMinimized() const { return minimized_; }
    void SetMinimized(bool minimized);
    bool IsDropDownShown() const;
    void CloseDropDown();

    QToolButton* ApplicationButton() const { return appButton_; }
    RibbonApplicationMenu* ApplicationMenu() const { return appMenu_; }
    void SetApplicationButton(const QIcon& icon, const QString& tooltip, const QString& description,
                              int size);
    RibbonQuickAccess* QuickAccess() const { return quickAccess_; }
    // Adds a button at the right of the tabs (after the ones already there).
    void AddTabElement(QToolButton* button);

    // The first control of any category bound to command `id`.
    QWidget* FindElement(int id) const;
    template <class T> T* FindElement(int id) const { return qobject_cast<T*>(FindElement(id)); }

    const RibbonColors& Colors() const { return colors_; }
    void SetColors(const RibbonColors& colors);
    // The colours of the ribbon that holds `widget` (defaults outside one).
    static RibbonColors ColorsFor(const QWidget* widget);
    static RibbonColors DefaultColors();

Q_SIGNALS:
    void ActiveCategoryChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnTabChanged(int index);
    void OnTabClicked(int index);
    void ShowDropDown();
    void PutPagesBack();
    void ApplyStyleSheet();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QToolButton* appButton_;
    RibbonApplicationMenu* appMenu_;
    RibbonQuickAccess* quickAccess_;
    QTabBar* tabs_;
    QHBoxLayout* tabElements_;
    QStackedWidget* pages_;
    std::vector<RibbonCategoryPage*> categories_;
    QGridLayout* grid_;
    QFrame* dropDown_;
    bool minimized_ = false;
    RibbonColors colors_;
    bool styleSheetPending_ = true;
};

} // namespace zapis
