#pragma once
// Makes the document and the typing view for the main frame: the frame's
// central widget. The view's creation runs the directory start-up; when that
// fails nothing is made and both parts of the answer are null.

#include "frame/main_frame.h"

class CZapisEditorView;

namespace zapis {

TypingViewParts MakeZapisEditorView(CMainFrame& frame);

// Gives the view the frame's host and a document of its own, both owned by
// the view, and ties the three together.
void WireZapisEditorView(CMainFrame& frame, CZapisEditorView& view);

} // namespace zapis
