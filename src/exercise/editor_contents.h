#pragma once
// EditorContents: what the typing editor shows by ribbon category. The etalon
// (Etalón), the typed text kept while another category is shown and the typed
// text with or without its header after an evaluation (Editor), the evaluated
// or an archived text (Výsledok). The editor is only told which bytes to show
// and whether they are read-only; the frame's category switch calls these. The
// displays after an evaluation are asked of the session, and TypedTextDisplay
// puts them into the editor.

#include "exercise/exercise_context.h"

#include <string>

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
    // Entering Výsledok: the evaluated text of the current document, laid out
    // at the editor's present line length; a document that was never
    // evaluated leaves the editor empty and read-only, whatever lines an
    // earlier exercise left behind.
    void ShowEvaluatedText();
    // The archived text, read-only, in the Výsledok category only.
    void ShowArchiveText();
    // The etalon, in the Etalón category only.
    void ShowEtalonInView();
    // No text, everything selected, the caret in view.
    void EmptyEditor();
    // Whether the current document has been evaluated, so that its evaluated
    // text can be composed.
    bool HasEvaluation() const;
    // What a resize to 0 x 0 does after a category switch: what the category
    // shows is laid out again now when the width changed, and at the next
    // real resize.
    void RemeasureForCategory();
    // Shows again what the active category shows (line format or profile changed).
    void RefreshText();
    // The typed text kept while Výsledok shows a result.
    const std::string& KeptTypedText() const { return m_strKeptTyped; }
    void ForgetKeptTypedText() { m_strKeptTyped.clear(); }

  private:
    ExerciseContext m_context;
    ExerciseCommands& m_commands;
    std::string m_strKeptTyped;
};

} // namespace zapis
