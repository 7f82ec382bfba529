#pragma once
// The print preview shown in the frame in place of the editor: the pages of
// the editor text with a bar to page, zoom, print and close. Esc closes it, and
// the page buttons are greyed on the first and on the last page.

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace zapis {

class PrintPreviewPane final : public QWidget {
    Q_OBJECT

  public:
    // `printCommand` and `closeCommand` are the frame's commands for printing
    // from the preview and closing it.
    PrintPreviewPane(QAction* printCommand, QAction* closeCommand, QWidget* parent);
    ~PrintPreviewPane() override;

    QPrinter* Printer() const { return printer_.get(); }
    // The number of pages shown, and the bar's "current / count" text.
    int PageCount() const;
    QString PageText() const;

  Q_SIGNALS:
    void PaintRequested(QPrinter* printer);

  private:
    void ShowPage(int page);
    void UpdatePageState();

    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* preview_;
    QLabel* pageLabel_;
    QAction* previousPage_ = nullptr;
    QAction* nextPage_ = nullptr;
};

} // namespace zapis
