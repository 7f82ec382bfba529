#include "frame/frame_typing_view_host.h"

#include "frame/file_pane_contents.h"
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

bool FrameTypingViewHost::HasEtalonText() const {
    return !frame_.m_strEtalonText.empty();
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

std::string FrameTypingViewHost::EtalonDisplay() const {
    return frame_.m_strEtalonDisplay;
}

bool FrameTypingViewHost::IsArchiveShown() const {
    return frame_.m_bArchiveShown == 1;
}

std::string FrameTypingViewHost::ArchiveText() const {
    return frame_.m_strArchiveText;
}

void FrameTypingViewHost::CloseArchive() {
    if (frame_.m_bArchiveShown != 1) {
        return;
    }
    frame_.m_strArchiveText.clear();
    frame_.m_strArchivePath.clear();
    frame_.m_strArchiveTitle.clear();
    frame_.m_bArchiveShown = 0;
    if (CZapisEditorView* view = frame_.TypingView(); view && view->GetDocument()) {
        SetDocumentTitle(kUntitledTitle, *view->GetDocument());
    }
}

int FrameTypingViewHost::ChooseEtalonFile() {
    return frame_.ChooseEtalonFile();
}

int FrameTypingViewHost::SetEtalonFile(const QString& path) {
    return frame_.SetEtalonFile(path);
}

int FrameTypingViewHost::LoadEtalonText() {
    return frame_.LoadEtalonText(frame_.TypingView());
}

int FrameTypingViewHost::LoadAnswerText() {
    return frame_.LoadAnswerText(frame_.TypingView());
}

bool FrameTypingViewHost::OpenEtalon() {
    return frame_.OpenEtalon(frame_.TypingView());
}

bool FrameTypingViewHost::HasReferenceText() const {
    return frame_.HasReferenceText();
}

bool FrameTypingViewHost::IsEtalonLoaded() const {
    return frame_.m_bEtalonLoaded != 0;
}

void FrameTypingViewHost::SetEtalonLoaded(bool loaded) {
    frame_.m_bEtalonLoaded = loaded ? 1 : 0;
}

QString FrameTypingViewHost::EtalonPath() const {
    return frame_.m_strEtalonPath;
}

QString FrameTypingViewHost::EtalonTitle() const {
    return frame_.m_strEtalonTitle;
}

std::string FrameTypingViewHost::ReferenceText() const {
    return frame_.m_strAnswerPath.isEmpty() ? frame_.m_strEtalonText : frame_.m_strAnswerText;
}

void FrameTypingViewHost::ForgetEtalonTexts(bool keepTitle) {
    frame_.m_strAnswerText.clear();
    frame_.m_strAnswerPath.clear();
    frame_.m_strEtalonText.clear();
    frame_.m_strEtalonPath.clear();
    frame_.FillEtalonPane();
    if (!keepTitle) {
        frame_.m_strEtalonTitle.clear();
    }
}

void FrameTypingViewHost::SetEtalonCaption(const QString& title) {
    frame_.SetEtalonCaption(title);
}

void FrameTypingViewHost::HideEtalonPane() {
    if (frame_.m_wndEtalonPane && !frame_.m_wndEtalonPane->isHidden()) {
        frame_.m_bShowEtalonPane = 0;
        frame_.m_wndEtalonPane->hide();
    }
}

void FrameTypingViewHost::ActivateEditorCategory() {
    frame_.ActivateCategory(frame_.m_nEditorCategory);
}

void FrameTypingViewHost::ActivateResultCategory() {
    frame_.ActivateCategory(frame_.m_nResultCategory);
}

void FrameTypingViewHost::SetLineMetrics(int editorLineChars, int charWidth, int charHeight) {
    frame_.m_nEditorLineChars = editorLineChars;
    frame_.m_nCharWidth = charWidth;
    frame_.m_nCharHeight = charHeight;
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
