#pragma once
// The program's ribbon: the application button, the quick-access toolbar,
// category tabs with their pages of panels, and buttons at the right of the
// tabs. A change of the active category, by a click or from code, is
// announced synchronously through ActiveCategoryChanged before the call that
// made it returns.

#include <QElapsedTimer>
#include <QWidget>

#include <vector>

#include "ribbon/ribbon_colors.h"

class QFrame;
class QGridLayout;
class QStackedWidget;
class QTabBar;
class QHBoxLayout;
class QMouseEvent;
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

    // Called when the user is done with a control of the ribbon that holds
    // `from` (a click, a closed list, edit or menu): announces KeyboardReleased
    // once the event at hand is over, and drops hover marks the mouse has left.
    static void ReleaseKeyboard(const QWidget* from);

  Q_SIGNALS:
    void ActiveCategoryChanged(int position);
    // The ribbon keeps no keyboard focus: the frame gives it back to the editor.
    void KeyboardReleased();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void OnTabChanged(int index);
    void OnTabClicked(int index);
    void OnTabDoubleClicked();
    void ShowDropDown();
    void PutPagesBack();
    void ApplyStyleSheet();
    // Widgets still marked under the mouse after a popup or another window
    // had the mouse are drawn normal again when the mouse is elsewhere.
    void ClearStaleHover();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsSecondClickOnTab(const QMouseEvent* event);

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
    bool clickOfDoubleClick_ = false; // the tab bar's press that follows a double click
    RibbonColors colors_;
    bool styleSheetPending_ = true;
    QElapsedTimer sinceTabClick_; // the click on a tab of the minimised ribbon
};

} // namespace zapis
