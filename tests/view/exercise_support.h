#pragma once
// One exercise in the program's own window: the main frame with the real
// typing view and its document, a fake clock, and every message box, file
// dialog and modal dialog answered by the test.

#include "dialogs/modal_dialogs.h"
#include "dialogs/result_dlg.h"
#include "evaluation/checksum.h"
#include "evaluation/clock.h"
#include "exercise/exercise_commands.h"
#include "support/program_frame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTimerEvent>

#include <deque>
#include <string>
#include <string_view>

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

class Exercise : public ProgramFrame<> {
  public:
    Exercise() {
        clock.SetSteadyMs(1'000'000);
        clock.SetNow(LocalDateTime{2026, 12, 14, 10, 30, 0});
        services.Use(clock);
        services.Use(fileDialogs);
        services.Use(dialogs);
        if (Load()) {
            frame->Exercise()->Bind(frame->Commands());
            frame->resize(1000, 700);
            frame->show();
            doc->OpenDocumentFile(QString());
        }
    }
    ~Exercise() { frame.reset(); }

    // One tick of the writing timer, as the timer would deliver it.
    void Tick() {
        QTimerEvent tick(frame->WritingTimerId());
        QCoreApplication::sendEvent(frame.get(), &tick);
    }

    FakeClock clock;
    FakeFileDialogs fileDialogs;
    ScriptedDialogs dialogs;
};

// The digest of the bytes before the last "Podpis: " and the digest the line
// carries; both empty when there is no such line.
struct SignatureDigests {
    std::string computed;
    std::string carried;
};

inline SignatureDigests SignatureDigestsOf(const std::string& text) {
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
