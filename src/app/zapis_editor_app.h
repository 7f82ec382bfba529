#pragma once
// The application object: start-up (settings key, recent files, the command
// line, the main window) and the application's own commands.

#include "app/command_line_info.h"
#include "app/main_frame_factory.h"
#include "app/program_services.h"
#include "app/recent_file_list.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CMainFrame;
class CZapisEditorDoc;
class CZapisEditorView;

namespace zapis {

class ArchiveCommands;

// Finds the program's directories before the main window is made; false when
// the program must not start (the user was told why). An empty one leaves the
// directories as the services hold them.
using DirectoryStartup = std::function<bool(Services& services)>;

// The directory start-up from the running program's own file.
bool RunProgramDirectoryStartup(Services& services);

class CZapisEditorApp final : public QObject {
    Q_OBJECT

  public:
    // The number of recent files kept.
    static constexpr int kRecentFileCount = cmd::kRecentFileCount;

    // With the program's real services.
    explicit CZapisEditorApp(MainFrameFactory makeFrame = CreateMainFrame, QObject* parent = nullptr);
    // With `services` (not owned; tests hand in fakes), which outlive the application.
    explicit CZapisEditorApp(Services& services, MainFrameFactory makeFrame = CreateMainFrame,
                             DirectoryStartup directoryStartup = RunProgramDirectoryStartup,
                             QObject* parent = nullptr);
    ~CZapisEditorApp() override;

    // Start-up: the directory start-up, then the main window. `arguments`
    // are the command line without the program. False when the program must
    // end without a main window.
    bool InitInstance(const QStringList& arguments);

    QMainWindow* MainWindow() const { return m_pMainWnd.get(); }
    // The exercise the main window shows; the application owns it.
    ExerciseSession& Session() { return m_session; }

    const RecentFileList& RecentFiles() const { return m_recentFiles; }
    // Puts the file first in the recent-file list and stores the list.
    void AddToRecentFileList(const QString& path);

    // "O aplikácii...": the about box, modal.
    void OnAppAbout();

    // ---- the commands that replace the document (app_file_commands.cpp) ----
    // Each asks first; once the document is replaced, the writing timer is
    // stopped, the keystroke statistics and the view's kept typed text are
    // emptied, and the Editor category is active.
    void OnFileNew();                      // 57600
    void OnFileOpen();                     // 57601
    void OnOpenRecentFile(int id);         // 57616 and on
    void OnDropFiles(const QString& path); // a file dropped on the main window

    // True when the current document may be replaced: asked with dialog 270
    // (modified typed text) or 271 (an evaluation or a typed-text display was
    // produced); true without asking when there is nothing to lose.
    bool ConfirmDiscardTyping();
    // Dialog 272, asked when an etalon is chosen after an evaluation: 1 when
    // the typed text was deleted (a new document), 0 when the caller is to
    // evaluate it against the new etalon.
    int ConfirmNewEtalon();
    // The open dialog for a text file; empty when cancelled.
    QString PromptOpenTextFile();

    // ---- archived results (app_archive_commands.cpp) ------------------------
    // "Otvoriť archív" (32831): asked first like New; the document is replaced
    // by a new one, the writing timer stopped, the statistics and the kept
    // typed text emptied and the Výsledok category made active before the
    // archived file is chosen (a PDF goes to its viewer).
    void OnOpenArchive();
    // The same for `path`, a text file that the archive pane chose.
    void OpenArchiveFile(QString path);

  private:
    bool ProcessShellCommand(const CommandLineInfo& info);
    void BindCommands(CommandRouter& commands);
    void ShowRecentFiles();

    // The frame, view and document of the main window; null without them.
    CMainFrame* MainFrame() const;
    CZapisEditorView* ActiveView() const;
    CZapisEditorDoc* GetDocument() const;
    bool InPrintPreview() const;
    void BindFileCommands(CommandRouter& commands);
    // Opens `path` as the document; true when it was opened.
    bool OpenTextDocument(const QString& path);
    // What follows every replacement of the document.
    void AfterDocumentReplaced();
    void StopWritingClock();
    void ActivateEditorCategory();
    // The preparation of both archive commands; null when the document was
    // kept.
    ArchiveCommands* PrepareArchiveDocument();
    void BindArchiveCommands(CommandRouter& commands);

    std::unique_ptr<ProgramServices> m_programServices; // null when the services were handed in
    Services& m_services;
    MainFrameFactory m_makeFrame;
    DirectoryStartup m_directoryStartup;
    RecentFileList m_recentFiles{kRecentFileCount};
    ExerciseSession m_session{m_services}; // outlives the window that shows it
    std::unique_ptr<QMainWindow> m_pMainWnd;
    QPointer<CommandRouter> m_commands; // the window's command layer, when it has one
    std::function<bool(const QString&)> m_openDocument;
    std::function<void(const QStringList&)> m_showRecentFiles;
};

} // namespace zapis
