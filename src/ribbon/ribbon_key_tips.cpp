// The key tips' levels and the keys that move between them. Every key of the
// window passes here first (an event filter on the application): Alt is
// watched so that only Alt pressed and released alone shows the tips, and
// while they are shown their keys are taken before the widget with the
// keyboard sees them (the typing editor counts Esc as a keystroke).

#include "ribbon/ribbon_key_tips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

#include "ribbon/ribbon.h"
#include "ribbon/ribbon_application_menu.h"
#include "ribbon/ribbon_category.h"
#include "ribbon/ribbon_key_tip_keys.h"

namespace zapis {

namespace {

constexpr char kKeysProperty[] = "ribbonKeyTip";

bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

Qt::KeyboardModifiers Modifiers(const QKeyEvent& key) {
    return key.modifiers() & ~Qt::KeypadModifier;
}

// Alt alone: not AltGr, and not with Ctrl, Shift or the logo key held.
bool IsPlainAltPress(const QKeyEvent& key) {
    return key.key() == Qt::Key_Alt && !key.isAutoRepeat() && (Modifiers(key) & ~Qt::AltModifier) == 0;
}

// The letter or digit a key stands for at a tip, upper case; none for other keys.
QChar TipKeyOf(const QKeyEvent& key) {
    const QString letters = KeyTipLetters(key.text());
    if (letters.size() == 1) {
        return letters.front();
    }
    const int code = key.key();
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) {
        return QChar(code);
    }
    return {};
}

// Keys that would type or edit in the editor: taken when they end the tips.
bool TypesSomething(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
        return true;
    default:
        break;
    }
    return !key.text().isEmpty() ||
           (key.key() >= Qt::Key_Dead_Grave && key.key() <= Qt::Key_Dead_Longsolidusoverlay);
}

bool MovesInMenu(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

// Takes the key: a shortcut override so accepted keeps the window's shortcuts
// from it, and the key press then reaches no widget.
bool Take(QKeyEvent* key) {
    key->accept();
    return true;
}

} // namespace

RibbonKeyTips::RibbonKeyTips(Ribbon& ribbon) : QObject(&ribbon), ribbon_(ribbon) {
    qApp->installEventFilter(this);
}

void RibbonKeyTips::SetKeys(QWidget* element, const QString& keys) {
    element->setProperty(kKeysProperty, keys);
}

QStringList RibbonKeyTips::ShownKeys() const {
    QStringList keys;
    for (const Target& target : targets_) {
        if (target.keys.startsWith(typed_)) {
            keys << target.keys;
        }
    }
    return keys;
}

QWidget* RibbonKeyTips::Element(const QString& keys) const {
    for (const Target& target : targets_) {
        if (target.keys == keys) {
            return target.widget;
        }
    }
    return nullptr;
}

void RibbonKeyTips::ShowTopLevel() {
    Show(Level::top);
}

void RibbonKeyTips::Show(Level level) {
    Clear();
    // The controls of a category just made active are placed first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    targets_ = TargetsOf(level);
    const std::vector<QString> keys = KeysOf(targets_);
    for (std::size_t index = 0; index < targets_.size(); ++index) {
        targets_[index].keys = keys[index];
    }
    std::erase_if(targets_, [](const Target& target) { return target.keys.isEmpty() || !target.widget; });
    level_ = level;
    host_ = &ribbon_;
    if (!targets_.empty() && targets_.front().widget->window() != ribbon_.window()) {
        host_ = targets_.front().widget->window(); // a drop-down of the ribbon
    }
    ShowTips();
}

void RibbonKeyTips::ShowTips() {
    std::vector<ShownKeyTip> shown;
    for (const Target& target : targets_) {
        if (target.keys.startsWith(typed_)) {
            shown.push_back({target.keys, target.widget, target.area, target.place});
        }
    }
    if (!host_) {
        return;
    }
    overlay_ = host_->findChild<RibbonKeyTipOverlay*>(QString(), Qt::FindDirectChildrenOnly);
    if (!overlay_) {
        overlay_ = new RibbonKeyTipOverlay(host_);
    }
    overlay_->SetTips(std::move(shown));
    overlay_->show();
}

void RibbonKeyTips::Press(QChar key) {
    const QString typed = typed_ + key;
    for (const Target& target : targets_) {
        if (target.keys != typed) {
            continue;
        }
        typed_.clear();
        if (target.widget && target.widget->isEnabled() && target.run) {
            const std::function<void()> run = target.run; // the level may change under it
            run();
        } else {
            ShowTips();
        }
        return;
    }
    for (const Target& target : targets_) {
        if (target.keys.startsWith(typed)) {
            typed_ = typed;
            ShowTips();
            return;
        }
    }
    // No tip starts so: the key is ignored.
}

std::vector<QString> RibbonKeyTips::KeysOf(const std::vector<Target>& targets) {
    std::vector<KeyTipRequest> requests;
    for (const Target& target : targets) {
        QString keys = target.keys;
        if (keys.isEmpty() && target.widget) {
            keys = target.widget->property(kKeysProperty).toString();
        }
        requests.push_back({target.label, keys});
    }
    return AssignKeyTips(requests);
}

