#pragma once
// The ribbon from the keyboard, by key tips. Alt pressed and released alone,
// or F10, shows a key tip over the application button, the quick-access
// buttons, the category tabs and the buttons beside them. A tab's keys open
// that category and show the tips of its controls; a control's keys run it (a
// combo box or an edit box takes the keyboard, a split button opens its menu,
// a check box turns over); the application button's keys open its menu with
// tips over its entries. Esc steps back one level, from the controls to the
// tabs and from the tabs to none. Alt held with a letter goes straight to the
// top-level tip of that letter. A click, the window losing the keyboard, or a
// key that is neither a letter, a digit nor a modifier hides them; a letter or
// digit that no tip starts with is ignored and the tips stay.
//
// Only a plain Alt pressed and released with no other key between shows the
// tips: AltGr, where many layouts keep their accents, and Alt together with
// Ctrl or Shift show nothing.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "ribbon/ribbon_key_tip_overlay.h"

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace zapis {

class Ribbon;
class RibbonPanel;
struct RibbonElementInfo;

class RibbonKeyTips final : public QObject {
    Q_OBJECT

  public:
    enum class Level {
        none,
        top,             // application button, quick access, tabs, buttons beside the tabs
        category,        // the controls of the active category
        panel,           // the controls of a collapsed panel dropped down
        applicationMenu, // the entries of the application menu
        subMenu,         // the entries of its sub-menu
    };

    explicit RibbonKeyTips(Ribbon& ribbon);

    // Keys the program gives an element instead of the ones from its label.
    static void SetKeys(QWidget* element, const QString& keys);

    Level CurrentLevel() const { return level_; }
    // The keys of the tips shown, in order: those that still match the keys
    // typed so far at this level.
    QStringList ShownKeys() const;
    // The element whose tip at this level has `keys`.
    QWidget* Element(const QString& keys) const;
    // The overlay the tips of this level are drawn on, if any are shown.
    RibbonKeyTipOverlay* Overlay() const { return overlay_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Target {
        QPointer<QWidget> widget;
        QString label;
        QString keys;
        KeyTipPlace place = KeyTipPlace::bottom;
        QRect area; // within the widget; empty for all of it
        std::function<void()> run;
    };

    // The tips of each level (ribbon_key_tip_targets.cpp).
    std::vector<Target> TargetsOf(Level level);
    std::vector<Target> TopTargets();
    std::vector<Target> CategoryTargets();
    void AddPanelTargets(const RibbonPanel& panel, std::vector<Target>& targets);
    Target ElementTarget(const RibbonElementInfo& element, const RibbonPanel& panel);
    std::vector<Target> ApplicationMenuTargets();
    std::vector<Target> SubMenuTargets();
    // What a tip does: `run` once the tips are gone; a click on `button`,
    // closing the drop-down it was on; `open` something and show its tips.
    std::function<void()> Finally(std::function<void()> run);
    std::function<void()> Clicks(QAbstractButton* button);
    std::function<void()> ShowsLevel(Level level, std::function<void()> open);

    // The keys of each of `targets`, in order: those the target or its
    // element was given, or else ones made from its label.
    static std::vector<QString> KeysOf(const std::vector<Target>& targets);
    void Show(Level level);
    void ShowTopLevel();
    // Steps back one level (Esc).
    void StepBack();
    // Ends the tips (and an Alt pressed meanwhile counts no more); a
    // drop-down or menu opened on the way stays open.
    void Hide();
    void ShowTips();
    void Press(QChar key);
    bool HasTopLevelKey(QChar key);
    // Forgets the tips of the level shown; the drop-down they were on stays.
    void Clear();

    // `press` is false for the shortcut override that comes before a key press.
    bool OnKey(QWidget* receiver, QKeyEvent* key, QEvent::Type type);
    bool OnKeyWithoutTips(QKeyEvent* key, bool press);
    bool OnKeyWhileShown(QKeyEvent* key, bool press);
    bool IsRibbonWindow(const QWidget* widget) const;
    bool IsOwnPopup(const QWidget* widget) const;

    Ribbon& ribbon_;
    Level level_ = Level::none;
    std::vector<Target> targets_;
    QString typed_; // the keys typed so far at this level
    QPointer<RibbonKeyTipOverlay> overlay_;
    QPointer<QWidget> host_;              // the window the tips are drawn on
    QPointer<const RibbonPanel> dropped_; // the collapsed panel shown at Level::panel
    bool altPressedAlone_ = false;        // Alt is down and nothing else was pressed since
    bool stepping_ = false;               // a drop-down closed on purpose
};

} // namespace zapis
