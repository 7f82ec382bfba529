// Printing the editor text, and the print preview shown in the frame.

#include <QAction>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStackedWidget>
#include <QTimer>

#include "frame/editor_text_printer.h"
#include "frame/main_frame.h"
#include "frame/print_preview_pane.h"
#include "platform/command_router.h"
#include "platform/print_dialogs.h"
#include "platform/services.h"
#include "resources/command_ids.h"

using namespace zapis;

namespace {

// Asks for the printer and its settings; false when the user cancels.
bool ChoosePrinter(PrintDialogs& dialogs, QPrinter& printer, const QPlainTextEdit* editor, QWidget* parent) {
    return dialogs.ChoosePrinter(printer, editor->textCursor().hasSelection(), parent);
}

} // namespace

void CMainFrame::BindPrintCommands() {
    CommandRouter& commands = *m_pCommands;
    commands.Bind(cmd::PrintSetup, [this] { OnFilePrintSetup(); });
    commands.Bind(cmd::FilePrint, [this] { OnFilePrint(true); });
    commands.Bind(cmd::FilePrintDirect, [this] { OnFilePrint(false); });
    commands.Bind(
        cmd::FilePrintPreview, [this] { OnFilePrintPreview(); },
        [this](CommandState& state) { state.SetCheck(IsPrintPreviewShown()); });
    commands.Bind(
        cmd::PreviewPrint, [this] { PrintFromPreview(); },
        [this](CommandState& state) { state.Enable(IsPrintPreviewShown()); });
    commands.Bind(
        cmd::PreviewClose, [this] { ClosePrintPreview(); },
        [this](CommandState& state) { state.Enable(IsPrintPreviewShown()); });
    // New and Open wait while the preview is shown.
    const auto notInPreview = [this](CommandState& state) { state.Enable(!IsPrintPreviewShown()); };
    commands.BindUpdate(cmd::FileNew, notInPreview);
    commands.BindUpdate(cmd::FileOpen, notInPreview);
}

// The default printer is asked for its page when a print first needs it, not
// at every start: asking loads the print system and talks to it.
const QPageLayout& CMainFrame::PageLayout() const {
    if (!m_pageLayout.isValid()) {
        m_pageLayout = QPrinter(QPrinter::HighResolution).pageLayout();
    }
    return m_pageLayout;
}

bool CMainFrame::IsPrintPreviewShown() const {
    return m_pPrintPreview != nullptr;
}

void CMainFrame::OnFilePrint(bool withDialog) {
    if (IsPrintPreviewShown()) {
        QTimer::singleShot(0, this, [this] { m_pCommands->Execute(cmd::PreviewPrint); });
        return;
    }
    PrintEditor(withDialog);
}

void CMainFrame::OnFilePrintSetup() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageLayout());
    if (m_services.printDialogs().SetUpPage(printer, this)) {
        m_pageLayout = printer.pageLayout();
    }
}

// Prints the editor text (or only its selection, when the user asked for it)
// in the editor font at its size.
void CMainFrame::PrintEditorText(QPrinter& printer) {
    const QString text = printer.printRange() == QPrinter::Selection ? m_pEditor->textCursor().selectedText()
                                                                     : m_pEditor->toPlainText();
    PrintTextPages(text, PrinterFont(m_pEditor->font(), m_pEditor->logicalDpiY()), printer);
}

void CMainFrame::OnFilePrintPreview() {
    if (IsPrintPreviewShown()) {
        QTimer::singleShot(0, this, [this] { m_pCommands->Execute(cmd::PreviewClose); });
        return;
    }
    ShowPrintPreview();
}

void CMainFrame::PrintEditor(bool withDialog) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    printer.setPageLayout(PageLayout());
    // Quick print goes to the default printer; without one the user chooses.
    if (withDialog || !m_services.printDialogs().HasDefaultPrinter()) {
        if (!ChoosePrinter(m_services.printDialogs(), printer, m_pEditor, this)) {
            return;
        }
    }
    PrintEditorText(printer);
}

void CMainFrame::ShowPrintPreview() {
    m_pPrintPreview = new PrintPreviewPane(m_pCommands->Action(cmd::PreviewPrint),
                                           m_pCommands->Action(cmd::PreviewClose), m_pCentral);
    m_pPrintPreview->Printer()->setDocName(windowTitle());
    m_pPrintPreview->Printer()->setPageLayout(PageLayout());
    connect(m_pPrintPreview, &PrintPreviewPane::PaintRequested, m_pEditor,
            [this](QPrinter* printer) { PrintEditorText(*printer); });
    m_pCentral->addWidget(m_pPrintPreview);
    m_pCentral->setCurrentWidget(m_pPrintPreview);
    // The preview takes the keys, as the editor did: Esc, paging, scrolling.
    m_pPrintPreview->setFocus();
}

void CMainFrame::ClosePrintPreview() {
    if (!m_pPrintPreview) {
        return;
    }
    m_pCentral->setCurrentWidget(m_pEditor);
    m_pCentral->removeWidget(m_pPrintPreview);
    m_pPrintPreview->deleteLater();
    m_pPrintPreview = nullptr;
    m_pEditor->setFocus();
    m_pCommands->RefreshAll();
}

void CMainFrame::PrintFromPreview() {
    if (!m_pPrintPreview) {
        return;
    }
    QPrinter* printer = m_pPrintPreview->Printer();
    if (ChoosePrinter(m_services.printDialogs(), *printer, m_pEditor, this)) {
        PrintEditorText(*printer);
    }
    ClosePrintPreview();
}
