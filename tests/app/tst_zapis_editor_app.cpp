// Start-up of the application object: settings key, recent files, the
// command line, the main window and the application's commands.
#include "app/accelerators.h"
#include "app/zapis_editor_app.h"
#include "dialogs/about_dialog.h"
#include "platform/command_router.h"
#include "platform/settings_store.h"
#include "platform/title_width.h"
#include "resources/command_ids.h"
#include "settings/directory_settings.h"
#include "support/fake_modal_dialogs.h"
#include "support/fake_services.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zapis;

namespace {

// What a scripted main window saw of the application.
struct FrameScript {
    explicit FrameScript(QString program) : programFile(std::move(program)) {}

    // This is the path RunDirectoryStartup gets. A bare name with no folder, as in
    // failedDirectoryStartupMakesNoWindow, makes the start-up fail.
    QString programFile; // the program path the application's directory start-up sees
    // When this is false the factory returns empty parts, and InitInstance must then give up.
    bool makeWindow = true;
    bool windowAsked = false; // the application asked for its main window
    bool withCommands = false;
    bool withDocument = false;
    // The value the scripted openDocument returns for every path.
    bool openSucceeds = true;
    // Every path the window was asked to open, in call order.
    QStringList opened;
    // Each list passed to showRecentFiles, one entry per call, so the last entry is what is shown
    // now.
    QList<QStringList> recentShown;
    // Created with the window as its parent, so it goes away with the window; the script only
    // keeps the pointer.
    CommandRouter* commands = nullptr;
    std::shared_ptr<ApplicationRequests> requests; // what the window may ask of the application
};

// The lambdas capture the script by reference, so it must outlive the application. The factory
// records that it was asked, then builds only what the script turns on.
MainFrameFactory ScriptedFrame(FrameScript& script) {
    return [&script](Services&, ExerciseSession&) {
        script.windowAsked = true;
        MainFrameParts parts;
        if (!script.makeWindow) {
            return parts;
        }
        parts.window = std::make_unique<QMainWindow>();
        if (script.withCommands) {
            script.commands = new CommandRouter(parts.window.get());
            parts.commands = script.commands;
        }
        parts.showRecentFiles = [&script](const QStringList& paths) { script.recentShown << paths; };
        // The shared object is copied here, before the application fills in its members. The test
        // later sees those members through this copy.
        script.requests = parts.requests;
        if (script.withDocument) {
            parts.openDocument = [&script](const QString& path) {
                script.opened << path;
                return script.openSucceeds;
            };
        }
        return parts;
    };
}

// The directory start-up from the script's program file.
DirectoryStartup ScriptedStartup(const FrameScript& script) {
    // Runs the real directory start-up, but on the script's program path instead of the running
    // test binary's.
    return [&script](Services& services) { return RunDirectoryStartup(services, script.programFile); };
}

} // namespace

class TestZapisEditorApp : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheMainWindowAndTheSettingsKey();
    void failedDirectoryStartupMakesNoWindow();
    void frameThatCannotBeMadeEndsTheStart();
    void commandLineFileIsOpenedAndRemembered();
    void relativeCommandLineFileIsTakenFromTheStartDirectory();
    void fileThatCannotBeOpenedEndsTheStart();
    void withoutADocumentTheFileWaits();
    void recentFilesComeFromTheUserSettings();
    void recentFileListKeepsSix();
    void theWindowsRequestsReachTheApplication();
    void commandsGetTheirKeysAndAboutIsBound();
    void acceleratorTable_data();
    void acceleratorTable();
    void aboutDialogShowsNameAndVersion();
    void theWindowsShowTheProgramsLogo();

  private:
    // A path inside the per-test program folder, which init creates, so the start-up finds a real
    // directory.
    QString ProgramFile() const { return programDir_ + QStringLiteral("/zapis-editor"); }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<IniSettingsStore> store_;
    std::unique_ptr<testing::TestServices> services_;
    testing::FakeMessages* messages_ = nullptr;
    QString programDir_;
    QString savedCurrent_;
};

void TestZapisEditorApp::initTestCase() {
    // Test mode points QSettings and standard paths at test locations, so the clear() in init
    // works on a test file.
    QStandardPaths::setTestModeEnabled(true);
    // Saved once; cleanup restores it, because the tests and the start-up change the current
    // directory.
    savedCurrent_ = QDir::currentPath();
}

