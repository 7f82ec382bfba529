#include "app/zapis_editor_app.h"

#include "app/accelerators.h"
#include "app/dropped_files.h"
#include "app/program_icon.h"
#include "dialogs/about_dialog.h"
#include "platform/command_router.h"
#include "platform/modal_dialogs.h"
#include "resources/command_ids.h"
#include "settings/directory_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSettings>

namespace zapis {

namespace {

// The settings key and the application title under it.
const QString kSettingsKey = QStringLiteral("ZapisEditor");
const QString kApplicationTitle = QStringLiteral("ZapisEditor");

} // namespace

bool RunProgramDirectoryStartup(Services& services) {
    return RunDirectoryStartup(services, QCoreApplication::applicationFilePath());
}

CZapisEditorApp::CZapisEditorApp(MainFrameFactory makeFrame, QObject* parent)
    : QObject(parent), m_programServices(std::make_unique<ProgramServices>()),
      m_services(m_programServices->Context()), m_makeFrame(std::move(makeFrame)),
      m_directoryStartup(RunProgramDirectoryStartup) {}

CZapisEditorApp::CZapisEditorApp(Services& services, MainFrameFactory makeFrame,
                                 DirectoryStartup directoryStartup, QObject* parent)
    : QObject(parent), m_services(services), m_makeFrame(std::move(makeFrame)),
      m_directoryStartup(std::move(directoryStartup)) {}

CZapisEditorApp::~CZapisEditorApp() {
    m_pMainWnd.reset();
}

bool CZapisEditorApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(kSettingsKey);
    QCoreApplication::setApplicationName(kApplicationTitle);
    // The main window and every dialog show the program's logo.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setWindowIcon(ProgramWindowIcon());
    }
    QSettings settings;
    m_recentFiles.ReadList(settings);

    CommandLineInfo info = ParseCommandLine(arguments);
    // The directory start-up changes the current directory: a file named
    // relative to the one the program was started in is taken from there.
    if (!info.m_strFileName.isEmpty()) {
        info.m_strFileName = QFileInfo(info.m_strFileName).absoluteFilePath();
    }
    if (m_directoryStartup && !m_directoryStartup(m_services)) {
        return false; // nothing is made
    }
    if (!ProcessShellCommand(info)) {
        m_openDocument = nullptr;
        m_showRecentFiles = nullptr;
        m_pMainWnd.reset();
        m_commands = nullptr;
        return false;
    }
    m_pMainWnd->show();
    // The states follow the document opened and the window now shown, not
    // only the next key or click.
    if (m_commands) {
        m_commands->RefreshAll();
    }
    new DroppedFiles(m_pMainWnd.get(), [this](const QString& path) { OnDropFiles(path); });
    return true;
}

// The window, then the file of the command line opened in it.
bool CZapisEditorApp::ProcessShellCommand(const CommandLineInfo& info) {
    MainFrameParts frame = m_makeFrame(m_services, m_session);
    if (!frame.window) {
        return false;
    }
    m_pMainWnd = std::move(frame.window);
    m_openDocument = std::move(frame.openDocument);
    m_showRecentFiles = std::move(frame.showRecentFiles);
    frame.requests->openArchiveFile = [this](const QString& path) { OpenArchiveFile(path); };
    frame.requests->addRecentFile = [this](const QString& path) { AddToRecentFileList(path); };
    frame.requests->confirmNewEtalon = [this] { return ConfirmNewEtalon(); };
    m_commands = frame.commands;
    if (frame.commands) {
        BindCommands(*frame.commands);
    }
    ShowRecentFiles();
    if (!m_openDocument) {
        return true;
    }
    if (info.m_nShellCommand == CommandLineInfo::FileOpen) {
        if (!m_openDocument(info.m_strFileName)) {
            return false;
        }
        AddToRecentFileList(info.m_strFileName);
        return true;
    }
    // Without a file the program starts with a new, empty document.
    return m_openDocument(QString());
}

void CZapisEditorApp::BindCommands(CommandRouter& commands) {
    InstallAccelerators(commands);
    commands.Bind(cmd::AppAbout, [this] { OnAppAbout(); });
    BindFileCommands(commands);
    BindArchiveCommands(commands);
}

void CZapisEditorApp::AddToRecentFileList(const QString& path) {
    m_recentFiles.Add(path);
    QSettings settings;
    m_recentFiles.WriteList(settings);
    ShowRecentFiles();
}

void CZapisEditorApp::ShowRecentFiles() {
    if (m_showRecentFiles) {
        m_showRecentFiles(m_recentFiles.Paths());
    }
}

void CZapisEditorApp::OnAppAbout() {
    CZapisAboutDlg dialog(m_pMainWnd.get());
    ExecModal(m_services.modalDialogs(), dialog);
}

} // namespace zapis
