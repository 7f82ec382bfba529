#pragma once
// ProfileCommands: the ribbon panel "Študent" ("Nový", "Otvoriť", "Uložiť",
// "Zatvoriť"), the open profile's file, and the question before a profile is
// replaced or the program ends. The settings a profile carries go to and from
// their owners through StudentSettings.
//
// A save that fails, or whose file chooser was cancelled, stops whatever asked
// for it (another profile, New, Close, the end of the program), so that nobody
// loses the changes unknowingly; after a failed automatic save the user
// chooses another file, drops the changes or stays.

#include "exercise/exercise_context.h"
#include "profiles/profile_file.h"
#include "profiles/student_profile.h"

#include <QString>

namespace zapis {

class CommandRouter;
class ExerciseCommands;
struct CommandState;

enum class ProfileLoadResult {
    Loaded,  // read whole and taken over
    Refused, // the user was told why
};

enum class ProfileWriteResult {
    Written,
    Refused, // the user was told why
};

enum class ProfileSaveResult {
    Saved,
    NoPathChosen, // the file chooser was cancelled
    Failed,       // the write failed (the user was told why)
};

// Before the profile in use is replaced or the program ends.
enum class ProfileCloseCheck {
    Stop,    // no profile, cancelled, or not saved
    Saved,   // go on
    Dropped, // go on without saving, at the user's word
};

class ProfileCommands {
  public:
    ProfileCommands(const ExerciseContext& context, ExerciseCommands& commands);

    void Bind(CommandRouter& router);

    void OnNewProfile();   // 32893
    void OnOpenProfile();  // 32889
    void OnSaveProfile();  // 32894
    void OnCloseProfile(); // 32891
    void OnUpdateSaveProfile(CommandState& state) const;

    // Whether a profile is in use (the name is not "ZapisEditor"), and whether
    // a profile file is held open and locked.
    bool HasProfile() const;
    bool HoldsProfileFile() const { return m_profileFile.IsOpen(); }
    // The view's settings of no profile, once the editor is made.
    void SetStudentDefaults();
    // The settings of no profile; the look, the error unit, the display and
    // pane switches and the ribbon's point size stay.
    void ResetProfileDefaults();
    // Shows the profile taken: caption, line-length edit, font, text.
    void ApplyProfile();
    // The live settings as the profile record a save would write.
    StudentProfile LiveRecord() const;

    ProfileLoadResult LoadProfile(const QString& path);
    ProfileWriteResult WriteProfile(const QString& path);
    ProfileSaveResult SaveProfile();
    ProfileCloseCheck CheckProfileBeforeClose();
    // The window's close query: false keeps the program running.
    bool MayCloseWithProfile();
    // The file choosers; an empty path when cancelled.
    QString PromptProfileSavePath();
    QString PromptProfileOpenPath();

  private:
    enum class Answer { Save, Drop, Stay };

    ProfileCloseCheck AskAfterFailedSave();
    Answer AskToSaveProfile();
    ProfileSaveResult SaveUnderChosenPath();
    void TakeLoadedRecord(const StudentProfile& record);
    void SetStudentName(const QString& name);
    void SetProfileFile(const QString& path);

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
    // The open profile's file, held open and locked from a load or a first
    // save until a later load, a new profile or the end.
    ProfileFile m_profileFile;
};

} // namespace zapis