void TestZapisEditorApp::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    programDir_ = folder_->filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(programDir_));
    // Machine-wide settings go to an ini file in the temporary folder, which is new for each test.
    store_ = std::make_unique<IniSettingsStore>(folder_->filePath(QStringLiteral("machine/ZapisEditor.ini")));
    services_ = std::make_unique<testing::TestServices>();
    services_->Use(*store_);
    messages_ = &services_->messages;
    // The names are set before QSettings is built, so it uses the same file the application will
    // use.
    QCoreApplication::setOrganizationName(QStringLiteral("ZapisEditor"));
    QCoreApplication::setApplicationName(QStringLiteral("ZapisEditor"));
    QSettings settings;
    // Clearing is allowed only if the file is in Qt's test location; otherwise the test stops and
    // prints the path.
    QVERIFY2(settings.fileName().contains(QStringLiteral("qttest")), qPrintable(settings.fileName()));
    settings.clear();
}

void TestZapisEditorApp::cleanup() {
    // Cleared before services_ is reset, because it points into it.
    messages_ = nullptr;
    services_.reset();
    store_.reset();
    // The current directory is restored before the folder is removed, since a test may have left
    // it inside that folder.
    QDir::setCurrent(savedCurrent_);
    folder_.reset();
}

void TestZapisEditorApp::startsWithTheMainWindowAndTheSettingsKey() {
    CZapisEditorApp app(*services_);
    // Without a factory or start-up argument, the real ones run, based on the test binary's
    // folder.
    QVERIFY(app.InitInstance({}));
    const QString programDir = QCoreApplication::applicationDirPath();
    QVERIFY(app.MainWindow());
    QVERIFY(app.MainWindow()->isVisible());
    QVERIFY(app.MainWindow()->acceptDrops());
    // Without a file on the command line the program starts with a new document.
    QCOMPARE(app.MainWindow()->windowTitle(), QStringLiteral("Bez názvu - ZapisEditor"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("ZapisEditor"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ZapisEditor"));
    // All three directories start out as the program folder, and the edit directory is also
    // written to the machine store.
    QCOMPARE(services_->directories().program, programDir);
    QCOMPARE(services_->directories().text, programDir);
    QCOMPARE(services_->directories().edit, programDir);
    QCOMPARE(store_->Value(kDirectoryKey, kEditValue), programDir);
    QVERIFY(messages_->shown.empty());
}

void TestZapisEditorApp::failedDirectoryStartupMakesNoWindow() {
    FrameScript script{QStringLiteral("zapis-editor")};
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    // The start-up fails before the frame factory is called, so no window is asked for and one
    // message is shown.
    QVERIFY(!app.InitInstance({}));
    QVERIFY(!script.windowAsked);
    QVERIFY(!app.MainWindow());
    QCOMPARE(messages_->Texts(), QStringList{QStringLiteral("Chybná cesta k programu!")});
}

void TestZapisEditorApp::frameThatCannotBeMadeEndsTheStart() {
    FrameScript script{ProgramFile()};
    script.makeWindow = false;
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    QVERIFY(!app.InitInstance({}));
    QVERIFY(!app.MainWindow());
}

void TestZapisEditorApp::commandLineFileIsOpenedAndRemembered() {
    FrameScript script{ProgramFile()};
    script.withDocument = true;
    const QString file = folder_->filePath(QStringLiteral("diktát.txt"));
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    // The file does not need to exist: the scripted openDocument accepts any path and reports
    // success.
    QVERIFY(app.InitInstance({file}));
    QCOMPARE(script.opened, QStringList{file});
    QCOMPARE(app.RecentFiles().Paths(), QStringList{file});
    // Being remembered means both the in-memory list and the user setting File1.
    QCOMPARE(QSettings().value(QStringLiteral("Recent File List/File1")).toString(), file);
}

// The directory start-up changes the current directory before the file is
// opened: a relative name still means the file where the program was
// started.
void TestZapisEditorApp::relativeCommandLineFileIsTakenFromTheStartDirectory() {
    FrameScript script{ProgramFile()};
    script.withDocument = true;
    const QString startDir = QDir::currentPath();
    // The temporary folder is the start directory. The wrapped start-up then moves to another
    // folder before the file is opened, yet the expected path is still in the start folder.
    QVERIFY(QDir::setCurrent(folder_->path()));
    QTemporaryDir elsewhere;
    const DirectoryStartup scripted = ScriptedStartup(script);
    CZapisEditorApp app(*services_, ScriptedFrame(script), [&](Services& services) {
        QDir::setCurrent(elsewhere.path());
        return scripted(services);
    });
    const bool started = app.InitInstance({QStringLiteral("lekcia.txt")});
    // Restored before any check that could return early.
    QDir::setCurrent(startDir);
    QVERIFY(started);
    QCOMPARE(script.opened, QStringList{QDir(folder_->path()).filePath(QStringLiteral("lekcia.txt"))});
}

void TestZapisEditorApp::fileThatCannotBeOpenedEndsTheStart() {
    FrameScript script{ProgramFile()};
    script.withDocument = true;
    script.openSucceeds = false;
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    // A failed open ends the start: no window, and the path is neither in the list nor in the
    // settings.
    QVERIFY(!app.InitInstance({QStringLiteral("/none/x.txt")}));
    QVERIFY(!app.MainWindow());
    QCOMPARE(app.RecentFiles().Count(), 0);
    QVERIFY(!QSettings().contains(QStringLiteral("Recent File List/File1")));
}

void TestZapisEditorApp::withoutADocumentTheFileWaits() {
    FrameScript script{ProgramFile()};
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    // With no openDocument the path is not opened and not remembered, but the start still
    // succeeds.
    QVERIFY(app.InitInstance({QStringLiteral("/texts/x.txt")}));
    QVERIFY(app.MainWindow());
    QCOMPARE(app.RecentFiles().Count(), 0);
}

void TestZapisEditorApp::recentFilesComeFromTheUserSettings() {
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/texts/b.txt"));
        settings.setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/texts/a.txt"));
    }
    FrameScript script{ProgramFile()};
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    QVERIFY(app.InitInstance({}));
    const QStringList stored{QStringLiteral("/texts/b.txt"), QStringLiteral("/texts/a.txt")};
    QCOMPARE(app.RecentFiles().Paths(), stored);
    QCOMPARE(script.recentShown, QList<QStringList>{stored});
    // Adding a path already in the list moves it to the front instead of adding it twice: b,a
    // becomes a,b. Both the shown list and the stored keys are rewritten in that order.
    app.AddToRecentFileList(QStringLiteral("/texts/a.txt"));
    QCOMPARE(script.recentShown.last(),
             (QStringList{QStringLiteral("/texts/a.txt"), QStringLiteral("/texts/b.txt")}));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(),
             QStringLiteral("/texts/a.txt"));
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File2")).toString(),
             QStringLiteral("/texts/b.txt"));
}

