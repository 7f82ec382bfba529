#include "frame/help_window.h"

#include <QAction>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace zapis {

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
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    layout->addWidget(bar);

    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    browser_->document()->setDocumentMargin(14);
    layout->addWidget(browser_, 1);
}

void HelpWindow::ShowContents() {
    browser_->setSource(QUrl(kHelpContents));
}

} // namespace zapis
