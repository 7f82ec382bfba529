#pragma once
// FontCommands: the editor font (face, size, bold, italic and the font
// dialog), the ribbon's font controls, and what the editor and the etalon
// pane show laid out again in a new font. The font itself is the frame's.

#include "exercise/exercise_context.h"

namespace zapis {

class CommandRouter;
class ExerciseCommands;

class FontCommands final {
  public:
    FontCommands(const ExerciseContext& context, ExerciseCommands& commands);

    void Bind(CommandRouter& router);

    void OnFontFace();   // 32811
    void OnFontSize();   // 32812
    void OnFontBold();   // 32790
    void OnFontItalic(); // 32892
    void OnFormatFont(); // 57696
    // The editor font made again from the frame's editor font, and what the
    // editor and the etalon pane show laid out again.
    void ApplyFont();
    // The ribbon's size and face boxes show the frame's font, unless the
    // student is typing into one of them.
    void SyncRibbonFontControls();

  private:
    ExerciseContext m_context;
    ExerciseCommands& m_commands;
};

} // namespace zapis
