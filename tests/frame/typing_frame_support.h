#pragma once
// A main frame with the program's typing view, its document and the frame's
// host, wired as the program wires them (without the directory start-up),
// with the user settings in a temporary folder and the message and keyboard
// layout seams replaced.

#include "document/frame_typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "frame/main_frame.h"
#include "platform/keyboard_layout_service_fake.h"
#include "support/fake_seams.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace zapis::testing {

inline TypingViewParts MakeView(CMainFrame& frame) {
    auto* view = new CZapisEditorView(nullptr, &frame);
    auto* host = new FrameTypingViewHost(frame, view);
    auto* doc = new CZapisEditorDoc(view);
    view->SetHost(host);
    view->SetDocument(doc);
    doc->SetView(view);
    doc->SetHost(host);
    view->SetStudentDefaults();
    return {view, view};
}

inline void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// The frame with the program's view, settings in a temporary folder.
struct TypingFrame {
    QTemporaryDir settingsDir;
    FakeKeyboardLayoutService layouts{"0000041B"};
    FakeMessages messages;
    std::unique_ptr<CMainFrame> frame;
    CZapisEditorView* view = nullptr;
    CZapisEditorDoc* doc = nullptr;

    TypingFrame() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        frame = std::make_unique<CMainFrame>();
        frame->LoadFrame(&MakeView);
        view = frame->TypingView();
        doc = view->GetDocument();
        frame->resize(900, 600);
        doc->OpenDocumentFile(QString());
        view->OnInitialUpdate();
    }
    void LoadEtalon() {
        frame->m_strEtalonText = "Prvy riadok\xB6"
                                 "druhy riadok";
        frame->m_strEtalonDisplay = "Prvy riadok\r\ndruhy riadok";
        frame->m_bEtalonLoaded = 1;
    }
    void Go(int category) { frame->ActivateCategory(category); }
    std::string Text() const { return view->TextBytes(); }
    bool Shown(QDockWidget* pane) const { return !pane->isHidden(); }
};

} // namespace zapis::testing
