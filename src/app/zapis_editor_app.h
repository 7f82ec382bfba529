#pragma once
// The application object: start-up (settings key, recent files, the command
// line, the main window) and the application's own commands.

#include "app/command_line_info.h"
#include "app/main_frame_factory.h"
#include "app/recent_file_list.h"

#include <QObject>

#include <memory>

namespace zapis {

class CZapisEditorApp final : public QObject {
    Q_OBJECT

  public:
    // The number of recent files kept.
    static constexpr int kRecentFileCount = 6;

    explicit CZapisEditorApp(MainFrameFactory makeFrame = CreateMainFrame, QObject* parent = nullptr);
    ~CZapisEditorApp() override;

    // The one application object; null when there is none.
    static CZapisEditorApp* Instance();

    // Start-up. `arguments` are the command line without the program. False
    // when the program must end without a main window.
    bool InitInstance(const QStringList& arguments);

    QMainWindow* MainWindow() const { return m_pMainWnd.get(); }

    const RecentFileList& RecentFiles() const { return m_recentFiles; }
    // Puts the file first in the recent-file list and stores the list.
    void AddToRecentFileList(const QString& path);

    // "O aplikácii...": the about box, modal.
    void OnAppAbout();

    // The command id of the look currently applied.
    int m_nAppLook = 0;

  private:
    bool ProcessShellCommand(const CommandLineInfo& info);
    void BindCommands(CommandRouter& commands);
    void ShowRecentFiles();

    MainFrameFactory m_makeFrame;
    RecentFileList m_recentFiles{kRecentFileCount};
    std::unique_ptr<QMainWindow> m_pMainWnd;
    std::function<bool(const QString&)> m_openDocument;
    std::function<void(const QStringList&)> m_showRecentFiles;
};

} // namespace zapis
