#pragma once
// EditorLineMetrics: what follows the typing editor's size and each new
// document. The Editor and the Výsledok categories each keep the width they
// were last measured at: a resize to another width lays out again what the
// category shows (the etalon pane; a result laid out by the window, when the
// editor's line is no longer the one it was laid out at). A new document is
// shown in the student's look and the frame's editor font. The line metrics
// themselves are measured when needed (MeasureLineMetrics).

#include "exercise/exercise_context.h"

namespace zapis {

class ExerciseCommands;

class EditorLineMetrics final {
  public:
    // Follows each resize of the editor and each new document.
    EditorLineMetrics(const ExerciseContext& context, ExerciseCommands& commands);

    // What the active category shows laid out again when the width of its
    // editor has changed; 0 forces it now and at the next resize.
    void RemeasureAtWidth(int width);
    // The Výsledok text is measured again at the next resize.
    void RemeasureResultAtNextResize() { m_nResultWidth = 0; }

    // The widths at which the Editor and the Výsledok texts were last measured.
    int EditorWidth() const { return m_nEditorWidth; }
    int ResultWidth() const { return m_nResultWidth; }

  private:
    void OnNewDocument();
    // A result laid out by the window, at an editor line other than the
    // editor's now.
    bool ResultLineLengthChanged() const;

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
    int m_nEditorWidth = 0;
    int m_nResultWidth = 0;
};

} // namespace zapis
