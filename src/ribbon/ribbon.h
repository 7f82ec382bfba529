#pragma once
// The program's ribbon: the application button, the quick-access toolbar,
// category tabs with their pages of panels, and buttons at the right of the
// tabs. A change of the active category, by a click or from code, is
// announced synchronously through ActiveCategoryChanged before the call that
// made it returns.
//
// A category may be given its contents as a function, run when the category
// is first made active or its controls are first looked for; the same goes
// for the application menu. Until then they cost neither widgets nor styling.

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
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
class RibbonKeyTips;
class RibbonQuickAccess;

class Ribbon final : public QWidget {
    Q_OBJECT

  public:
    explicit Ribbon(QWidget* parent);

    using CategoryFill = std::function<void(RibbonCategoryPage& category)>;
    using MenuFill = std::function<void(RibbonApplicationMenu& menu)>;

    // A category filled now by the caller, or by `fill` when first needed.
    RibbonCategoryPage* AddCategory(const QString& name, CategoryFill fill = {});
    int CategoryCount() const;
    // The category at `position`, filled first if it is not yet.
    RibbonCategoryPage* Category(int position) const;
    bool IsCategoryFilled(int position) const;
    int CategoryPosition(const RibbonCategoryPage* category) const;

    int ActiveCategory() const;
    // Makes the category at `position` active; announces it when it changed.
    // With `restore` a minimised ribbon shows its panels again.
    void SetActiveCategory(int position, bool restore = false);
    // Opens the category at `position` as a click on its tab does: in a
    // minimised ribbon its panels drop down, and it is announced even when
    // it was active already.
    void OpenCategory(int position);
    QTabBar* Tabs() const { return tabs_; }

    // A minimised ribbon shows only its tabs (a double click on a tab switches
    // between the two). A click on a tab then opens that category's panels
    // over the window and announces the category, even the active one.
    bool IsMinimized() const { return minimized_; }
    void SetMinimized(bool minimized);
    bool IsDropDownShown() const;
    void CloseDropDown();

    QToolButton* ApplicationButton() const { return appButton_; }
    // The application menu, made and filled first if it is not yet.
    RibbonApplicationMenu* ApplicationMenu() const;
    bool IsApplicationMenuMade() const { return appMenu_ != nullptr; }
    // What fills the application menu when it is first wanted.
    void SetApplicationMenuFill(MenuFill fill);
    void SetApplicationButton(const QIcon& icon, const QString& tooltip, const QString& description,
                              int size);
    RibbonQuickAccess* QuickAccess() const { return quickAccess_; }
    // Adds a button at the right of the tabs (after the ones already there).
    void AddTabElement(QToolButton* button);
    const std::vector<QToolButton*>& TabElements() const { return tabElementButtons_; }

    // The ribbon from the keyboard (Alt, F10, Alt with a letter).
    RibbonKeyTips* KeyTips() const { return keyTips_; }

    // The first control of any category bound to command `id`; categories
    // not yet filled are filled in turn until it is found.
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
    void FillCategory(int position) const;
    static QWidget* FindElementIn(const RibbonCategoryPage& category, int id);
    // Widgets still marked under the mouse after a popup or another window
    // had the mouse are drawn normal again when the mouse is elsewhere.
    void ClearStaleHover();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsSecondClickOnTab(const QMouseEvent* event);

    QToolButton* appButton_;
    mutable RibbonApplicationMenu* appMenu_ = nullptr;
    mutable MenuFill menuFill_;
    RibbonQuickAccess* quickAccess_;
    QTabBar* tabs_;
    QHBoxLayout* tabElements_;
    std::vector<QToolButton*> tabElementButtons_;
    QStackedWidget* pages_;
    std::vector<RibbonCategoryPage*> categories_;
    mutable std::vector<CategoryFill> fills_; // emptied once a category is filled
    QGridLayout* grid_;
    QFrame* dropDown_;
    bool minimized_ = false;
    bool clickOfDoubleClick_ = false; // the tab bar's press that follows a double click
    RibbonColors colors_;
    QString styleSheet_;            // also given to the application menu when it is made
    bool styleSheetPending_ = true; // until a style sheet is applied
    QElapsedTimer sinceTabClick_;   // the click on a tab of the minimised ribbon
    RibbonKeyTips* keyTips_;
};

} // namespace zapis
