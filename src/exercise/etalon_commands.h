#pragma once
// EtalonCommands: the etalon of the exercise. "Otvoriť etalón" (32873), a
// file opened in the texts pane, "Zatvoriť" (32875) with its enable rule, and
// the question asked when a new etalon comes while a result is shown.

#include "exercise/exercise_context.h"

#include <QObject>
#include <QString>

namespace zapis {

class CommandRouter;
class ExerciseCommands;
struct CommandState;
enum class EtalonOpening;

class EtalonCommands final : public QObject {
    Q_OBJECT

  public:
    // `context` outlives the group.
    EtalonCommands(const ExerciseContext& context, ExerciseCommands& commands);

    void Bind(CommandRouter& router);

    void OnOpenEtalon();                        // 32873
    void OpenEtalonByPath(const QString& path); // a file of the texts pane
    void OnCloseEtalon();                       // 32875
    void OnUpdateCloseEtalon(CommandState& state) const;
    // The host's question when a new etalon comes while a result is shown: 1
    // the typed text was discarded, 0 evaluate it against the new etalon (also
    // when there is no host to ask).
    int ConfirmNewEtalon();

  private:
    // An etalon opened for the exercise evaluates a result shown against it
    // (when the user wants it) and is shown in the Etalón category.
    void ShowOpenedEtalon(EtalonOpening opening);
    // The session closed the etalon (by the command, or because a chosen one
    // could not be read): the Etalón category shows nothing any more.
    void OnEtalonClosed();

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
};

} // namespace zapis
