#include "app/main_frame_factory.h"

#include "app/zapis_editor_view_factory.h"
#include "document/zapis_editor_doc.h"
#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "frame/main_frame.h"
#include "view/zapis_editor_view.h"

namespace zapis {

MainFrameParts CreateMainFrame(Services& services, ExerciseSession& session) {
    return CreateMainFrameWith(services, session, [&services](CMainFrame& frame, ExerciseSession& shown) {
        return MakeZapisEditorView(services, frame, shown);
    });
}

MainFrameParts CreateMainFrameWith(const Services& services, ExerciseSession& session,
                                   const TypingViewFactory& makeView) {
    auto frame = std::make_unique<CMainFrame>(services, session);
    if (!frame->LoadFrame(makeView) || !frame->TypingView()) {
        return {};
    }
    MainFrameParts parts;
    CMainFrame* window = frame.get();
    CZapisEditorView* view = window->TypingView();
    CZapisEditorDoc* document = view->GetDocument();
    if (window->Exercise()) {
        window->Exercise()->Bind(window->Commands());
    }
    // Closing the window gives up the document and the student profile: a
    // modified document is asked about, a profile saved or asked about; a
    // refusal of either keeps the window open.
    ExerciseCommands* exercise = window->Exercise();
    window->SetCloseQuery([document, exercise] {
        return document->SaveModified() && (!exercise || exercise->Profiles().MayCloseWithProfile());
    });
    const std::shared_ptr<ApplicationRequests> requests = parts.requests;
    // A text file of the archive pane opens as "Otvoriť archív" opens one.
    window->SetArchiveOpeners(
        [requests](const QString& path) {
            if (requests->openArchiveFile) {
                requests->openArchiveFile(path);
            }
        },
        {});
    window->SetNewEtalonQuestion(
        [requests] { return requests->confirmNewEtalon ? requests->confirmNewEtalon() : 0; });

    // The window carries the document's title before the program's, as "Bez názvu - ZapisEditor".
    QObject::connect(document, &CZapisEditorDoc::TitleChanged, window, [window](const QString& title) {
        window->setWindowTitle(title + QStringLiteral(" - ZapisEditor"));
    });
    QObject::connect(document, &CZapisEditorDoc::RecentFileAdded, window, [requests](const QString& path) {
        if (requests->addRecentFile) {
            requests->addRecentFile(path);
        }
    });

    parts.commands = &window->Commands();
    parts.openDocument = [document](const QString& path) { return document->OpenDocumentFile(path); };
    parts.showRecentFiles = [window](const QStringList& paths) { window->SetRecentFiles(paths); };
    parts.window = std::move(frame);
    return parts;
}

} // namespace zapis
