#pragma once
// Shared by the frame's Qt tests: settings kept in a temporary folder, and a
// frame made with a plain editor in place of the typing view.

#include <QPlainTextEdit>

#include <memory>

#include "frame/main_frame.h"
#include "session/exercise_session.h"
#include "support/fake_services.h"
#include "support/isolated_settings.h"

namespace zapis::testing {

inline TypingViewParts PlainEditor(CMainFrame& frame, ExerciseSession&) {
    return {new QPlainTextEdit(&frame), nullptr};
}

struct OwnSession {
    TestServices services;
    ExerciseSession session{services};
};

// A main frame with a test context and an exercise session of its own, made
// before the frame and gone after it.
class TestFrame : private OwnSession, public CMainFrame {
  public:
    TestFrame() : CMainFrame(services, session) {}
    ExerciseSession& Session() { return session; }
    TestServices& Services() { return services; }
};

inline std::unique_ptr<TestFrame> MakeFrame() {
    auto frame = std::make_unique<TestFrame>();
    if (!frame->LoadFrame(&PlainEditor)) {
        return nullptr;
    }
    return frame;
}

} // namespace zapis::testing
