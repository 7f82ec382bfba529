#pragma once
// CFileView: the contents of an explorer pane, the texts directory with its
// etalons or the archive directory with its archived results, as a tree
// (file_tree.h, view_tree.h). Opening a file loads it as the etalon (texts
// pane), opens it as an archived text, or hands a PDF to the program the
// desktop opens PDF files with; what each of these does is given by the
// frame as FilePaneActions.
//
// A fill while the pane is hidden is kept until the pane shows, so a hidden
// pane over a large archive costs nothing at start-up.

#include "panes/file_pane_contents.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace zapis {

class CViewTree;

struct FilePaneActions {
    using PathAction = std::function<void(const QString& path)>;

    PathAction openEtalon;    // the texts pane's files
    PathAction openArchive;   // the archive pane's text files
    PathAction openWithShell; // PDF files
    std::function<void()> closeEtalon;
    // The directory setting a pane of this mode shows now.
    std::function<QString(FileViewMode mode)> directorySetting;
};

class CFileView final : public QWidget, public FilePaneContents {
    Q_OBJECT

  public:
    explicit CFileView(QWidget* parent = nullptr);

    void SetActions(FilePaneActions actions) { m_actions = std::move(actions); }
    const FilePaneActions& Actions() const { return m_actions; }
    // The menu a right click in the tree shows ("Průzkumník"); the pane does
    // not own it.
    void SetContextMenu(QMenu* menu) { m_pMenu = menu; }
    QMenu* ContextMenu() const { return m_pMenu; }

    // Shows `directory` in `mode`: a new tree, only its root expanded.
    void FillTree(FileViewMode mode, const QString& directory);
    const QString& Directory() const { return m_strDirectory; }
    bool IsFillPending() const { return m_bFillPending; }

    // FilePaneContents.
    FileViewMode Mode() const override { return m_nMode; }
    bool ShowsPdf() const override { return m_bShowPdf; }
    void SetShowPdf(bool showPdf) override { m_bShowPdf = showPdf; }
    void FillTree() override { OnRefresh(); }

    // The menu's commands: "Otvoriť" (154, and a double click), "Zavrieť"
    // (32806), "Obnoviť" (32844).
    void OnFileOpen();
    void OnFileClose();
    void OnRefresh();

    CViewTree* Tree() const { return m_wndFileView; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildTree();
    void ShowContextMenu(const QPoint& globalPos);
    void Open(const QString& path);

    bool m_bShowPdf = false;
    CViewTree* m_wndFileView = nullptr;
    FileViewMode m_nMode = fvmTexts;
    QString m_strDirectory;
    bool m_bFillPending = false;
    QPointer<QMenu> m_pMenu;
    FilePaneActions m_actions;
};

} // namespace zapis
