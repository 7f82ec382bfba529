#pragma once
// ArchiveCommands: archived results in the Výsledok category. Opening an
// archived text (chosen in the dialog or in the archive pane) once the
// application has prepared an empty Výsledok category, showing it read-only
// under its title with its signature checked, "Zatvoriť archív" (32832)
// with its enable rule, and saving a result to the archive.

#include "exercise/exercise_context.h"

#include <QObject>
#include <QString>

namespace zapis {

class CommandRouter;
class ExerciseCommands;
struct CommandState;
enum class ArchiveOpening;

class ArchiveCommands final : public QObject {
    Q_OBJECT

  public:
    // `context` outlives the group.
    ArchiveCommands(const ExerciseContext& context, ExerciseCommands& commands);

    void Bind(CommandRouter& router);

    // "Otvoriť archív": the chosen text file is shown; a chosen PDF goes to
    // the desktop's program.
    void OpenArchive();
    // The same for a text file of the archive pane.
    void OpenArchiveByPath(const QString& path);
    void OnCloseArchive(); // 32832
    void OnUpdateCloseArchive(CommandState& state) const;
    // "Uložiť archív" (32842): the evaluated text of the result shown, as text
    // or PDF under the name chosen in the save dialog.
    void OnSaveArchive();
    void OnUpdateSaveArchive(CommandState& state) const;
    // The archived text is forgotten and the document loses its title; what
    // the editor shows is the caller's.
    void CloseArchive();
    // Shows the archived bytes as the signature check gives them back (with a
    // note for a missing or wrong signature); a wrong one is also reported.
    void VerifySignature();

  private:
    void ShowChosenArchive(ArchiveOpening opening);

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
};

} // namespace zapis
