#pragma once
// The one place that makes the program's main window for the application
// object, with what the application needs to reach in it.

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CMainFrame;
struct TypingViewParts;

namespace zapis {

class CommandRouter;
class ExerciseSession;
class Services;

// What the window asks of the application object. The application fills these
// in once it has the window; an empty one is not asked.
struct ApplicationRequests {
    std::function<void(const QString& path)> openArchiveFile; // a text file of the archive pane
    std::function<void(const QString& path)> addRecentFile;   // a document was opened or saved
    std::function<int()> confirmNewEtalon;                    // see CMainFrame::SetNewEtalonQuestion
};

struct MainFrameParts {
    std::unique_ptr<QMainWindow> window; // null when it could not be created
    CommandRouter* commands = nullptr;   // the window's command layer, when it has one
    // Opens a file as the document; false when it could not be opened. Empty
    // while there is no document to open into.
    std::function<bool(const QString& path)> openDocument;
    // Shows the recent-file list (newest first) in the window's menu.
    std::function<void(const QStringList& paths)> showRecentFiles;
    // What the window asks of the application; shared with the window's handlers.
    std::shared_ptr<ApplicationRequests> requests = std::make_shared<ApplicationRequests>();
};

// Makes the main window that shows `session`, on the program's `services`.
using MainFrameFactory = std::function<MainFrameParts(Services& services, ExerciseSession& session)>;

// The program's main window with its view and document.
MainFrameParts CreateMainFrame(Services& services, ExerciseSession& session);

// The same window with the typing view that `makeView` makes in it, wired to
// the application in the same way.
MainFrameParts
CreateMainFrameWith(const Services& services, ExerciseSession& session,
                    const std::function<TypingViewParts(CMainFrame&, ExerciseSession&)>& makeView);

} // namespace zapis
