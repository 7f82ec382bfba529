#pragma once
// Makes the document and the typing view for the main frame: the frame's
// central widget.

#include "frame/main_frame.h"

class CZapisEditorView;

namespace zapis {

class ExerciseCommands;
class ExerciseSession;
class Services;

TypingViewParts MakeZapisEditorView(Services& services, CMainFrame& frame, ExerciseSession& session);

// Gives the view the frame's host, a document and the command groups, all
// owned by the view, and ties them and the session together; returns the
// groups.
ExerciseCommands* WireZapisEditorView(Services& services, CMainFrame& frame, ExerciseSession& session,
                                      CZapisEditorView& view);

} // namespace zapis
