#pragma once
// The program's main frame with its typing view, document and the frame's
// host, wired as the program wires them but without the directory start-up;
// the user settings in a temporary folder, the keyboard layouts, the message
// boxes and the shell opener replaced, and a temporary folder for the test's
// own files.

#include "app/zapis_editor_view_factory.h"
#include "document/zapis_editor_doc.h"
#include "exercise/archive_commands.h"
#include "exercise/etalon_commands.h"
#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "frame/main_frame.h"
#include "session/exercise_session.h"
#include "support/fake_services.h"
#include "support/isolated_settings.h"
#include "view/zapis_editor_view.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace zapis::testing {

// Makes the typing view as the program's view factory does (a test may ask
// for a view class of its own), with the student's defaults in place of the
// directory start-up.
template <class View = CZapisEditorView>
TypingViewParts MakeProgramView(Services& services, CMainFrame& frame, ExerciseSession& session) {
    auto* view = new View(services, session, nullptr, &frame);
    ExerciseCommands* exercise = WireZapisEditorView(services, frame, session, *view);
    exercise->Profiles().SetStudentDefaults();
    return {view, view, exercise};
}

// What the program's window needs around it in a test: the user settings in a
// temporary folder, a test context (the keyboard layouts and the message boxes
// replaced), and a temporary folder for the test's files.
class ProgramSandbox {
    // Set up before everything a derived fixture makes and taken down after.
    IsolatedSettings settings_;

  public:
    ProgramSandbox() = default;
    ProgramSandbox(const ProgramSandbox&) = delete;
    ProgramSandbox& operator=(const ProgramSandbox&) = delete;

    // Writes the bytes as they are to `name` in `files`; returns its path.
    QString Write(const QString& name, const std::string& bytes) const {
        const QString path = files.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
        return path;
    }

    QTemporaryDir files;
    TestServices services;
    FakeMessages& messages = services.messages;
    FakeShellOpener& shell = services.shell;
};

// The sandbox with a main frame of the test's own, its typing view of class
// View. A derived fixture makes the frame with Load() once its own seams are
// in place.
template <class View = CZapisEditorView> class ProgramFrame : public ProgramSandbox {
  public:
    ExerciseSession session{services};
    std::unique_ptr<CMainFrame> frame;
    View* view = nullptr;
    CZapisEditorDoc* doc = nullptr;
    bool loaded = false;

  protected:
    // Makes the frame with its view and document; false when there is no view.
    bool Load() {
        frame = std::make_unique<CMainFrame>(services, session);
        loaded = frame->LoadFrame([this](CMainFrame& shown, ExerciseSession& exercise) {
            return MakeProgramView<View>(services, shown, exercise);
        });
        // The etalon commands, as the frame's own, are there from the start.
        if (frame->Exercise()) {
            frame->Exercise()->Etalon().Bind(frame->Commands());
        }
        view = static_cast<View*>(frame->TypingView());
        doc = view ? view->GetDocument() : nullptr;
        return view != nullptr;
    }
};

} // namespace zapis::testing