void TestZapisEditorApp::recentFileListKeepsSix() {
    FrameScript script{ProgramFile()};
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    QVERIFY(app.InitInstance({}));
    // Capacity is 6. After adding 1 to 8, the list holds 8 down to 3, newest first, so File6 is
    // 3.txt and there is no File7.
    QCOMPARE(app.RecentFiles().GetSize(), 6);
    for (int i = 1; i <= 8; ++i) {
        app.AddToRecentFileList(QStringLiteral("/texts/%1.txt").arg(i));
    }
    QCOMPARE(app.RecentFiles().Count(), 6);
    QCOMPARE(app.RecentFiles()[0], QStringLiteral("/texts/8.txt"));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File6")).toString(),
             QStringLiteral("/texts/3.txt"));
    QVERIFY(!settings.contains(QStringLiteral("Recent File List/File7")));
}

// The window reaches the application only through the requests the
// application filled in for it: a document it opened goes to this
// application's recent-file list, and the question before a new etalon is this
// application's.
void TestZapisEditorApp::theWindowsRequestsReachTheApplication() {
    FrameScript script{ProgramFile()};
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    QVERIFY(app.InitInstance({}));
    QVERIFY(script.requests);
    // All three requests must be filled in; calling an empty std::function would throw.
    QVERIFY(script.requests->addRecentFile && script.requests->openArchiveFile &&
            script.requests->confirmNewEtalon);
    script.requests->addRecentFile(QStringLiteral("/texts/opened.txt"));
    QCOMPARE(app.RecentFiles()[0], QStringLiteral("/texts/opened.txt"));
    QCOMPARE(script.recentShown.last().value(0), QStringLiteral("/texts/opened.txt"));
}

