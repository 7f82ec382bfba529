#pragma once
// EditorContents: what the typing editor shows by ribbon category. The etalon
// (Etalón), the typed text kept while another category is shown and the typed
// text with or without its header after an evaluation (Editor), the evaluated
// or an archived text (Výsledok). The editor is only told which bytes to show
// and whether they are read-only; the frame's category switch calls these.

#include "exercise/exercise_context.h"

#include <QString>

#include <string>
#include <string_view>

namespace zapis {

class ExerciseCommands;

class EditorContents final {
  public:
    EditorContents(const ExerciseContext& context, ExerciseCommands& commands);

    // ---- the category switch (editor_contents.cpp) ----------------------------
    // Leaving Editor: the typed text is kept while nothing is evaluated yet.
    void StashTypedText();
    // Entering Editor: the kept typed text, writable, or the typed text of an
    // evaluation, read-only.
    void RestoreTypedText();
    void LeaveResultCategory();
    // The archived text, read-only, in the Výsledok category only.
    void ShowArchiveText();
    // The etalon, in the Etalón category only.
    void ShowEtalonInView();
    // No text, everything selected, the caret in view.
    void EmptyEditor();
    // Whether the current document has been evaluated, so that its evaluated
    // text can be composed.
    bool HasEvaluation() const;
    // What a resize to 0 x 0 does after a category switch: the line metrics
    // are measured again now and at the next real resize.
    void RemeasureForCategory();
    // Shows again what the active category shows (line format or profile changed).
    void RefreshText();
    // The typed text kept while Výsledok shows a result.
    const std::string& KeptTypedText() const { return m_strKeptTyped; }
    void ForgetKeptTypedText() { m_strKeptTyped.clear(); }

    // ---- after an evaluation (editor_contents_evaluated.cpp) ---------------------
    // The evaluated text as the session composes it, read-only ("_vtx").
    void ComposeEvaluatedText();
    // The author of the typed text: the name in the header it was opened
    // with, else the student of the open profile.
    QString TextAuthor() const;
    // The typed text with ("_htx") or without ("_ntx") its header, read-only;
    // nothing while the student is typing.
    void ShowTypedTextWithHeader(int withHeader);
    // The same with the line metrics measured first.
    void ShowTypedText(int withHeader);

  private:
    QString DisplayTitle(std::string_view suffix) const;
    void ShowEvaluatedBytes(const std::string& bytes);

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
    std::string m_strKeptTyped;
    std::string m_strShownEvaluated;    // the evaluated text as last put into the editor
    int m_nShownEvaluatedRevision = -1; // the editor document's revision right after that
};

} // namespace zapis
