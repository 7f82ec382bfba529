#pragma once
// The program's main frame with its typing view and commands, the profiles
// directory in a temporary folder, the file dialogs and the modal dialogs
// answered by the test; the profile commands reached through the frame.

#include "dialogs/modal_dialogs.h"
#include "dialogs/student_dlgs.h"
#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "platform/command_router.h"
#include "profiles/student_profile.h"
#include "resources/command_ids.h"
#include "settings/directory_settings.h"
#include "support/program_frame.h"
#include "support/scripted_modal_dialogs.h"

#include <QAction>
#include <QDir>

namespace zapis::testing {

class ProfileFrame : public ProgramFrame<> {
  public:
    ProfileFrame() {
        services.Use(fileDialogs);
        services.Use(modal);
        profileDir = files.filePath(QStringLiteral("profily"));
        QDir().mkpath(profileDir);
        services.SetDirectory(&Directories::profile, profileDir);
        if (Load()) {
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
    ProfileCommands& Profiles() { return frame->Exercise()->Profiles(); }
    // The settings a profile carries, as the program holds them now.
    StudentProfile Live() { return Profiles().LiveRecord(); }

    QString profileDir;
    FakeFileDialogs fileDialogs;
    ScriptedModalDialogs modal;
};

} // namespace zapis::testing
