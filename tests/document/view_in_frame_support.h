#pragma once
// A main frame with the program's typing view, its document and the frame's
// host wired as the program wires them (without the directory start-up), the
// user settings in a temporary folder and the seams of messages, file
// dialogs and keyboard layouts replaced.

#include "document/frame_typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "frame/main_frame.h"
#include "platform/keyboard_layout_service_fake.h"
#include "support/fake_seams.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace zapis::testing {

// Records the call points that other parts of the program fill in later.
class EtalonRecordingView final : public CZapisEditorView {
  public:
    using CZapisEditorView::CZapisEditorView;

    int ConfirmNewEtalon() override {
        ++newEtalonQuestions;
        return confirmAnswer;
    }
    void EvaluateAgainstEtalon() override { ++evaluationsAgainstEtalon; }
    void ShowEtalonInView() override { ++etalonShows; }

    int confirmAnswer = 1;
    int newEtalonQuestions = 0;
    int evaluationsAgainstEtalon = 0;
    int etalonShows = 0;
};

inline TypingViewParts MakeRecordingView(CMainFrame& frame) {
    auto* view = new EtalonRecordingView(nullptr, &frame);
    auto* host = new FrameTypingViewHost(frame, view);
    auto* doc = new CZapisEditorDoc(view);
    view->SetHost(host);
    view->SetDocument(doc);
    doc->SetView(view);
    doc->SetHost(host);
    view->SetStudentDefaults();
    return {view, view};
}

class ViewInFrame {
    // Set up before the frame and taken down after it.
    QTemporaryDir settingsDir_;
    FakeKeyboardLayoutService layouts_{"0000041B"};

  public:
    ViewInFrame() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        frame = std::make_unique<CMainFrame>();
        loaded = frame->LoadFrame(&MakeRecordingView);
        view = static_cast<EtalonRecordingView*>(frame->TypingView());
        if (view) {
            doc = view->GetDocument();
            frame->resize(900, 600);
            doc->OpenDocumentFile(QString());
        }
    }

    QString Write(const QString& name, const std::string& bytes) const {
        const QString path = files.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
        return path;
    }

    QTemporaryDir files;
    FakeMessages messages;
    FakeFileDialogs dialogs;
    std::unique_ptr<CMainFrame> frame;
    EtalonRecordingView* view = nullptr;
    CZapisEditorDoc* doc = nullptr;
    bool loaded = false;
};

} // namespace zapis::testing
