#pragma once
// The detail view of Qt's own file dialog as the program shows it: sizes and
// modification times written in the program's locale (LocalizedFileModel), in
// columns wide enough for them, in a dialog wide enough for the columns.

class QFileDialog;

namespace zapis {

// For a non-native `dialog` whose widgets exist, before it is shown.
void ShowDetailsInProgramLocale(QFileDialog& dialog);

} // namespace zapis
