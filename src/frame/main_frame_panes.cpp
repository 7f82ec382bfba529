// The three docking panes, their toggles, closing and the archive file type;
// F6 and Shift+F6 take the keyboard round the editor and the panes shown.

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QStackedWidget>

#include <vector>

#include "frame/main_frame.h"
#include "frame/pane_dock.h"
#include "panes/file_pane_contents.h"
#include "panes/file_view.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"

using namespace zapis;

namespace {

// The object name is the pane's command id as text, which gives each of the three docks a distinct
// name.
PaneDock* MakePane(CMainFrame* frame, const QString& caption, int id) {
    auto* pane = new PaneDock(caption, frame);
    pane->setObjectName(QString::number(id));
    pane->setAllowedAreas(Qt::AllDockWidgetAreas);
    pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    // The pane's own contents are made when it first shows; until then it is empty.
    auto* empty = new QWidget(pane);
    // The placeholder is painted in the palette's Base role, so an empty pane shows a view's
    // background.
    empty->setAutoFillBackground(true);
    empty->setBackgroundRole(QPalette::Base);
    pane->setWidget(empty);
    return pane;
}

// The widget of `contents` that takes the keyboard: itself, or its first
// child that takes it from the Tab key.
QWidget* FocusStop(QWidget* contents) {
    // A null contents widget gives null. A widget with a focus proxy is returned as it is, because
    // setFocus on it passes focus to the proxy.
    if (!contents || contents->focusProxy() || (contents->focusPolicy() & Qt::TabFocus)) {
        return contents;
    }
    // findChildren searches all descendants, not only direct children. A child that is hidden
    // itself is skipped.
    for (QWidget* child : contents->findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && !child->isHidden()) {
            return child;
        }
    }
    // Returning null means the caller leaves this pane out of the F6 ring.
    return nullptr;
}

} // namespace

bool CMainFrame::CreateDockingPanes() {
    m_wndEtalonPane = MakePane(this, QStringLiteral("Etalón"), cmd::ShowEtalonText);
    m_wndTextsPane = MakePane(this, QStringLiteral("Vzorové texty"), cmd::ShowEtalonDir);
    m_wndArchivePane = MakePane(this, QStringLiteral("Archivované texty"), cmd::ShowArchiveDir);
    // The etalon maker fills the list right after creating it, so the pane shows the current
    // etalon as soon as it is made.
    m_wndEtalonPane->SetContentsMaker([this] {
        CreateEtalonPaneWnd();
        FillEtalonPane();
    });
    CreateFilePanes();

    addDockWidget(Qt::TopDockWidgetArea, m_wndEtalonPane);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndTextsPane);
    addDockWidget(Qt::RightDockWidgetArea, m_wndArchivePane);
    // These are starting sizes only: 100 px high for the etalon at the top, and 200 px wide for
    // each side pane.
    resizeDocks({m_wndEtalonPane}, {100}, Qt::Vertical);
    resizeDocks({m_wndTextsPane, m_wndArchivePane}, {200, 200}, Qt::Horizontal);
    return true;
}

// All three switches are stored, but only the pane that belongs to the active category is shown or
// hidden; the other two panes are left as they are. showIf calls setVisible only when the state
// differs. The etalon pane needs its switch on and a non-empty etalon.
void CMainFrame::SetShownPanes(const PaneSwitches& panes) {
    m_panes = panes;
    const auto showIf = [](QDockWidget* pane, bool shown) {
        if (pane && pane->isHidden() == shown) {
            pane->setVisible(shown);
        }
    };
    if (m_nActiveCategory == m_nEtalonCategory) {
        showIf(m_wndTextsPane, panes.texts);
    } else if (m_nActiveCategory == m_nEditorCategory) {
        showIf(m_wndEtalonPane, panes.etalon && !m_session.EtalonText().empty());
    } else if (m_nActiveCategory == m_nResultCategory) {
        showIf(m_wndArchivePane, panes.archive);
    }
}

// The ring is the central stack's current widget, then each shown pane that has a focus stop, in
// the order etalon, texts, archive. If the focus is in none of them, at stays 0. Example: with 3
// stops, at 0 and step -1, ((−1 % 3) + 3) % 3 = 2 selects the last stop.
void CMainFrame::OnNextPane(int step) {
    std::vector<QWidget*> stops{m_pCentral->currentWidget()};
    for (PaneDock* pane : {m_wndEtalonPane, m_wndTextsPane, m_wndArchivePane}) {
        if (QWidget* stop = pane->isHidden() ? nullptr : FocusStop(pane->widget())) {
            stops.push_back(stop);
        }
    }
    const QWidget* focus = QApplication::focusWidget();
    int at = 0;
    for (int index = 0; index < static_cast<int>(stops.size()); ++index) {
        // The last matching stop wins, and a match counts if the focus is inside that stop, not
        // only on it.
        if (stops[index] == focus || stops[index]->isAncestorOf(focus)) {
            at = index;
        }
    }
    const int count = static_cast<int>(stops.size());
    QWidget* next = stops[static_cast<std::size_t>(((at + step) % count + count) % count)];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// This acts only while the etalon category is active. The switch and the pane change together, and
// raise brings the pane to the front when it shares a tab group with others.
void CMainFrame::OnShowEtalonDir() {
    if (m_nActiveCategory != m_nEtalonCategory) {
        return;
    }
    if (m_panes.texts) {
        m_panes.texts = false;
        m_wndTextsPane->hide();
    } else {
        m_panes.texts = true;
        m_wndTextsPane->show();
        m_wndTextsPane->raise();
    }
}

void CMainFrame::OnShowEtalonText() {
    if (m_nActiveCategory != m_nEditorCategory) {
        return;
    }
    if (m_panes.etalon) {
        m_panes.etalon = false;
        m_wndEtalonPane->hide();
    } else {
        m_panes.etalon = true;
        // With no etalon text the switch turns on but the pane stays hidden; SetShownPanes shows
        // it once there is text.
        if (!m_session.EtalonText().empty()) {
            m_wndEtalonPane->show();
            m_wndEtalonPane->raise();
        }
    }
}

// This toggles on the pane's visibility alone and leaves m_panes.archive unchanged.
void CMainFrame::OnShowArchiveDir() {
    if (m_nActiveCategory != m_nResultCategory) {
        return;
    }
    if (!m_wndArchivePane->isHidden()) {
        m_wndArchivePane->hide();
    } else {
        m_wndArchivePane->show();
        m_wndArchivePane->raise();
    }
}

// Asking for the contents builds the texts tree if it is not built yet.
FilePaneContents* CMainFrame::TextsPaneContents() const {
    return TextsFileView();
}

FilePaneContents* CMainFrame::ArchivePaneContents() const {
    return ArchiveFileView();
}

void CMainFrame::OnFileType() {
    // Contents made later take the type from the box.
    auto* archive = dynamic_cast<FilePaneContents*>(m_wndArchivePane->widget());
    if (!archive || archive->Mode() == fvmTexts) {
        return;
    }
    const bool wantPdf = m_pFileTypeCombo->currentIndex() == aftPdf;
    if (archive->ShowsPdf() == wantPdf) {
        return; // the type shown already
    }
    // The tree is refilled only when the wanted type differs from the one shown.
    archive->SetShowPdf(wantPdf);
    archive->FillTree();
}
