#pragma once
// The application object with the program's main frame, typing view and
// document, wired as the program wires them but without the directory
// start-up; the user settings in a temporary folder, and the message, file and
// modal-dialog seams and the keyboard layouts replaced.

#include "app/fake_modal_dialogs.h"
#include "app/main_frame_factory.h"
#include "app/zapis_editor_app.h"
#include "document/frame_typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "frame/main_frame.h"
#include "platform/file_dialogs.h"
#include "platform/keyboard_layout_service_fake.h"
#include "support/fake_seams.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace zapis::testing {

inline TypingViewParts MakeAppView(CMainFrame& frame) {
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

// An open-file dialog that records how it was asked and answers from a script
// (cancelled once the script is used up).
class RecordingFileDialogs final : public FileDialogs {
  public:
    RecordingFileDialogs() { SetAppFileDialogs(this); }
    ~RecordingFileDialogs() override { SetAppFileDialogs(nullptr); }

    QString OpenFileName(QWidget*, const QString& caption, const QString& directory,
                         const QString& filter) override {
        ++asked;
        lastCaption = caption;
        lastDirectory = directory;
        lastFilter = filter;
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
        return {};
    }
    QString ExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }

    int asked = 0;
    QString lastCaption;
    QString lastDirectory;
    QString lastFilter;
    std::deque<QString> paths;
    std::function<void()> onAsk;
};

class AppInFrame {
    QTemporaryDir settingsDir_;
    FakeKeyboardLayoutService layouts_{"0000041B"};

  public:
    AppInFrame() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        Start();
    }
    ~AppInFrame() { app.reset(); }

    // A fresh application (as after a restart of the program) with a new
    // document.
    void Start() {
        app.reset();
        app = std::make_unique<CZapisEditorApp>([] { return CreateMainFrameWith(&MakeAppView); });
        started = app->InitInstance({});
        frame = qobject_cast<CMainFrame*>(app->MainWindow());
        view = frame ? frame->TypingView() : nullptr;
        doc = view ? view->GetDocument() : nullptr;
        if (doc) {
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

    // Types each character as a key press carrying it as text.
    void Type(const QString& text) const {
        for (const QChar c : text) {
            const QChar upper = c.toUpper();
            const int key = upper >= u'A' && upper <= u'Z' ? int(upper.unicode()) : int(Qt::Key_unknown);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(view, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(view, &release);
        }
    }

    // Keystrokes recorded in the view's statistics.
    int RecordedStrokes() const {
        int strokes = 0;
        for (const auto& record : view->m_keyStats.chars) {
            strokes += record.count;
        }
        return strokes;
    }

    int Category() const { return frame->m_nActiveCategory; }

    QTemporaryDir files;
    FakeMessages messages;
    RecordingFileDialogs fileDialogs;
    FakeModalDialogs dialogs;
    std::unique_ptr<CZapisEditorApp> app;
    bool started = false;
    CMainFrame* frame = nullptr;
    CZapisEditorView* view = nullptr;
    CZapisEditorDoc* doc = nullptr;
};

} // namespace zapis::testing
