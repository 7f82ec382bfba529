/*
 * Builds the typing view for a frame. The view is made as the frame's child and then given a host,
 * a document and the command groups, all parented to the view. The session is then made to follow
 * that document.
 */
#include "app/zapis_editor_view_factory.h"

#include "document/zapis_editor_doc.h"
#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "frame/frame_typing_view_host.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

TypingViewParts MakeZapisEditorView(Services& services, CMainFrame& frame, ExerciseSession& session) {
    auto* view = new CZapisEditorView(services, session, nullptr, &frame);
    ExerciseCommands* exercise = WireZapisEditorView(services, frame, session, *view);
    // Student defaults are applied only on this path; WireZapisEditorView on its own leaves the
    // profiles as they were made.
    exercise->Profiles().SetStudentDefaults();
    return {view, view, exercise};
}

ExerciseCommands* WireZapisEditorView(Services& services, CMainFrame& frame, ExerciseSession& session,
                                      CZapisEditorView& view) {
    auto* host = new FrameTypingViewHost(frame, &view);
    auto* doc = new CZapisEditorDoc(services, &view);
    doc->OfferPdf(true);
    view.SetHost(host);
    view.SetDocument(doc);
    session.FollowDocument(doc);
    return new ExerciseCommands(ExerciseContext{services, session, view, *host}, &view);
}

} // namespace zapis
