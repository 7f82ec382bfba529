#pragma once
// The settings one student works with, as one value: the view's line format,
// evaluation switches, look and display switches, the session's grade limits
// and progress switch, the frame's pane switches and editor font. Each part
// still lives with its owner; this is the one place that gathers them, puts
// them back and maps them to and from the profile record. The view part is
// held by ExerciseCommands.

#include "evaluation/grade_thresholds.h"
#include "exercise/typing_view_host.h"
#include "exercise/view_settings.h"
#include "platform/log_font.h"
#include "profiles/student_profile.h"

namespace zapis {

class ExerciseCommands;

struct StudentSettings {
    ViewSettings view;                  // the view's, with the student's name and profile file
    GradeThresholds grades;             // the session's, with the grade last given
    bool showProgress = true;           // the session's timed-writing progress switch
    PaneSwitches panes;                 // the frame's
    LogFont font = DefaultEditorFont(); // the frame's editor font
};

// The profile record of `settings`.
StudentProfile ProfileRecordOf(const StudentSettings& settings);
// Every value `record` carries put into `settings`; the name, the profile
// file, the font given at creation and the grade last given stay.
void TakeProfileRecord(const StudentProfile& record, StudentSettings& settings);
// What a profile's end sets back to the values of no profile: the line
// format, the evaluation switch, the grade limits and the font. The look, the
// error unit, the display, progress and pane switches stay.
void ResetToNoProfile(StudentSettings& settings);

// The settings as their owners hold them now; without a host, the frame's
// parts are those of no profile.
StudentSettings LiveStudentSettings(const ExerciseCommands& commands);
// Puts every part back to its owner (the frame's only when there is a host).
void PutStudentSettings(ExerciseCommands& commands, const StudentSettings& settings);

} // namespace zapis
