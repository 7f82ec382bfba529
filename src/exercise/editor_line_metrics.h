#pragma once
// EditorLineMetrics: the characters per line and their size that the session
// lays the texts out with, measured from the typing editor's width, its font
// and the student's line format. The Editor and the Výsledok categories each
// keep the width they were last measured at: a resize to another width
// measures again and lays out again what the category shows (the etalon pane,
// a result laid out by the window). A new document is shown in the student's
// look and the frame's editor font before it is measured.

#include "exercise/exercise_context.h"

namespace zapis {

class ExerciseCommands;

class EditorLineMetrics final {
  public:
    // Measures again at each resize of the editor and each new document.
    EditorLineMetrics(const ExerciseContext& context, ExerciseCommands& commands);

    // Measures the line metrics for the session now.
    void Update();
    // The line metrics measured again when the width of the active category's
    // editor has changed, and what depends on them laid out again; 0 forces it.
    void RemeasureAtWidth(int width);
    // The Výsledok text is measured again at the next resize.
    void RemeasureResultAtNextResize() { m_nResultWidth = 0; }

    // The widths at which the Editor and the Výsledok texts were last measured.
    int EditorWidth() const { return m_nEditorWidth; }
    int ResultWidth() const { return m_nResultWidth; }

  private:
    void OnNewDocument();

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
    int m_nEditorWidth = 0;
    int m_nResultWidth = 0;
};

} // namespace zapis
