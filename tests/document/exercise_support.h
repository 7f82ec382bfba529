#pragma once
// One exercise in the program's own window: the main frame with the real
// typing view and its document, wired as the program wires them (without the
// directory start-up), a fake clock, and every message box, file dialog and
// modal dialog answered by the test.

#include "dialogs/modal_dialogs.h"
#include "dialogs/result_dlg.h"
#include "document/frame_typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "evaluation/checksum.h"
#include "evaluation/clock.h"
#include "frame/main_frame.h"
#include "platform/keyboard_layout_service_fake.h"
#include "support/fake_seams.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimerEvent>

#include <deque>
#include <memory>
#include <string>

namespace zapis::testing {

// A modal dialog as the program asked it.
struct AskedDialog {
    QString className;
    QString title;
    QMap<QString, QString> labels; // object name -> text, as shown
    int grade = 0;                 // the grade a result dialog was given
};

// Answers each modal dialog by clicking the button named next in `answers`
// (an object name, e.g. "previewButton"); with no answer left the dialog is
// rejected, as its close box would.
class ScriptedDialogs final : public ModalDialogs {
  public:
    ScriptedDialogs() { SetAppModalDialogs(this); }
    ~ScriptedDialogs() override { SetAppModalDialogs(nullptr); }

    int Exec(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        dialog.show(); // the dialog fills its controls as it appears
        AskedDialog asked{QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle(), {}};
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->objectName().isEmpty()) {
                asked.labels.insert(label->objectName(), label->text());
            }
        }
        if (const auto* result = qobject_cast<const CResultDlg*>(&dialog)) {
            asked.grade = result->results.grade;
        }
        asked_.push_back(asked);
        QPushButton* button = nullptr;
        if (!answers.empty()) {
            button = dialog.findChild<QPushButton*>(answers.front());
            answers.pop_front();
        }
        if (button) {
            button->click();
        } else {
            dialog.reject();
        }
        dialog.hide();
        return dialog.result();
    }

    QStringList ClassNames() const {
        QStringList names;
        for (const auto& dialog : asked_) {
            names << dialog.className;
        }
        return names;
    }
    const AskedDialog* Last(const QString& className) const {
        for (auto it = asked_.rbegin(); it != asked_.rend(); ++it) {
            if (it->className == className) {
                return &*it;
            }
        }
        return nullptr;
    }
    void Clear() { asked_.clear(); }

    std::deque<QString> answers;

  private:
    std::deque<AskedDialog> asked_;
};

inline TypingViewParts MakeProgramView(CMainFrame& frame) {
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

class Exercise {
  public:
    Exercise() : layouts_("0000041B") {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        clock.SetSteadyMs(1'000'000);
        clock.SetNow(LocalDateTime{2026, 12, 14, 10, 30, 0});
        SetProgramClock(&clock);
        frame = std::make_unique<CMainFrame>();
        loaded = frame->LoadFrame(&MakeProgramView);
        view = frame->TypingView();
        if (view) {
            doc = view->GetDocument();
            view->BindCommands(frame->Commands());
            frame->resize(1000, 700);
            frame->show();
            doc->OpenDocumentFile(QString());
        }
    }
    ~Exercise() {
        frame.reset();
        SetProgramClock(nullptr);
    }
    Exercise(const Exercise&) = delete;
    Exercise& operator=(const Exercise&) = delete;

    QString Write(const QString& name, const std::string& bytes) const {
        const QString path = files.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
        return path;
    }

    // One tick of the writing timer, as the timer would deliver it.
    void Tick() {
        QTimerEvent tick(frame->m_nTimerId);
        QCoreApplication::sendEvent(frame.get(), &tick);
    }

    QTemporaryDir files;
    FakeClock clock;
    FakeMessages messages;
    FakeFileDialogs fileDialogs;
    ScriptedDialogs dialogs;
    std::unique_ptr<CMainFrame> frame;
    CZapisEditorView* view = nullptr;
    CZapisEditorDoc* doc = nullptr;
    bool loaded = false;

  private:
    QTemporaryDir settingsDir_;
    FakeKeyboardLayoutService layouts_;
};

// The digest of the bytes before the last "Podpis: " and the digest the line
// carries; both empty when there is no such line.
struct SignatureCheck {
    std::string computed;
    std::string carried;
};

inline SignatureCheck CheckSignature(const std::string& text) {
    static constexpr std::string_view kLabel = "Podpis: ";
    const std::size_t at = text.rfind(kLabel);
    if (at == std::string::npos) {
        return {};
    }
    CZAPISChecksum digest;
    digest.Update(std::string_view(text).substr(0, at));
    return {digest.FinalHex(), text.substr(at + kLabel.size())};
}

} // namespace zapis::testing
