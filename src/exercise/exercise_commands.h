#pragma once
// ExerciseCommands: the command groups of one exercise, each binding its own
// commands and working with the session and the typing editor. The groups
// reach one another through it.

#include "exercise/exercise_context.h"

#include <QObject>

#include <memory>

namespace zapis {

class CommandRouter;
class ProfileCommands;
class FindCommands;
class OptionsCommands;

class ExerciseCommands final : public QObject {
    Q_OBJECT

  public:
    // `context` outlives the groups; `parent` is usually the editor.
    explicit ExerciseCommands(const ExerciseContext& context, QObject* parent = nullptr);
    ~ExerciseCommands() override;

    // Binds every group's commands.
    void Bind(CommandRouter& router);

    const ExerciseContext& Context() const { return m_context; }

    ProfileCommands& Profiles() { return *m_profiles; }
    FindCommands& Find() { return *m_pFind; }
    OptionsCommands& Options() { return *m_pOptions; }

  private:
    ExerciseContext m_context;
    std::unique_ptr<ProfileCommands> m_profiles;
    std::unique_ptr<FindCommands> m_pFind;
    std::unique_ptr<OptionsCommands> m_pOptions;
};

} // namespace zapis
