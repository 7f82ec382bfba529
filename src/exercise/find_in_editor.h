#pragma once
// Finding, replacing and going to a line carried out on the editor widget:
// the editor's text and selection go to the search rules as bytes (a line
// break counting two), and the answers come back as the editor's selection
// and edits. What the find commands add around them (the Editor category,
// the read-only box, the "not found" box, starting the timing, the Enter run,
// where a pasted text came from) is theirs (find_commands.*).

#include "exercise/find_rules.h"

class QPlainTextEdit;

namespace zapis {

class FindSettings;

// The editor's selection in byte positions, and back.
TextRange EditorSelection(const QPlainTextEdit& editor);
void SelectEditorBytes(QPlainTextEdit& editor, TextRange range);

// "Nájsť ďalší" and F3: selects the next match; false when there is none.
bool FindNextInEditor(QPlainTextEdit& editor, const FindSettings& settings);

struct EditorReplaceOutcome {
    bool edited = false;         // the text changed
    bool notFound = false;       // tell the user nothing was found
    int count = 0;               // replacements made
    bool stoppedAtLimit = false; // "Nahradiť vše" left matches because of the limit
};

// "Nahradiť". A replacement that would make the text longer than `limit` is
// not made.
EditorReplaceOutcome ReplaceSelectionInEditor(QPlainTextEdit& editor, const FindSettings& settings,
                                              int limit);

// "Nahradiť vše": one edit, undone at once; the caret ends at the start of the text.
EditorReplaceOutcome ReplaceAllInEditor(QPlainTextEdit& editor, const FindSettings& settings, int limit);

// "OK" of the go-to page: the caret to the start of line `lineNumber`
// (wrapped lines counted, 0 the caret's own line); false when the number
// names no line and is ignored.
bool GoToLineInEditor(QPlainTextEdit& editor, int lineNumber);

} // namespace zapis
