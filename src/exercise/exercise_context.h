#pragma once
// What every command group works with: the program's services, the exercise
// session, the typing editor and what the groups need of the frame.

class CZapisEditorView;

namespace zapis {

class ExerciseSession;
class Services;
class TypingViewHost;

struct ExerciseContext {
    Services& services; // writable: "Možnosti" replaces the directories
    ExerciseSession& session;
    CZapisEditorView& editor;
    TypingViewHost& host; // the frame's (a fake in tests)
};

} // namespace zapis
