#pragma once
// ExerciseCommands: the command groups of one exercise, each binding its own
// commands and working with the session and the typing editor. The groups
// reach one another through it.

#include "exercise/exercise_context.h"
#include "exercise/view_settings.h"

#include <QObject>

#include <memory>

namespace zapis {

class ArchiveCommands;
class CommandRouter;
class EtalonCommands;
class EtalonLineFollowing;
class EditorLineMetrics;
class EditingCommands;
class ProfileCommands;
class FindCommands;
class OptionsCommands;
class EditorContents;
class FontCommands;
class FormatCommands;
class EvaluationFlow;
class TypedTextDisplay;

class ExerciseCommands final : public QObject {
    Q_OBJECT

  public:
    // `context` outlives the groups; `parent` is usually the editor.
    explicit ExerciseCommands(const ExerciseContext& context, QObject* parent = nullptr);
    ~ExerciseCommands() override;

    // Binds every group's commands.
    void Bind(CommandRouter& router);

    const ExerciseContext& Context() const { return m_context; }

    // The student's settings for the editor and the groups; whoever changes
    // them lays out again what depends on them (the content and font groups).
    const ViewSettings& Settings() const { return m_settings; }
    void SetSettings(const ViewSettings& settings) { m_settings = settings; }

    EtalonCommands& Etalon() { return *m_etalon; }
    ArchiveCommands& Archive() { return *m_archive; }
    ProfileCommands& Profiles() { return *m_profiles; }
    FindCommands& Find() { return *m_pFind; }
    OptionsCommands& Options() { return *m_pOptions; }
    EditorContents& Contents() { return *m_contents; }
    FormatCommands& Format() { return *m_format; }
    FontCommands& Fonts() { return *m_fonts; }
    EvaluationFlow& Evaluation() { return *m_evaluation; }
    EtalonLineFollowing& EtalonLine() { return *m_etalonLine; }
    EditorLineMetrics& LineMetrics() { return *m_lineMetrics; }
    EditingCommands& Editing() { return *m_editing; }
    const TypedTextDisplay& Display() const { return *m_display; }

  private:
    ExerciseContext m_context;
    ViewSettings m_settings;
    std::unique_ptr<EtalonCommands> m_etalon;
    std::unique_ptr<ArchiveCommands> m_archive;
    std::unique_ptr<ProfileCommands> m_profiles;
    std::unique_ptr<FindCommands> m_pFind;
    std::unique_ptr<OptionsCommands> m_pOptions;
    std::unique_ptr<EditorContents> m_contents;
    std::unique_ptr<FormatCommands> m_format;
    std::unique_ptr<FontCommands> m_fonts;
    std::unique_ptr<EvaluationFlow> m_evaluation;
    std::unique_ptr<EtalonLineFollowing> m_etalonLine;
    std::unique_ptr<EditorLineMetrics> m_lineMetrics;
    std::unique_ptr<EditingCommands> m_editing;
    std::unique_ptr<TypedTextDisplay> m_display;
};

} // namespace zapis
