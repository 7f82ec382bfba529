#pragma once
// The program's main frame with its typing view and commands, the profiles
// directory in a temporary folder, the file dialogs and the modal dialogs
// answered by the test.

#include "dialogs/modal_dialogs.h"
#include "dialogs/student_dlgs.h"
#include "exercise/exercise_commands.h"
#include "platform/command_router.h"
#include "profiles/student_profile.h"
#include "resources/command_ids.h"
#include "settings/directory_settings.h"
#include "support/program_frame.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <deque>
#include <functional>

namespace zapis::testing {

// Answers each modal dialog with the next step of the script (rejected once
// the script is used up) and records the class of each dialog asked.
class ScriptedModalDialogs final : public ModalDialogs {
  public:
    using Step = std::function<int(QDialog&)>;

    int Exec(QDialog& dialog) override {
        asked << QString::fromLatin1(dialog.metaObject()->className());
        if (steps.empty()) {
            return QDialog::Rejected;
        }
        const Step step = steps.front();
        steps.pop_front();
        return step(dialog);
    }

    // "Nový študent" answered with `name` and OK.
    void NameStudent(const QString& name) {
        steps.push_back([name](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("1018"))->setText(name);
            return int(QDialog::Accepted);
        });
    }
    // "Kontrola profilu" answered with the button of `objectName`
    // ("okButton" Áno, "noButton" Nie, "cancelButton" Storno).
    void Click(const QString& objectName) {
        steps.push_back([objectName](QDialog& dialog) {
            dialog.setResult(QDialog::Rejected);
            dialog.findChild<QPushButton*>(objectName)->click();
            return dialog.result();
        });
    }

    QStringList asked;
    std::deque<Step> steps;
};

class ProfileFrame : public ProgramFrame<> {
  public:
    ProfileFrame() {
        services.Use(fileDialogs);
        services.Use(modal);
        profileDir = files.filePath(QStringLiteral("profily"));
        QDir().mkpath(profileDir);
        services.SetDirectory(&Directories::profile, profileDir);
        if (Load()) {
            view->BindCommands(frame->Commands());
            frame->Exercise()->Bind(frame->Commands());
            frame->resize(900, 600);
            doc->OpenDocumentFile(QString());
        }
    }
    ~ProfileFrame() { frame.reset(); } // while the seams are still replaced

    void Run(int id) { frame->Commands().Execute(id); }
    bool Enabled(int id) {
        frame->Commands().RefreshAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    bool Checked(int id) {
        frame->Commands().RefreshAll();
        return frame->Commands().Action(id)->isChecked();
    }
    QString ProfilePath(const QString& name) const {
        return profileDir + QLatin1Char('/') + name + QStringLiteral(".rpf");
    }

    // A new profile named `name`, through "Nový".
    void NewProfile(const QString& name) {
        modal.NameStudent(name);
        Run(cmd::ProfileNew);
    }
    // The settings a profile carries, as the program holds them now.
    StudentProfile Live() {
        StudentProfile record;
        view->SerializeProfile(record, true);
        return record;
    }

    QString profileDir;
    FakeFileDialogs fileDialogs;
    ScriptedModalDialogs modal;
};

} // namespace zapis::testing