void TestZapisEditorApp::commandsGetTheirKeysAndAboutIsBound() {
    FrameScript script{ProgramFile()};
    script.withCommands = true;
    CZapisEditorApp app(*services_, ScriptedFrame(script), ScriptedStartup(script));
    QVERIFY(app.InitInstance({}));
    QVERIFY(script.commands);
    QCOMPARE(
        script.commands->Action(cmd::EditCopy)->shortcuts(),
        (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
    QCOMPARE(script.commands->Action(cmd::NextPane)->shortcuts(),
             QList<QKeySequence>{QKeySequence(Qt::Key_F6)});
    QVERIFY(script.commands->IsBound(cmd::AppAbout));

    // The box is as wide as its title needs, as the other dialogs are.
    testing::FakeModalDialogs dialogs;
    int width = 0;
    // adjustSize runs before the width is read, so the measured width is the one the dialog's
    // layout and title call for.
    dialogs.onAsk = [&width](QDialog& dialog) {
        dialog.adjustSize();
        width = dialog.width();
    };
    services_->Use(dialogs);
    script.commands->Execute(cmd::AppAbout);
    QCOMPARE(dialogs.asked, QStringList{QStringLiteral("zapis::CZapisAboutDlg")});
    QCOMPARE(dialogs.titles, QStringList{QStringLiteral("O aplikaci ZapisEditor")});
    QVERIFY2(width >= TitleFittingWidth(QStringLiteral("O aplikaci ZapisEditor")),
             qPrintable(QString::number(width)));
}

void TestZapisEditorApp::acceleratorTable_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("command");
    QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C) << int(cmd::EditCopy);
    QTest::newRow("Ctrl+Insert") << QKeySequence(Qt::CTRL | Qt::Key_Insert) << int(cmd::EditCopy);
    QTest::newRow("Shift+Delete") << QKeySequence(Qt::SHIFT | Qt::Key_Delete) << int(cmd::EditCut);
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X) << int(cmd::EditCut);
    QTest::newRow("Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_V) << int(cmd::EditPaste);
    QTest::newRow("Shift+Insert") << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << int(cmd::EditPaste);
    QTest::newRow("Alt+Backspace") << QKeySequence(Qt::ALT | Qt::Key_Backspace) << int(cmd::EditUndo);
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << int(cmd::EditUndo);
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << int(cmd::FileNew);
    QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << int(cmd::FileOpen);
    QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << int(cmd::FilePrint);
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << int(cmd::FileSaveDocument);
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << int(cmd::Help);
    QTest::newRow("F6") << QKeySequence(Qt::Key_F6) << int(cmd::NextPane);
    QTest::newRow("Shift+F6") << QKeySequence(Qt::SHIFT | Qt::Key_F6) << int(cmd::PrevPane);
}

void TestZapisEditorApp::acceleratorTable() {
    QFETCH(QKeySequence, keys);
    QFETCH(int, command);
    // Exactly 15 entries, one per data row. Each key occurs once in the table, maps to its
    // command, and is in AcceleratorKeys for that command.
    QCOMPARE(AcceleratorTable().size(), std::size_t{15});
    int found = 0;
    for (const Accelerator& accelerator : AcceleratorTable()) {
        if (QKeySequence(accelerator.keys) == keys) {
            ++found;
            QCOMPARE(accelerator.command, command);
        }
    }
    QCOMPARE(found, 1);
    QVERIFY(AcceleratorKeys(command).contains(keys));
}

void TestZapisEditorApp::aboutDialogShowsNameAndVersion() {
    CZapisAboutDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("O aplikaci ZapisEditor"));
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("versionText"));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("ZapisEditor - Verzia 3.4"));
    auto* icon = dialog.findChild<QLabel*>(QStringLiteral("applicationIcon"));
    QVERIFY(icon);
    QVERIFY(!icon->pixmap().isNull());
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
    QVERIFY(buttons[0]->isDefault());
    dialog.show();
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    // Clicking the only button, OK, accepts the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The main window and every dialog carry the program's own logo, at every
// size a window manager asks for, not Qt's generic icon.
void TestZapisEditorApp::theWindowsShowTheProgramsLogo() {
    // The application icon is cleared first, so the icon checked below is the one InitInstance
    // sets.
    QGuiApplication::setWindowIcon(QIcon());
    CZapisEditorApp app(*services_);
    QVERIFY(app.InitInstance({}));
    const auto logo = [](int size) {
        // The reference is the resource SVG rendered onto a fully transparent image of the same
        // format, so it can be compared pixel for pixel.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        QSvgRenderer(QStringLiteral(":/icons/app_logo.svg")).render(&painter);
        return image;
    };
    const auto shown = [](const QIcon& icon, int size) {
        // Converted to the reference's format, so QCOMPARE compares the pixels and not the storage
        // format.
        return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(shown(QGuiApplication::windowIcon(), size), logo(size));
    }
    QCOMPARE(shown(app.MainWindow()->windowIcon(), 32), logo(32));
    CZapisAboutDlg about(app.MainWindow());
    QCOMPARE(shown(about.windowIcon(), 48), logo(48));
    // A dialog with no parent still shows the logo, taken from the application-wide window icon.
    QDialog alone;
    QCOMPARE(shown(alone.windowIcon(), 16), logo(16));
}

QTEST_MAIN(TestZapisEditorApp)
#include "tst_zapis_editor_app.moc"
