#pragma once
// Makes the document and the typing view for the main frame: the frame's
// central widget. The view's creation runs the directory start-up; when that
// fails nothing is made and both parts of the answer are null.

#include "frame/main_frame.h"

class CZapisEditorView;

namespace zapis {

class ExerciseSession;
class Services;

TypingViewParts MakeZapisEditorView(Services& services, CMainFrame& frame, ExerciseSession& session);

// Gives the view the frame's host and a document of its own, both owned by
// the view, and ties them and the session together.
void WireZapisEditorView(const Services& services, CMainFrame& frame, ExerciseSession& session,
                         CZapisEditorView& view);

} // namespace zapis
