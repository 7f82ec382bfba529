/*
 * Builds a standalone help browser over the resource pages: a toolbar with back, forward and
 * contents buttons sits above a QTextBrowser that resolves pages under ":/help". The window
 * centres itself over its parent's window the first time the program shows it, and Escape closes
 * it.
 */
#include "frame/help_window.h"

#include <QAction>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace zapis {

// Qt::Window makes it a top-level window of its own even though it has a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("ZapisEditor - Manuál"));
    resize(760, 620);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* back = bar->addAction(QStringLiteral("Späť"), browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QStringLiteral("Dopredu"), browser_, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("Obsah"), this, &HelpWindow::ShowContents);
    // Both start disabled; the browser's availability signals enable them once there is history to
    // move through.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    layout->addWidget(bar);

    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    browser_->document()->setDocumentMargin(14);
    layout->addWidget(browser_, 1);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::showEvent(QShowEvent* event) {
    // Only the first show by the program centres the window; later shows, and shows coming from
    // the window system, leave it wherever the user put it.
    if (!placed_ && !event->spontaneous()) {
        CentreOverParent();
        placed_ = true;
    }
    QWidget::showEvent(event);
}

void HelpWindow::CentreOverParent() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        return;
    }
    QRect frame(QPoint(), frameGeometry().size().expandedTo(size()));
    frame.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect available = screen->availableGeometry();
        // The max keeps clamp's lower bound at or below its upper one when the window is larger
        // than the screen; in that case the window is pinned to the left or top edge.
        frame.moveLeft(std::clamp(frame.left(), available.left(),
                                  std::max(available.left(), available.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), available.top(),
                                 std::max(available.top(), available.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}

void HelpWindow::ShowContents() {
    browser_->setSource(QUrl(kHelpContents));
}

} // namespace zapis
