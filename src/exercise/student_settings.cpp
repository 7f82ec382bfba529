/*
 * Maps a student's settings to the profile record and back, and gathers or returns them from their
 * owners: ExerciseCommands, the session and the host. Flags are stored in the record as the
 * integers 1 and 0 and read back as any nonzero value. ResetToNoProfile gets the no-profile values
 * by passing a default record through TakeProfileRecord, so a record's defaults are the only
 * source of those values. LiveStudentSettings and PutStudentSettings are mirror images over the
 * same five parts.
 */
#include "exercise/student_settings.h"

#include "exercise/exercise_commands.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

StudentProfile ProfileRecordOf(const StudentSettings& settings) {
    const ViewSettings& s = settings.view;
    StudentProfile record;
    record.profileHead = s.profileHead;
    record.lineLengthMode = s.lineLengthMode;
    record.maxLineChars = s.maxLineChars;
    record.leftMargin = s.leftMargin;
    record.rightMargin = s.rightMargin;
    // A true flag becomes 1 and a false one 0; TakeProfileRecord reads any nonzero value as true,
    // so a record holding 2 loads as on.
    record.evaluationOn = s.evaluationOn ? 1 : 0;
    record.evalType = s.evalType;
    record.errorLimits = settings.grades.errorLimits;
    record.speedLimits = settings.grades.speedLimits;
    record.look = s.look;
    record.showHeader = s.showHeader ? 1 : 0;
    record.etalonSync = s.etalonSync ? 1 : 0;
    record.signature = s.signature ? 1 : 0;
    record.showUntyped = s.showUntyped ? 1 : 0;
    // The progress and pane switches come from StudentSettings itself, not from the view part.
    record.showProgress = settings.showProgress ? 1 : 0;
    record.showTextsPane = settings.panes.texts ? 1 : 0;
    record.showEtalonPane = settings.panes.etalon ? 1 : 0;
    record.showArchivePane = settings.panes.archive ? 1 : 0;
    record.font = settings.font;
    return record;
}

void TakeProfileRecord(const StudentProfile& record, StudentSettings& settings) {
    ViewSettings& s = settings.view;
    s.profileHead = record.profileHead;
    s.lineLengthMode = record.lineLengthMode;
    s.maxLineChars = record.maxLineChars;
    s.leftMargin = record.leftMargin;
    s.rightMargin = record.rightMargin;
    s.evaluationOn = record.evaluationOn != 0;
    s.evalType = static_cast<EvalType>(record.evalType); // a loaded profile is clamped
    settings.grades.errorLimits = record.errorLimits;
    settings.grades.speedLimits = record.speedLimits;
    s.look = record.look;
    s.showHeader = record.showHeader != 0;
    s.etalonSync = record.etalonSync != 0;
    s.signature = record.signature != 0;
    s.showUntyped = record.showUntyped != 0;
    settings.showProgress = record.showProgress != 0;
    settings.panes = {record.showTextsPane != 0, record.showEtalonPane != 0, record.showArchivePane != 0};
    settings.font = record.font;
}

void ResetToNoProfile(StudentSettings& settings) {
    // Working on a copy of the live settings means the default record's values can be picked out
    // field by field. The look, error unit, display, progress and pane switches of `settings` are
    // never touched. For example, look 3 stays 3.
    StudentSettings none = settings;
    TakeProfileRecord(StudentProfile{}, none);
    ViewSettings& s = settings.view;
    s.profileHead = none.view.profileHead;
    s.lineLengthMode = none.view.lineLengthMode;
    s.maxLineChars = none.view.maxLineChars;
    s.leftMargin = none.view.leftMargin;
    s.rightMargin = none.view.rightMargin;
    s.evaluationOn = none.view.evaluationOn;
    settings.grades.errorLimits = none.grades.errorLimits;
    settings.grades.speedLimits = none.grades.speedLimits;
    settings.font = none.font;
}

StudentSettings LiveStudentSettings(const ExerciseCommands& commands) {
    const ExerciseContext& context = commands.Context();
    StudentSettings settings;
    settings.view = commands.Settings();
    // The thresholds include the grade last given as well as the two limit sets.
    settings.grades = context.session.Result().gradeThresholds;
    settings.showProgress = context.session.TimedWriting().showProgress;
    settings.panes = context.host.ShownPanes();
    settings.font = context.host.EditorFont();
    return settings;
}

// Each owner receives its own part through its own setter; the view part is replaced whole.
void PutStudentSettings(ExerciseCommands& commands, const StudentSettings& settings) {
    const ExerciseContext& context = commands.Context();
    commands.SetSettings(settings.view);
    context.session.SetGradeThresholds(settings.grades);
    context.session.SetShowProgress(settings.showProgress);
    context.host.SetShownPanes(settings.panes);
    context.host.SetEditorFont(settings.font);
}

} // namespace zapis
