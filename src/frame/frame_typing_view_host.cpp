#include "frame/frame_typing_view_host.h"

#include "panes/file_pane_contents.h"
#include "frame/main_frame.h"

#include "document/document_files.h"
#include "document/zapis_editor_doc.h"
#include "view/zapis_editor_view.h"
#include "frame/ribbon/ribbon.h"

#include <QDockWidget>

namespace zapis {
namespace {

constexpr unsigned kHelpFinder = 0x000B;

} // namespace

FrameTypingViewHost::FrameTypingViewHost(CMainFrame& frame, QObject* parent)
    : QObject(parent), frame_(frame) {}

void FrameTypingViewHost::StartWritingTimer() {
    frame_.StartWritingTimer();
}

void FrameTypingViewHost::StopWritingTimer() {
    frame_.StopWritingTimer();
}

bool FrameTypingViewHost::IsEtalonCategoryActive() const {
    return frame_.m_nActiveCategory == frame_.m_nEtalonCategory;
}

bool FrameTypingViewHost::IsEditorCategoryActive() const {
    return frame_.m_nActiveCategory == frame_.m_nEditorCategory;
}

bool FrameTypingViewHost::IsResultCategoryActive() const {
    return frame_.m_nActiveCategory == frame_.m_nResultCategory;
}

bool FrameTypingViewHost::IsEtalonPaneVisible() const {
    return frame_.m_wndEtalonPane && !frame_.m_wndEtalonPane->isHidden();
}

void FrameTypingViewHost::FillEtalonPane() {
    frame_.FillEtalonPane();
}

void FrameTypingViewHost::SelectEtalonLine(int line) {
    frame_.SelectEtalonLine(line);
}

void FrameTypingViewHost::RefillArchivePane() {
    if (zapis::FilePaneContents* archive = frame_.ArchivePaneContents()) {
        archive->FillTree();
    }
}

int FrameTypingViewHost::AppLook() const {
    return frame_.m_nAppLook;
}

void FrameTypingViewHost::ApplyLook(int lookId) {
    frame_.OnApplicationLook(lookId);
}

LogFont FrameTypingViewHost::EditorFont() const {
    return frame_.m_lfFont;
}

void FrameTypingViewHost::ShowHelpFinder() {
    frame_.WinHelp(0, kHelpFinder);
}

void FrameTypingViewHost::SetEditorFont(const LogFont& font) {
    frame_.m_lfFont = font;
}

int FrameTypingViewHost::FontSize() const {
    return frame_.m_nFontSize;
}

void FrameTypingViewHost::SetFontSize(int size) {
    frame_.m_nFontSize = size;
}

QWidget* FrameTypingViewHost::RibbonControl(int id) const {
    return frame_.m_wndRibbonBar ? frame_.m_wndRibbonBar->FindElement(id) : nullptr;
}

void FrameTypingViewHost::ActivateEditorCategory() {
    frame_.ActivateCategory(frame_.m_nEditorCategory);
}

void FrameTypingViewHost::ActivateResultCategory() {
    frame_.ActivateCategory(frame_.m_nResultCategory);
}

int FrameTypingViewHost::ConfirmNewEtalon() {
    // Without the application nothing is asked and nothing is deleted: the
    // typed text is kept for the evaluation against the new etalon.
    return newEtalonQuestion_ ? newEtalonQuestion_() : 0;
}

QWidget* FrameTypingViewHost::DialogParent() const {
    return &frame_;
}

} // namespace zapis
