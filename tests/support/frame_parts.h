#pragma once
// The frame's widgets as a user finds them: the ribbon's controls by command
// id, the panes by their ids, the status bar's student pane by name.

#include "frame/main_frame.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_controls.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>

namespace zapis::testing {

inline QComboBox* TimeCombo(const CMainFrame& frame) {
    return frame.RibbonBar()->FindElement<QComboBox>(cmd::TimeInterval);
}

inline QComboBox* FileTypeCombo(const CMainFrame& frame) {
    return frame.RibbonBar()->FindElement<QComboBox>(cmd::FileType);
}

inline RibbonProgressBar* ProgressBar(const CMainFrame& frame) {
    return frame.RibbonBar()->FindElement<RibbonProgressBar>(cmd::ProgressBar);
}

inline QDockWidget* Pane(const CMainFrame& frame, int id) {
    return frame.findChild<QDockWidget*>(QString::number(id));
}

inline QDockWidget* TextsPane(const CMainFrame& frame) {
    return Pane(frame, cmd::ShowEtalonDir);
}

inline QDockWidget* EtalonPane(const CMainFrame& frame) {
    return Pane(frame, cmd::ShowEtalonText);
}

inline QDockWidget* ArchivePane(const CMainFrame& frame) {
    return Pane(frame, cmd::ShowArchiveDir);
}

// Sets one of the frame's pane switches, leaving the others.
inline void SetPaneSwitch(CMainFrame& frame, bool PaneSwitches::*pane, bool on) {
    PaneSwitches panes = frame.ShownPanes();
    panes.*pane = on;
    frame.SetShownPanes(panes);
}

inline QLabel* StudentPane(const CMainFrame& frame) {
    return frame.findChild<QLabel*>(QStringLiteral("StudentPane"));
}

} // namespace zapis::testing
