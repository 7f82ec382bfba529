#pragma once
// ExerciseCommands: the command groups of one exercise, each binding its own
// commands and working with the session and the typing editor. The groups
// reach one another through it.

#include "exercise/exercise_context.h"

#include <QObject>

#include <memory>

namespace zapis {

class CommandRouter;
class EvaluationFlow;

class ExerciseCommands final : public QObject {
    Q_OBJECT

  public:
    // `context` outlives the groups; `parent` is usually the editor.
    explicit ExerciseCommands(const ExerciseContext& context, QObject* parent = nullptr);
    ~ExerciseCommands() override;

    // Binds every group's commands.
    void Bind(CommandRouter& router);

    const ExerciseContext& Context() const { return m_context; }

    EvaluationFlow& Evaluation() { return *m_evaluation; }

  private:
    ExerciseContext m_context;
    std::unique_ptr<EvaluationFlow> m_evaluation;
};

} // namespace zapis
