/*
 * Implements the exercise's host interface by forwarding each call to the main frame, mostly one
 * to one. The ribbon categories are addressed through the rcEtalon, rcEditor and rcResult ids. The
 * pane and ribbon lookups tolerate a frame that has not built them, turning into no-ops or a null
 * control.
 */
#include "frame/frame_typing_view_host.h"

#include "frame/main_frame.h"
#include "panes/file_pane_contents.h"

#include "document/document_files.h"
#include "document/zapis_editor_doc.h"
#include "ribbon/ribbon.h"
#include "view/zapis_editor_view.h"

namespace zapis {
namespace {

constexpr unsigned kHelpFinder = 0x000B;

} // namespace

// Holds only a reference to the frame; the QObject parent decides who deletes the host.
FrameTypingViewHost::FrameTypingViewHost(CMainFrame& frame, QObject* parent)
    : QObject(parent), frame_(frame) {}

void FrameTypingViewHost::StartWritingTimer() {
    frame_.StartWritingTimer();
}

void FrameTypingViewHost::StopWritingTimer() {
    frame_.StopWritingTimer();
}

bool FrameTypingViewHost::IsEtalonCategoryActive() const {
    return frame_.IsCategoryActive(rcEtalon);
}

// Not among TypingViewHost's own declarations; it overrides a member of EditorHost, as
// ShowHelpFinder does.
bool FrameTypingViewHost::IsEditorCategoryActive() const {
    return frame_.IsCategoryActive(rcEditor);
}

bool FrameTypingViewHost::IsResultCategoryActive() const {
    return frame_.IsCategoryActive(rcResult);
}

bool FrameTypingViewHost::IsEtalonPaneVisible() const {
    return frame_.IsEtalonPaneVisible();
}

void FrameTypingViewHost::FillEtalonPane() {
    frame_.FillEtalonPane();
}

void FrameTypingViewHost::SelectEtalonLine(int line) {
    frame_.SelectEtalonLine(line);
}

void FrameTypingViewHost::RefillArchivePane() {
    // The frame may return no archive pane contents; then the refill is skipped silently, as it is
    // for the texts pane.
    if (zapis::FilePaneContents* archive = frame_.ArchivePaneContents()) {
        archive->FillTree();
    }
}

void FrameTypingViewHost::RefillTextsPane() {
    if (zapis::FilePaneContents* texts = frame_.TextsPaneContents()) {
        texts->FillTree();
    }
}

int FrameTypingViewHost::AppLook() const {
    return frame_.AppLook();
}

void FrameTypingViewHost::ApplyLook(int lookId) {
    frame_.OnApplicationLook(lookId);
}

LogFont FrameTypingViewHost::EditorFont() const {
    return frame_.EditorFont();
}

void FrameTypingViewHost::ShowHelpFinder() {
    frame_.WinHelp(0, kHelpFinder);
}

void FrameTypingViewHost::SetEditorFont(const LogFont& font) {
    frame_.SetEditorFont(font);
}

int FrameTypingViewHost::FontSize() const {
    return frame_.FontSize();
}

void FrameTypingViewHost::SetFontSize(int size) {
    frame_.SetFontSize(size);
}

PaneSwitches FrameTypingViewHost::ShownPanes() const {
    return frame_.ShownPanes();
}

void FrameTypingViewHost::SetShownPanes(const PaneSwitches& panes) {
    frame_.SetShownPanes(panes);
}

void FrameTypingViewHost::SetStudentCaption(const QString& studentName) {
    frame_.SetStudentCaption(studentName);
}

QWidget* FrameTypingViewHost::RibbonControl(int id) const {
    // Without a ribbon bar the answer is null without any lookup; otherwise it is whatever
    // FindElement returns for the id.
    return frame_.RibbonBar() ? frame_.RibbonBar()->FindElement(id) : nullptr;
}

void FrameTypingViewHost::ActivateEditorCategory() {
    frame_.ActivateCategory(rcEditor);
}

void FrameTypingViewHost::ActivateResultCategory() {
    frame_.ActivateCategory(rcResult);
}

int FrameTypingViewHost::ConfirmNewEtalon() {
    // Without the application nothing is asked and nothing is deleted: the
    // typed text is kept for the evaluation against the new etalon.
    return frame_.AskNewEtalon();
}

} // namespace zapis
