#pragma once
// The typing view with a new document, shown at a usual size, for the
// benchmarks that drive the view without the frame.

#include "document/zapis_editor_doc.h"
#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "session/exercise_session.h"
#include "support/fake_services.h"
#include "support/fake_typing_view_host.h"
#include "view/zapis_editor_view.h"

#include <QString>

namespace zapis::bench {

struct ShownView {
    zapis::testing::TestServices services;
    zapis::testing::FakeTypingViewHost host;
    zapis::ExerciseSession session{services};
    CZapisEditorDoc doc{services};
    CZapisEditorView view{services, session, &host};
    zapis::ExerciseCommands exercise{zapis::ExerciseContext{services, session, view, host}};

    ShownView() {
        session.SetDialogParent(&view);
        view.SetDocument(&doc);
        session.FollowDocument(&doc);
        exercise.Profiles().SetStudentDefaults();
        view.resize(800, 600);
        view.show();
        doc.OpenDocumentFile(QString());
    }
};

} // namespace zapis::bench
