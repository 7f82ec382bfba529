#pragma once
// FindCommands: find, replace and go to. The commands and keys that open the
// sheet "Najít a nahradit", the search behind its buttons and F3, the
// replacements as edits of the student's text, and the boxes for nothing
// found and a read-only text. The rules themselves are find_rules.*, carried
// out on the editor by find_in_editor.*; the texts and switches are kept
// here, so that they survive the sheet, and start afresh with each document.

#include "dialogs/find_settings.h"
#include "dialogs/find_sheet_host.h"
#include "exercise/exercise_context.h"

#include <QObject>

#include <memory>

class QWidget;

namespace zapis {

class CFindSheet;
class CommandRouter;
class ExerciseCommands;
class ModelessSheet;
struct CommandState;

class FindCommands final : public QObject, public FindSheetHost {
    Q_OBJECT

  public:
    FindCommands(const ExerciseContext& context, ExerciseCommands& commands);
    ~FindCommands() override;

    // 57636, 57641 and 33014.
    void Bind(CommandRouter& router);

    // 57636, 57641 and 33014 open the sheet on its page 0, 1 or 2; 57636 is
    // enabled when the editor holds text, 57641 also needs it writable.
    void OnEditFind();
    void OnEditReplace();
    void OnEditGoto();
    void OnUpdateEditFind(CommandState& state) const;
    void OnUpdateEditReplace(CommandState& state) const;
    // Opens the sheet "Najít a nahradit" on `page` (0 find, 1 replace, 2 go
    // to), or switches the open sheet to it; in the Editor category only.
    void ShowFindSheet(int page);
    void OnTextNotFound();

    // What the sheet's buttons do; FindNext is also F3.
    FindSettings& Settings() override { return m_find; }
    void FindNext() override;         // "Nájsť ďalší"
    void ReplaceSelection() override; // "Nahradiť"
    void ReplaceAll() override;       // "Nahradiť vše"
    void GoToLine() override;         // "OK" of the go-to page
    void OnFindSheetClosed() override;
    bool IsOwnText(const QMimeData& data) const override;
    bool IsOneKeyCommit(const QString& commit) const override;
    int WritingRun() const override;

    // The kept search and replacement texts, switches and go-to number.
    const FindSettings& FindState() const { return m_find; }
    void SetFindState(const FindSettings& find) { m_find = find; }
    // The find sheet (made at its first opening).
    ModelessSheet& FindSheet();

  private:
    CFindSheet& Sheet();
    void ResetFindForDocument();
    bool RefuseReplaceOnReadOnly();
    void AfterReplacement();
    void TellReplaceAllStopped(int count);
    QWidget* FindDialogOwner();

    ExerciseContext m_context;
    FindSettings m_find;                  // survives the sheet; reset by each document
    std::unique_ptr<CFindSheet> m_pSheet; // made at the first opening
};

} // namespace zapis