bool RibbonKeyTips::HasTopLevelKey(QChar key) {
    for (const QString& keys : KeysOf(TopTargets())) {
        if (keys.startsWith(key)) {
            return true;
        }
    }
    return false;
}

void RibbonKeyTips::StepBack() {
    const Level level = level_;
    stepping_ = true;
    switch (level) {
    case Level::none:
    case Level::top:
        Hide();
        break;
    case Level::category:
        ribbon_.CloseDropDown();
        ShowTopLevel();
        break;
    case Level::panel:
        if (RibbonCategoryPage* category = ribbon_.Category(ribbon_.ActiveCategory())) {
            category->ClosePanelDropDown();
        }
        Show(Level::category);
        break;
    case Level::applicationMenu:
        ribbon_.ApplicationMenu()->hide();
        ShowTopLevel();
        break;
    case Level::subMenu:
        ribbon_.ApplicationMenu()->ShowRecentFiles();
        Show(Level::applicationMenu);
        break;
    }
    stepping_ = false;
}

void RibbonKeyTips::Hide() {
    Clear();
    altPressedAlone_ = false;
}

void RibbonKeyTips::Clear() {
    if (overlay_) {
        overlay_->SetTips({});
        overlay_->hide();
    }
    overlay_ = nullptr;
    host_ = nullptr;
    targets_.clear();
    typed_.clear();
    level_ = Level::none;
}

bool RibbonKeyTips::IsRibbonWindow(const QWidget* widget) const {
    return widget && widget->window() == ribbon_.window();
}

bool RibbonKeyTips::IsOwnPopup(const QWidget* widget) const {
    if (!widget || widget->windowType() != Qt::Popup) {
        return false;
    }
    for (const QWidget* parent = widget; parent; parent = parent->parentWidget()) {
        if (parent == &ribbon_) {
            return true;
        }
    }
    return false;
}

bool RibbonKeyTips::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        if (auto* receiver = qobject_cast<QWidget*>(watched)) {
            return OnKey(receiver, static_cast<QKeyEvent*>(event), event->type());
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        altPressedAlone_ = false;
        if (level_ != Level::none) {
            Hide();
        }
        break;
    case QEvent::WindowDeactivate:
        if (watched == ribbon_.window()) {
            Hide();
        }
        break;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
            Hide();
        }
        break;
    case QEvent::Hide:
        // The drop-down the tips were on closed by itself.
        if (watched == host_ && !stepping_) {
            Hide();
        }
        break;
    default:
        break;
    }
    return false;
}

bool RibbonKeyTips::OnKey(QWidget* receiver, QKeyEvent* key, QEvent::Type type) {
    const bool ours = IsRibbonWindow(receiver) || (level_ != Level::none && IsOwnPopup(receiver->window()));
    if (!ours) {
        if (type != QEvent::KeyRelease && key->key() != Qt::Key_Alt) {
            altPressedAlone_ = false;
        }
        return false;
    }
    if (type == QEvent::KeyRelease) {
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && std::exchange(altPressedAlone_, false)) {
            level_ == Level::none ? ShowTopLevel() : Hide();
        }
        return false;
    }
    if (key->key() == Qt::Key_Alt) {
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
            altPressedAlone_ = IsPlainAltPress(*key);
        }
        return false;
    }
    altPressedAlone_ = false;
    const bool press = type == QEvent::KeyPress;
    return level_ == Level::none ? OnKeyWithoutTips(key, press) : OnKeyWhileShown(key, press);
}

bool RibbonKeyTips::OnKeyWithoutTips(QKeyEvent* key, bool press) {
    if (key->key() == Qt::Key_F10 && Modifiers(*key) == Qt::NoModifier) {
        if (press) {
            ShowTopLevel();
        }
        return Take(key);
    }
    if (Modifiers(*key) != Qt::AltModifier) {
        return false;
    }
    // Alt held with a letter: the top-level tip of that letter, at once.
    const QChar letter = TipKeyOf(*key);
    if (letter.isNull() || !HasTopLevelKey(letter)) {
        return false;
    }
    if (press) {
        ShowTopLevel();
        Press(letter);
    }
    return Take(key);
}

bool RibbonKeyTips::OnKeyWhileShown(QKeyEvent* key, bool press) {
    const int code = key->key();
    if (IsModifierKey(code)) {
        return false;
    }
    if (code == Qt::Key_Escape) {
        if (press) {
            StepBack();
        }
        return Take(key);
    }
    if (code == Qt::Key_F10 && Modifiers(*key) == Qt::NoModifier) {
        if (press) {
            Hide();
        }
        return Take(key);
    }
    const QChar letter = TipKeyOf(*key);
    if (!letter.isNull() && !(Modifiers(*key) & (Qt::ControlModifier | Qt::MetaModifier))) {
        if (press) {
            Press(letter);
        }
        return Take(key);
    }
    if ((level_ == Level::applicationMenu || level_ == Level::subMenu) && MovesInMenu(code)) {
        Clear(); // the menu's own keys go on without the tips
        return false;
    }
    if (TypesSomething(*key)) {
        if (press) {
            Hide();
        }
        return Take(key);
    }
    // Other keys do what they do, without the tips.
    Hide();
    return false;
}

} // namespace zapis
