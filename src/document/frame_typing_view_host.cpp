/*
 * Gives the typing view access to the main frame. Timer calls, the look and the help call are
 * passed straight on to the frame. Category queries compare the frame's active category number
 * with its etalon, editor and result numbers. Font and look are read from frame fields. Selecting
 * an etalon line goes through the first list widget found inside the etalon dock. The frame itself
 * is the parent for dialogs.
 */
#include "document/frame_typing_view_host.h"

#include "frame/main_frame.h"

#include <QDockWidget>
#include <QListWidget>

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
    // The etalon pane fills itself from the frame's etalon text; the frame
    // offers no refill yet.
}

void FrameTypingViewHost::SelectEtalonLine(int line) {
    if (!frame_.m_wndEtalonPane) {
        return;
    }
    // Looks up the first QListWidget among the dock's descendants; with no pane or no list nothing
    // happens.
    auto* list = frame_.m_wndEtalonPane->findChild<QListWidget*>();
    if (!list) {
        return;
    }
    if (line >= 0 && line < list->count()) {
        list->setCurrentRow(line);
    } else {
        // An out-of-range line, negative ones included, leaves no row current and nothing
        // selected.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

void FrameTypingViewHost::RefillArchivePane() {
    // The archive pane's contents are private to the frame; refilled there
    // once it offers the operation.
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

QWidget* FrameTypingViewHost::DialogParent() const {
    return &frame_;
}

} // namespace zapis
