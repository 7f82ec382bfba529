/*
 * Builds the print preview pane: a toolbar above a QPrintPreviewWidget that draws on a
 * high-resolution printer the pane owns. The widget asks for its pages through paintRequested,
 * which the pane passes on as its own PaintRequested signal so that the frame can paint the text.
 * Every page change, whether from the bar or from scrolling, ends in UpdatePageState, which
 * rewrites the "page / count" label and greys the page actions at either end.
 */
#include "frame/print_preview_pane.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

namespace zapis {

// printer_ must be declared before preview_ in the header: members are initialised in declaration
// order, and the preview is constructed with printer_.get().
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
    // ShowPage refreshes the label and the actions at once instead of waiting for previewChanged.
    previousPage_ = bar->addAction(QStringLiteral("Predchádzajúca strana"), preview_,
                                   [this] { ShowPage(preview_->currentPage() - 1); });
    bar->addWidget(pageLabel_);
    nextPage_ = bar->addAction(QStringLiteral("Nasledujúca strana"), preview_,
                               [this] { ShowPage(preview_->currentPage() + 1); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Zväčšiť"), preview_, [this] { preview_->zoomIn(); });
    bar->addAction(QStringLiteral("Zmenšiť"), preview_, [this] { preview_->zoomOut(); });
    bar->addAction(QStringLiteral("Celá strana"), preview_, [this] { preview_->fitInView(); });
    bar->addSeparator();
    bar->addAction(closeCommand);
    layout->addWidget(bar);
    layout->addWidget(preview_, 1);

    // Esc leaves the preview wherever in it the focus is; keys that page and
    // scroll go to the pages.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, closeCommand, &QAction::trigger,
                  Qt::WidgetWithChildrenShortcut);
    // The preview draws its pages in a graphics view, which scrolls them.
    QWidget* pages = preview_->findChild<QGraphicsView*>();
    // Giving focus to the pane hands it to the graphics view, so paging and scrolling keys reach
    // the pages; if no such view is found, the preview itself takes the focus.
    setFocusProxy(pages ? pages : preview_);

    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewPane::PaintRequested);
    // The preview announces a new current page too, when it is scrolled.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewPane::UpdatePageState);
    // Fills the label and the page actions before the first previewChanged arrives.
    UpdatePageState();
}

PrintPreviewPane::~PrintPreviewPane() = default;

int PrintPreviewPane::PageCount() const {
    return preview_->pageCount();
}

QString PrintPreviewPane::PageText() const {
    return pageLabel_->text().trimmed();
}

void PrintPreviewPane::ShowPage(int page) {
    preview_->setCurrentPage(page);
    UpdatePageState();
}

void PrintPreviewPane::UpdatePageState() {
    const int page = preview_->currentPage();
    const int count = preview_->pageCount();
    // For example, page 3 of 5 reads "  3 / 5  " with both actions enabled; on page 1 Previous is
    // greyed, and on page 5 Next is. PageText trims the padding spaces.
    pageLabel_->setText(QStringLiteral("  %1 / %2  ").arg(page).arg(count));
    previousPage_->setEnabled(page > 1);
    nextPage_->setEnabled(page < count);
}

} // namespace zapis
