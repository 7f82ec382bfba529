#pragma once
// The application object with the program's main frame, typing view and
// document, wired as the program wires them but without the directory
// start-up, in the program's test sandbox, with the file and modal-dialog
// seams replaced.

#include "app/main_frame_factory.h"
#include "app/zapis_editor_app.h"
#include "platform/file_dialogs.h"
#include "support/fake_modal_dialogs.h"
#include "support/program_frame.h"
#include "view/typing_test_support.h"

#include <deque>
#include <functional>
#include <memory>

namespace zapis::testing {

// An open-file dialog that records how it was asked and answers from a script
// (cancelled once the script is used up).
class RecordingFileDialogs final : public FileDialogs {
  public:
    QString OpenFileName(QWidget*, const QString& caption, const QString& directory, const QString& filter,
                         const QString& defaultSuffix) override {
        ++asked;
        lastCaption = caption;
        lastDirectory = directory;
        lastFilter = filter;
        lastDefaultSuffix = defaultSuffix;
        if (onAsk) {
            onAsk();
        }
        if (paths.empty()) {
            return {};
        }
        QString path = paths.front();
        paths.pop_front();
        return path;
    }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        ++saveAsked;
        if (savePaths.empty()) {
            return {};
        }
        QString path = savePaths.front();
        savePaths.pop_front();
        return path;
    }
    QString ExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }

    int asked = 0;
    QString lastCaption;
    QString lastDirectory;
    QString lastFilter;
    QString lastDefaultSuffix;
    std::deque<QString> paths;
    std::function<void()> onAsk;
    int saveAsked = 0;
    std::deque<QString> savePaths; // answers of the save dialog; cancelled once used up
};

// The application object as the program makes it, over `services`, without
// the directory start-up.
inline std::unique_ptr<CZapisEditorApp> MakeProgramApp(Services& services) {
    return std::make_unique<CZapisEditorApp>(
        services,
        [](Services& context, ExerciseSession& shown) {
            return CreateMainFrameWith(context, shown,
                                       [&context](CMainFrame& window, ExerciseSession& exercise) {
                                           return MakeProgramView<>(context, window, exercise);
                                       });
        },
        DirectoryStartup());
}

class AppInFrame : public ProgramSandbox {
  public:
    AppInFrame() {
        services.Use(fileDialogs);
        services.Use(dialogs);
        Start();
    }
    ~AppInFrame() { app.reset(); }

    // A fresh application (as after a restart of the program) with a new
    // document.
    void Start() {
        app.reset();
        app = MakeProgramApp(services.Context());
        started = app->InitInstance({});
        frame = qobject_cast<CMainFrame*>(app->MainWindow());
        view = frame ? frame->TypingView() : nullptr;
        doc = view ? view->GetDocument() : nullptr;
        session = &app->Session();
        if (doc) {
            doc->OpenDocumentFile(QString());
        }
    }

    // Types each character as a key press and release carrying it as text.
    void Type(const QString& text) const { TypeText(view, text); }

    // Keystrokes recorded in the view's statistics.
    int RecordedStrokes() const {
        int strokes = 0;
        for (const auto& record : session->KeyStats().chars) {
            strokes += record.count;
        }
        return strokes;
    }

    int Category() const { return frame->ActiveCategoryPosition(); }

    RecordingFileDialogs fileDialogs;
    FakeModalDialogs dialogs;
    std::unique_ptr<CZapisEditorApp> app;
    bool started = false;
    CMainFrame* frame = nullptr;
    CZapisEditorView* view = nullptr;
    CZapisEditorDoc* doc = nullptr;
    ExerciseSession* session = nullptr;
};

} // namespace zapis::testing
