#include "dialogs/modeless_sheet.h"

#include <QDialog>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace zapis {

namespace {

// The sheet's window. Esc is the pages' "Storno"; the close box closes the
// window without it.
class SheetWindow final : public QDialog {
  public:
    SheetWindow(QWidget* parent, std::function<void()> onEscape)
        : QDialog(parent), onEscape_(std::move(onEscape)) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            onEscape_();
            return;
        }
        QDialog::keyPressEvent(event);
    }

  private:
    std::function<void()> onEscape_;
};

} // namespace

ModelessSheet::ModelessSheet(const QString& caption, QWidget* owner) : caption_(caption), owner_(owner) {}

ModelessSheet::~ModelessSheet() {
    if (QDialog* window = window_.data()) {
        ForgetWindow();
        delete window;
    }
}

// The window goes away: nothing it or its pages send while they are being
// taken down reaches the sheet any more.
void ModelessSheet::ForgetWindow() {
    if (window_) {
        window_->disconnect(this);
    }
    if (tabs_) {
        tabs_->disconnect(this);
    }
    window_ = nullptr;
    tabs_ = nullptr;
}

QDialog* ModelessSheet::Window() const {
    return window_.data();
}

void ModelessSheet::Show(int page) {
    page_ = page;
    if (window_) {
        tabs_->setCurrentIndex(page);
        return;
    }
    QDialog* window = CreateWindow();
    if (remembered_.top() != 0) {
        // The window's own area goes back where it was: before the window is
        // shown its frame is not known, so a frame position would be taken
        // for the area's and the sheet would creep by the frame each time.
        window->adjustSize();
        window->setGeometry(QRect(rememberedArea_, window->size()));
    }
    window->show();
}

void ModelessSheet::PostClose() {
    QMetaObject::invokeMethod(
        this, [this] { OnClosed(kSheetCloseCommand); }, Qt::QueuedConnection);
}

void ModelessSheet::OnClosed(int wParam) {
    // A second "Storno" posted before the first was handled finds no window.
    if (wParam != kSheetCloseCommand || !window_) {
        return;
    }
    QDialog* window = window_.data();
    remembered_ = window->frameGeometry();
    rememberedArea_ = window->geometry().topLeft();
    ForgetWindow();
    window->hide();
    window->deleteLater();
    Q_EMIT closedByStorno();
}

void ModelessSheet::OnPageActivated(int) {}

QDialog* ModelessSheet::CreateWindow() {
    auto* window = new SheetWindow(owner_.data(), [this] { PostClose(); });
    window->setWindowTitle(caption_);
    window->setModal(false);

    auto* tabs = new QTabWidget(window);
    AddPages(*tabs);
    tabs->setCurrentIndex(page_);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    window_ = window;
    tabs_ = tabs;
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        page_ = index;
        OnPageActivated(index);
    });
    // The close box, or anything else that ends the window: no place is remembered.
    connect(window, &QDialog::finished, this, [this, window] {
        if (window_ == window) {
            ForgetWindow();
        }
        window->deleteLater();
    });
    OnPageActivated(tabs->currentIndex());
    return window;
}

} // namespace zapis
