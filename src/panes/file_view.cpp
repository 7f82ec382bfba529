/*
 * Hosts a CViewTree and answers its signals: FillTree either builds the tree now through
 * FileTreeBuilder or, while the pane is hidden, clears it and leaves the build to showEvent.
 * Opening picks one of the frame's FilePaneActions by the PDF setting and the mode. A PDF that is
 * no longer a regular file makes the pane refresh instead of opening it. Refresh asks the frame
 * for the mode's current directory setting and falls back to the last directory.
 */
#include "panes/file_view.h"

#include "panes/file_tree.h"
#include "panes/view_tree.h"
#include "platform/native_path.h"

#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace zapis {

namespace {

// One pixel between the pane's edge and the tree, where the frame is drawn.
constexpr int kFrameWidth = 1;

// The error_code overload turns a missing or unreadable path into false instead of throwing.
bool IsRegularFile(const QString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(NativePath(path).toStdString(), error);
}

} // namespace

CFileView::CFileView(QWidget* parent) : QWidget(parent), m_wndFileView(new CViewTree(this)) {
    auto* layout = new QVBoxLayout(this);
    // The one-pixel margins leave the strip that paintEvent draws the frame in.
    layout->setContentsMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
    layout->addWidget(m_wndFileView);
    setFocusProxy(m_wndFileView);
    connect(m_wndFileView, &CViewTree::openRequested, this, &CFileView::OnFileOpen);
    connect(m_wndFileView, &CViewTree::menuRequested, this, &CFileView::ShowContextMenu);
}

void CFileView::FillTree(FileViewMode mode, const QString& directory) {
    m_strDirectory = directory;
    m_nMode = mode;
    m_wndFileView->SetRootDir(directory);
    if (isVisible()) {
        BuildTree();
        return;
    }
    // The old items go at once, so a hidden pane never shows another directory's tree when it
    // appears; the flag makes showEvent build the new one.
    m_wndFileView->clear();
    m_bFillPending = true;
}

void CFileView::BuildTree() {
    m_bFillPending = false;
    // The builder is made from m_bShowPdf on each fill, so a SetShowPdf change takes effect at the
    // next fill.
    const FileTreeNode tree = FileTreeBuilder(m_bShowPdf).Build(NativePath(m_strDirectory).toStdString());
    m_wndFileView->Fill(tree);
}

void CFileView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_bFillPending) {
        BuildTree();
    }
}

void CFileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // Moving the top-left corner one pixel out places the outline in the margin around the tree.
    painter.drawRect(m_wndFileView->geometry().adjusted(-1, -1, 0, 0));
}

void CFileView::ShowContextMenu(const QPoint& globalPos) {
    if (m_pMenu) {
        m_pMenu->popup(globalPos);
    }
}

void CFileView::OnFileOpen() {
    const QString path = m_wndFileView->GetSelectedFile();
    if (!path.isEmpty()) {
        Open(path);
    }
}

void CFileView::Open(const QString& path) {
    // A PDF pane always uses the shell action; otherwise fvmTexts opens an etalon and any other
    // mode opens an archived text.
    const FilePaneActions::PathAction& action =
        m_bShowPdf ? m_actions.openWithShell
                   : (m_nMode == fvmTexts ? m_actions.openEtalon : m_actions.openArchive);
    if (m_bShowPdf && !IsRegularFile(path)) {
        // Gone, or no longer a plain file, since the tree was filled: the
        // tree shows what is there now instead.
        OnRefresh();
        return;
    }
    // An action the frame left unset is an empty std::function, so nothing happens.
    if (action) {
        action(path);
    }
}

void CFileView::OnFileClose() {
    // CollapseSelected answers 1 when nothing with children was collapsed (a file, an empty folder
    // or no selection); only then, in the texts pane, is the etalon closed.
    if (m_wndFileView->CollapseSelected() == 1 && m_nMode == fvmTexts && m_actions.closeEtalon) {
        m_actions.closeEtalon();
    }
}

void CFileView::OnRefresh() {
    // With a directorySetting callback a changed setting is picked up; without one the pane
    // refills its last directory.
    const QString directory =
        m_actions.directorySetting ? m_actions.directorySetting(m_nMode) : m_strDirectory;
    FillTree(m_nMode, directory);
}

} // namespace zapis
