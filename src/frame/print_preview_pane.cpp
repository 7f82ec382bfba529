#include "frame/print_preview_pane.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace zapis {

PrintPreviewPane::PrintPreviewPane(QAction* printCommand, QAction* closeCommand, QWidget* parent)
    : QWidget(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      preview_(new QPrintPreviewWidget(printer_.get(), this)), pageLabel_(new QLabel(this)) {
    setObjectName(QStringLiteral("PrintPreviewPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    bar->addAction(printCommand);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Predchádzajúca strana"), preview_, [this] {
        preview_->setCurrentPage(preview_->currentPage() - 1);
        UpdatePageLabel();
    });
    bar->addWidget(pageLabel_);
    bar->addAction(QStringLiteral("Nasledujúca strana"), preview_, [this] {
        preview_->setCurrentPage(preview_->currentPage() + 1);
        UpdatePageLabel();
    });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Zväčšiť"), preview_, [this] { preview_->zoomIn(); });
    bar->addAction(QStringLiteral("Zmenšiť"), preview_, [this] { preview_->zoomOut(); });
    bar->addAction(QStringLiteral("Celá strana"), preview_, [this] { preview_->fitInView(); });
    bar->addSeparator();
    bar->addAction(closeCommand);
    layout->addWidget(bar);
    layout->addWidget(preview_, 1);

    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewPane::PaintRequested);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewPane::UpdatePageLabel);
}

PrintPreviewPane::~PrintPreviewPane() = default;

int PrintPreviewPane::PageCount() const {
    return preview_->pageCount();
}

QString PrintPreviewPane::PageText() const {
    return pageLabel_->text().trimmed();
}

void PrintPreviewPane::UpdatePageLabel() {
    pageLabel_->setText(
        QStringLiteral("  %1 / %2  ").arg(preview_->currentPage()).arg(preview_->pageCount()));
}

} // namespace zapis
