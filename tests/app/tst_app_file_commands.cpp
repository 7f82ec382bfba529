// New, Open, the recent files and a dropped file: the confirmation asked
// before typed text is lost, the order of the steps in each ribbon category,
// what becomes of the typed text, the kept text, the writing timer and the
// keystroke statistics, and the recent-file list.
#include "app/app_in_frame_support.h"
#include "app/dropped_files.h"
#include "dialogs/check_after_new_dlgs.h"
#include "exercise/editor_contents.h"
#include "exercise/etalon_commands.h"
#include "exercise/exercise_commands.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "settings/directory_settings.h"
#include "support/session_test_access.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace zapis;
using namespace zapis::testing;

namespace {

// The way the command under test is given: the New or Open command, the newest recent-file entry,
// or a file dropped on the view.
enum Command { kNew, kOpen, kRecent, kDrop };

// Class names of the confirmation dialogs, the form in which FakeModalDialogs and StepTrace record
// what was asked: typed text, evaluated text, and the Nový etalón question.
const char* const kTypeDlg = "CCheckAfterNewTypeDlg";
const char* const kEvalDlg = "CCheckAfterNewEvalDlg";
const char* const kEtalonDlg = "CCheckAfterNewEtalonDlg";

// Two lines joined by CR LF, the form TextBytes returns, so a file shown unchanged compares equal
// byte for byte.
const std::string kFileText = "Prvy riadok suboru\r\nDruhy riadok";

// The position must be 0, 1 or 2; the names follow the ribbon positions as the steps and row names
// spell them.
QString CategoryName(int position) {
    static const char* const names[] = {"Etalon", "Editor", "Result"};
    return QString::fromLatin1(names[position]);
}

// Drags a file over the typing view and drops it there, as a file manager
// would; true when the window took the drop.
bool DropOnView(const AppInFrame& f, const QString& path) {
    // The file travels as a local-file URL, the way a file manager hands it over.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = f.view->viewport();
    const QPoint at(20, 20);
    // The enter event must be accepted before the drop is sent, as in a real drag, where a widget
    // that refuses the enter never gets the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    if (!drop.isAccepted()) {
        return false;
    }
    // Without this the caller would still see the old document, because the drop itself does not
    // replace it.
    QCoreApplication::processEvents(); // the file opens once the drop has ended
    return true;
}

// The steps a command took, in order: dialogs asked, the open dialog, category
// changes and the moment the document was replaced (with the category active
// then).
class StepTrace {
  public:
    // `f` must outlive the trace; both signal connections use context_ as their context, so they
    // end with the trace and the lambdas never run on a destroyed `this`.
    explicit StepTrace(AppInFrame& f) {
        // Every modal dialog the application raises is recorded by its class name, taken from the
        // meta-object.
        f.dialogs.onAsk = [this](QDialog& dialog) {
            steps << QStringLiteral("ask ") + QString::fromLatin1(dialog.metaObject()->className());
        };
        f.fileDialogs.onAsk = [this] { steps << QStringLiteral("choose"); };
        QObject::connect(
            f.frame->RibbonBar(), &Ribbon::ActiveCategoryChanged, &context_,
            [this](int position) { steps << QStringLiteral("activate ") + CategoryName(position); });
        // One replacement may emit TitleChanged more than once; only the first emission after
        // another step is recorded, along with the category active at that moment.
        QObject::connect(f.doc, &CZapisEditorDoc::TitleChanged, &context_, [this, &f] {
            if (steps.isEmpty() || !steps.last().startsWith(QStringLiteral("replace"))) {
                steps << QStringLiteral("replace in ") + CategoryName(f.Category());
            }
        });
    }

    // The steps in the order they came, for example "ask CCheckAfterNewTypeDlg", "activate
    // Editor", "choose", "replace in Editor".
    QStringList steps;

  private:
    QObject context_;
};

// Typed text in the Editor category (the timer runs, the statistics hold the
// keys), then the given category made active, with the typed text kept by the
// view as the category switch keeps it.
void TypeThenActivate(AppInFrame& f, int category) {
    // Three typed characters give three keystrokes, start the writing timer and mark the document
    // modified.
    f.Type(QStringLiteral("abc"));
    QVERIFY(f.session->TimedWriting().timerRunning);
    QCOMPARE(f.RecordedStrokes(), 3);
    QVERIFY(f.doc->IsModified());
    f.frame->ActivateCategory(rcEtalon); // the typed text is kept
    // Passing through the Etalon category first makes the switch keep the typed text, even when
    // `category` is the Editor itself.
    f.frame->ActivateCategory(RibbonCategory(category));
    QCOMPARE(f.Category(), category);
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string("abc"));
}

// Gives the command as the user would: New, Open (the file dialog answers
// as scripted), the first recent file, or `file` dropped on the view; false
// when the window did not take the drop.
bool RunCommand(AppInFrame& f, int command, const QString& file) {
    // Every command except the drop is called directly and always counts as given; only the drop
    // can be refused by the window.
    switch (command) {
    case kNew:
        f.app->OnFileNew();
        return true;
    case kOpen:
        f.app->OnFileOpen();
        return true;
    case kRecent:
        // RecentFileFirst is the id of the newest entry; the ids after it name older entries.
        f.app->OnOpenRecentFile(cmd::RecentFileFirst);
        return true;
    default:
        return DropOnView(f, file);
    }
}

} // namespace

// QTest runs each slot that has a _data companion once for every row that the companion adds.
class TestAppFileCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void confirmDiscardTyping_data();
    void confirmDiscardTyping();
    void stepsInEachCategory_data();
    void stepsInEachCategory();
    void refusedConfirmationChangesNothing_data();
    void refusedConfirmationChangesNothing();
    void cancelledOpenDialogKeepsTheText();
    void fileThatCannotBeOpenedKeepsTheExercise_data();
    void fileThatCannotBeOpenedKeepsTheExercise();
    void tooLongFileLeavesANewDocument();
    void newOnAnUntouchedDocumentAsksNothing();
    void newEtalonQuestion_data();
    void newEtalonQuestion();
    void openDialogAsksForATextFile();
    void recentFilesKeepSixAcrossARestart();
    void recentFileCommandsFollowTheList();
    void onlyFilesAreTakenByTheWindow();
    void printPreviewHoldsBackRecentFilesAndDrops();
    void commandsAreBound();
    void commandLineFileEnablesItsCommandsOnceShown();
};

// ---- the confirmation -------------------------------------------------------------

void TestAppFileCommands::confirmDiscardTyping_data() {
    // Each row gives the document's modified flag, the typing state, the answer given to a dialog,
    // the dialog expected (empty when none is) and the result ConfirmDiscardTyping must return.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<TypingState>("state");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("dialog"); // empty: nothing asked
    QTest::addColumn<bool>("answer");
    for (const bool modified : {false, true}) {
        for (const TypingState state : {TypingState::tsEmpty, TypingState::tsTyping, TypingState::tsEvaluated,
                                        TypingState::tsTypedWithHeader, TypingState::tsTypedNotEvaluated}) {
            for (const bool ok : {true, false}) {
                QString dialog;
                bool answer = true;
                // Any state at or after tsEvaluated in the enum's order asks with the
                // evaluated-text dialog whatever the flag; below it, only a modified document
                // asks, with the typed-text dialog. For example, unmodified with tsTyping asks
                // nothing and returns true.
                if (state >= TypingState::tsEvaluated) {
                    dialog = QString::fromLatin1(kEvalDlg);
                    answer = ok;
                } else if (modified) {
                    dialog = QString::fromLatin1(kTypeDlg);
                    answer = ok;
                }
                // Row names such as "modified_state1_storno": the state's numeric value, then
                // storno when the dialog is rejected.
                const QByteArray name = QByteArray(modified ? "modified" : "unmodified") + "_state" +
                                        QByteArray::number(int(state)) + (ok ? "_ok" : "_storno");
                QTest::newRow(name.constData()) << modified << state << ok << dialog << answer;
            }
        }
    }
}

void TestAppFileCommands::confirmDiscardTyping() {
    QFETCH(bool, modified);
    QFETCH(TypingState, state);
    QFETCH(bool, ok);
    QFETCH(QString, dialog);
    QFETCH(bool, answer);
    AppInFrame f;
    f.doc->SetModifiedFlag(modified);
    zapis::testing::SetTypingState(*f.session, state);
    // A single scripted answer: the dialog, if it is asked, is accepted for ok and rejected
    // otherwise.
    f.dialogs.answers = {ok ? QDialog::Accepted : QDialog::Rejected};

    // ConfirmDiscardTyping only asks; it replaces nothing, so the flag and the state must stay
    // exactly as they were set.
    QCOMPARE(f.app->ConfirmDiscardTyping(), answer);
    QCOMPARE(f.dialogs.asked, dialog.isEmpty() ? QStringList{} : QStringList{dialog});
    if (!dialog.isEmpty()) {
        QCOMPARE(f.dialogs.titles, QStringList{QStringLiteral("Nový dokument")});
    }
    // Only the replacement of the document clears the flag.
    QCOMPARE(f.doc->IsModified(), modified);
    QCOMPARE(f.session->GetTypingState(), state);
}

// ---- the steps of each command ------------------------------------------------------

void TestAppFileCommands::stepsInEachCategory_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("steps");
    const QString ask = QStringLiteral("ask ") + QString::fromLatin1(kTypeDlg);
    const QString toEditor = QStringLiteral("activate Editor");
    const QString inEditor = QStringLiteral("replace in Editor");
    for (const int category : {rcEtalon, rcEditor, rcResult}) {
        // A command switches category only when starting from Etalon or Result; starting in the
        // Editor, no activate step appears.
        const bool switches = category != rcEditor;
        const QByteArray in = "_in_" + CategoryName(category).toLatin1();
        // New replaces the document first and then shows the Editor category.
        QStringList newSteps{ask, QStringLiteral("replace in ") + CategoryName(category)};
        if (switches) {
            newSteps << toEditor;
        }
        QTest::newRow(("new" + in).constData()) << int(kNew) << category << newSteps;
        // Opening a file shows the Editor category before the file replaces
        // the document.
        QStringList openSteps{ask};
        if (switches) {
            openSteps << toEditor;
        }
        QTest::newRow(("open" + in).constData())
            << int(kOpen) << category << (QStringList(openSteps) << QStringLiteral("choose") << inEditor);
        // Recent and drop take the same steps as Open but without the file dialog's "choose"; for
        // example, recent_in_Result expects ask, activate Editor, replace in Editor.
        QTest::newRow(("recent" + in).constData())
            << int(kRecent) << category << (QStringList(openSteps) << inEditor);
        QTest::newRow(("drop" + in).constData())
            << int(kDrop) << category << (QStringList(openSteps) << inEditor);
    }
}

void TestAppFileCommands::stepsInEachCategory() {
    QFETCH(int, command);
    QFETCH(int, category);
    QFETCH(QStringList, steps);
    AppInFrame f;
    // Adding the written file makes it the only, and so the newest, recent entry, which kRecent
    // then opens.
    const QString file = f.Write(QStringLiteral("diktat.txt"), kFileText);
    f.app->AddToRecentFileList(file);
    TypeThenActivate(f, category);
    // The trace is made after the preparation, so the typing and category switches above leave no
    // steps in it.
    StepTrace trace(f);
    // The confirmation is accepted, and the open dialog, if it is asked, answers with the file.
    f.dialogs.answers = {QDialog::Accepted};
    f.fileDialogs.paths = {file};

    QVERIFY(RunCommand(f, command, file));

    QCOMPARE(trace.steps, steps);
    QCOMPARE(f.Category(), int(rcEditor));
    // New leaves an empty text; every other command shows the file's bytes unchanged.
    QCOMPARE(f.view->TextBytes(), command == kNew ? std::string() : kFileText);
    // Nothing of the last exercise is left: no kept text, no running timer, no keystrokes, no
    // modified flag, and the state is tsEmpty.
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string());
    QVERIFY(!f.session->TimedWriting().timerRunning);
    QCOMPARE(f.RecordedStrokes(), 0);
    QVERIFY(!f.doc->IsModified());
    QCOMPARE(f.session->GetTypingState(), TypingState::tsEmpty);
    QVERIFY(!f.view->isReadOnly());
    QCOMPARE(f.doc->GetPathName(), command == kNew ? QString() : file);
    QVERIFY(f.messages.shown.empty());

    // Another round of typing starts a new exercise of its own.
    f.Type(QStringLiteral("x"));
    QCOMPARE(f.RecordedStrokes(), 1);
    QVERIFY(f.session->TimedWriting().timerRunning);
}

void TestAppFileCommands::refusedConfirmationChangesNothing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<TypingState>("state");
    QTest::addColumn<QString>("dialog");
    const struct {
        const char* name;
        Command command;
    } commands[] = {{"new", kNew}, {"open", kOpen}, {"recent", kRecent}, {"drop", kDrop}};
    for (const auto& row : commands) {
        // Row names such as "open_typed" and "drop_evaluated"; each state brings its own
        // confirmation dialog.
        QTest::newRow((QByteArray(row.name) + "_typed").constData())
            << int(row.command) << TypingState::tsTyping << QString::fromLatin1(kTypeDlg);
        QTest::newRow((QByteArray(row.name) + "_evaluated").constData())
            << int(row.command) << TypingState::tsEvaluated << QString::fromLatin1(kEvalDlg);
    }
}

void TestAppFileCommands::refusedConfirmationChangesNothing() {
    QFETCH(int, command);
    QFETCH(TypingState, state);
    QFETCH(QString, dialog);
    AppInFrame f;
    const QString file = f.Write(QStringLiteral("diktat.txt"), kFileText);
    f.app->AddToRecentFileList(file);
    // The Etalon category is left active, so a command that went ahead in spite of the refusal
    // would have switched to the Editor.
    TypeThenActivate(f, rcEtalon);
    // The state is set after the typing, so the timer is still running in the evaluated rows too.
    zapis::testing::SetTypingState(*f.session, state);
    const std::string shown = f.view->TextBytes();
    // Refusing must stop the command before anything else happens: no file dialog, no category
    // switch, no replacement.
    f.dialogs.answers = {QDialog::Rejected};
    f.fileDialogs.paths = {file};

    QVERIFY(RunCommand(f, command, file));

    QCOMPARE(f.dialogs.asked, QStringList{dialog});
    QCOMPARE(f.fileDialogs.asked, 0);
    QCOMPARE(f.Category(), int(rcEtalon));
    QCOMPARE(f.view->TextBytes(), shown);
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string("abc"));
    QVERIFY(f.session->TimedWriting().timerRunning);
    QCOMPARE(f.RecordedStrokes(), 3);
    QVERIFY(f.doc->IsModified());
    QCOMPARE(f.session->GetTypingState(), state);
    // Nothing was opened, so the recent list still holds only the entry added above.
    QCOMPARE(f.app->RecentFiles().Paths(), QStringList{file});
}

void TestAppFileCommands::cancelledOpenDialogKeepsTheText() {
    AppInFrame f;
    // The shown text is read back in the Editor and Result is made active again, so the Open
    // command has to switch categories itself.
    TypeThenActivate(f, rcResult);
    f.frame->ActivateCategory(rcEditor);
    const std::string typed = f.view->TextBytes();
    f.frame->ActivateCategory(rcResult);
    f.dialogs.answers = {QDialog::Accepted};

    f.app->OnFileOpen();

    // The confirmation was accepted but no path is scripted, so the file dialog is cancelled: the
    // Editor is shown with the typed text untouched.
    QCOMPARE(f.fileDialogs.asked, 1);
    QCOMPARE(f.Category(), int(rcEditor));
    QCOMPARE(f.view->TextBytes(), typed);
    QVERIFY(f.session->TimedWriting().timerRunning);
    QCOMPARE(f.RecordedStrokes(), 3);
    // The text still counts as typed: New asks again.
    QVERIFY(f.doc->IsModified());
    // Rejecting this second confirmation keeps the text, and the asked list now shows the
    // typed-text dialog twice.
    f.dialogs.answers = {QDialog::Rejected};
    f.app->OnFileNew();
    QCOMPARE(f.dialogs.asked, (QStringList{QString::fromLatin1(kTypeDlg), QString::fromLatin1(kTypeDlg)}));
    QCOMPARE(f.view->TextBytes(), typed);
}

void TestAppFileCommands::fileThatCannotBeOpenedKeepsTheExercise_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("open") << int(kOpen);
    QTest::newRow("recent") << int(kRecent);
    QTest::newRow("drop") << int(kDrop);
}

void TestAppFileCommands::fileThatCannotBeOpenedKeepsTheExercise() {
    QFETCH(int, command);
    AppInFrame f;
    const QString kept = f.Write(QStringLiteral("ostava.txt"), kFileText);
    // A path in the sandbox's folder that is never written, so opening it fails.
    const QString missing = f.files.filePath(QStringLiteral("zmazany.txt"));
    f.app->AddToRecentFileList(kept);
    // Added last, `missing` is the newest entry, the one kRecent opens.
    f.app->AddToRecentFileList(missing);
    f.Type(QStringLiteral("abc"));
    f.dialogs.answers = {QDialog::Accepted};
    // The open dialog answers with the missing file as well, so all three commands aim at the same
    // path.
    f.fileDialogs.paths = {missing};

    if (command == kOpen) {
        f.app->OnFileOpen();
    } else if (command == kRecent) {
        f.app->OnOpenRecentFile(cmd::RecentFileFirst);
    } else {
        QVERIFY(DropOnView(f, missing));
    }

    // The single error message is the only outcome; the typed exercise keeps its text, timer,
    // keystrokes, state and flag.
    QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné otvoriť")});
    QCOMPARE(f.view->TextBytes(), std::string("abc"));
    QVERIFY(f.session->TimedWriting().timerRunning);
    QCOMPARE(f.RecordedStrokes(), 3);
    QCOMPARE(f.session->GetTypingState(), TypingState::tsTyping);
    QVERIFY(f.doc->IsModified());
    // A recent entry that cannot be opened leaves the list.
    const QStringList expected = command == kRecent ? QStringList{kept} : QStringList{missing, kept};
    QCOMPARE(f.app->RecentFiles().Paths(), expected);
    // The list is stored in the settings as well, so File1 holds the first entry that remains.
    QCOMPARE(QSettings().value(QStringLiteral("Recent File List/File1")).toString(), expected.first());
}

void TestAppFileCommands::tooLongFileLeavesANewDocument() {
    AppInFrame f;
    // 14401 bytes, more than the program accepts for a file.
    const QString file = f.Write(QStringLiteral("dlhy.txt"), std::string(14401, 'a'));
    TypeThenActivate(f, rcEtalon);
    f.dialogs.answers = {QDialog::Accepted};
    f.fileDialogs.paths = {file};

    f.app->OnFileOpen();

    // The refusal comes after the document has already been replaced: the Editor shows an empty
    // new document, not the typed text.
    QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor je príliš dlhý")});
    QCOMPARE(f.Category(), int(rcEditor));
    QCOMPARE(f.view->TextBytes(), std::string());
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string());
    QVERIFY(!f.session->TimedWriting().timerRunning);
    QCOMPARE(f.RecordedStrokes(), 0);
    QVERIFY(!f.doc->IsModified());
}

void TestAppFileCommands::newOnAnUntouchedDocumentAsksNothing() {
    AppInFrame f;
    // SetTextBytes is text the program puts in, not typing, so the document is not modified and
    // New has nothing to confirm.
    f.view->SetTextBytes("stary");
    f.frame->ActivateCategory(rcResult); // keeps the text
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string("stary"));
    // Keystrokes are recorded straight into the session with timing begun at 0, without the
    // document being touched.
    f.session->BeginTyping(0);
    f.session->RecordKey('x');
    f.session->RecordKey('x');
    QCOMPARE(f.RecordedStrokes(), 2);

    f.app->OnFileNew();

    QVERIFY(f.dialogs.asked.isEmpty());
    QCOMPARE(f.Category(), int(rcEditor));
    QCOMPARE(f.RecordedStrokes(), 0);
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string());
    QVERIFY(!f.session->TimedWriting().timerRunning);
    // The title a new document gets.
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("Bez názvu"));
}

// ---- "Nový etalón" -----------------------------------------------------------------

void TestAppFileCommands::newEtalonQuestion_data() {
    // answer is the dialog's code; result is what ConfirmNewEtalon returns: 1 when the last
    // exercise is deleted, 0 when it is kept for evaluation.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("delete") << int(QDialog::Accepted) << 1;
    QTest::newRow("evaluate") << int(QDialog::Rejected) << 0;
}

void TestAppFileCommands::newEtalonQuestion() {
    QFETCH(int, answer);
    QFETCH(int, result);
    AppInFrame f;
    f.Type(QStringLiteral("abc"));
    f.frame->ActivateCategory(rcEtalon); // keeps the typed text
    zapis::testing::SetTypingState(*f.session, TypingState::tsEvaluated);
    f.frame->StopWritingTimer(); // as the evaluation left it
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string("abc"));
    f.dialogs.answers = {answer};

    // The etalon commands ask the application.
    QCOMPARE(f.frame->Exercise()->Etalon().ConfirmNewEtalon(), result);

    QCOMPARE(f.dialogs.asked, QStringList{QString::fromLatin1(kEtalonDlg)});
    QCOMPARE(f.dialogs.titles, QStringList{QStringLiteral("Nový etalón")});
    QCOMPARE(f.Category(), int(rcEtalon));
    // The Etalón category shows the etalon, never a text to type into.
    QVERIFY(f.view->isReadOnly());
    if (result == 1) {
        // Deleted as New deletes: nothing of the last exercise is left.
        QCOMPARE(f.session->GetTypingState(), TypingState::tsEmpty);
        QVERIFY(!f.doc->IsModified());
        QCOMPARE(f.RecordedStrokes(), 0);
        QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string());
    } else {
        QCOMPARE(f.session->GetTypingState(), TypingState::tsEvaluated);
        QCOMPARE(f.RecordedStrokes(), 3);
        QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string("abc"));
    }
    QVERIFY(!f.session->TimedWriting().timerRunning);
}

// ---- the open dialog and the recent files --------------------------------------------------

void TestAppFileCommands::openDialogAsksForATextFile() {
    AppInFrame f;
    // The edit directory is where the open dialog starts.
    f.services.SetDirectory(&Directories::edit, f.files.path());
    f.fileDialogs.paths = {QStringLiteral("/texty/a.txt")};
    QCOMPARE(f.app->PromptOpenTextFile(), QStringLiteral("/texty/a.txt"));
    QCOMPARE(f.fileDialogs.lastCaption, QStringLiteral("Výber súboru"));
    QCOMPARE(f.fileDialogs.lastDirectory, f.files.path());
    QCOMPARE(f.fileDialogs.lastFilter, QStringLiteral("Textové súbory (*.txt)"));
    QCOMPARE(f.fileDialogs.lastDefaultSuffix, QStringLiteral("TXT"));
    // With the script used up the dialog counts as cancelled and an empty path comes back.
    QCOMPARE(f.app->PromptOpenTextFile(), QString());
}

void TestAppFileCommands::recentFilesKeepSixAcrossARestart() {
    AppInFrame f;
    QStringList files;
    for (int i = 1; i <= 7; ++i) {
        // Seven files are opened one after another through Open, and each in turn becomes the
        // document.
        files << f.Write(QStringLiteral("text%1.txt").arg(i), "text " + std::to_string(i));
        f.fileDialogs.paths = {files.last()};
        f.app->OnFileOpen();
        QCOMPARE(f.doc->GetPathName(), files.last());
    }
    // Six remain, newest first; the first file opened has fallen off.
    const QStringList newestFirst{files[6], files[5], files[4], files[3], files[2], files[1]};
    QCOMPARE(f.app->RecentFiles().Paths(), newestFirst);

    // The restart reads the list back from the settings and binds each entry's action to its path.
    f.Start();
    QVERIFY(f.started);
    QCOMPARE(f.app->RecentFiles().Paths(), newestFirst);
    for (int entry = 0; entry < 6; ++entry) {
        QAction* action = f.frame->Commands().Action(cmd::RecentFileFirst + entry);
        QCOMPARE(action->property("path").toString(), newestFirst[entry]);
    }

    // An older entry opened moves to the top.
    f.frame->Commands().Execute(cmd::RecentFileFirst + 3);
    QCOMPARE(f.view->TextBytes(), std::string("text 4"));
    // The entry moves from the fourth place to the top, and the count stays six.
    QCOMPARE(f.app->RecentFiles()[0], files[3]);
    QCOMPARE(f.frame->Commands().Action(cmd::RecentFileFirst)->property("path").toString(), files[3]);
    QCOMPARE(f.app->RecentFiles().Count(), 6);
}

void TestAppFileCommands::recentFileCommandsFollowTheList() {
    AppInFrame f;
    CommandRouter& commands = f.frame->Commands();
    // RefreshAll updates which actions are enabled: an entry's action is enabled only while the
    // list has that entry.
    commands.RefreshAll();
    for (int entry = 0; entry < CZapisEditorApp::kRecentFileCount; ++entry) {
        QVERIFY(!commands.Action(cmd::RecentFileFirst + entry)->isEnabled());
    }
    f.app->AddToRecentFileList(f.Write(QStringLiteral("a.txt"), "a"));
    f.app->AddToRecentFileList(f.Write(QStringLiteral("b.txt"), "b"));
    commands.RefreshAll();
    QVERIFY(commands.Action(cmd::RecentFileFirst)->isEnabled());
    QVERIFY(commands.Action(cmd::RecentFileFirst + 1)->isEnabled());
    QVERIFY(!commands.Action(cmd::RecentFileFirst + 2)->isEnabled());
    // An id past the list does nothing.
    f.app->OnOpenRecentFile(cmd::RecentFileFirst + 4);
    QCOMPARE(f.doc->GetPathName(), QString());
}

// ---- dropped files ---------------------------------------------------------------------

void TestAppFileCommands::onlyFilesAreTakenByTheWindow() {
    AppInFrame f;
    QMimeData text;
    text.setText(QStringLiteral("abc"));
    QCOMPARE(DroppedFilePath(&text), QString());
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    QCOMPARE(DroppedFilePath(&remote), QString());
    QMimeData files;
    const QString first = f.Write(QStringLiteral("prvy.txt"), "prvy");
    files.setUrls({QUrl(QStringLiteral("https://example.org/a.txt")), QUrl::fromLocalFile(first),
                   QUrl::fromLocalFile(f.Write(QStringLiteral("druhy.txt"), "druhy"))});
    QCOMPARE(DroppedFilePath(&files), first);

    // Dropping two files opens the first one only.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(f.doc->GetPathName(), QString()); // not inside the drop
    // QTRY_COMPARE runs the event loop until the open queued by the drop has replaced the
    // document.
    QTRY_COMPARE(f.doc->GetPathName(), first);
    QCOMPARE(f.view->TextBytes(), std::string("prvy"));
}

void TestAppFileCommands::printPreviewHoldsBackRecentFilesAndDrops() {
    AppInFrame f;
    const QString file = f.Write(QStringLiteral("a.txt"), "obsah");
    f.app->AddToRecentFileList(file);
    CommandRouter& commands = f.frame->Commands();
    // While the print preview is shown, both the recent-file command and a drop are ignored: no
    // document is opened and no dialog is asked.
    commands.Execute(cmd::FilePrintPreview);
    QVERIFY(f.frame->IsPrintPreviewShown());
    QVERIFY(!commands.Action(cmd::RecentFileFirst)->isEnabled());
    commands.Execute(cmd::RecentFileFirst);
    f.app->OnDropFiles(file);
    QCOMPARE(f.doc->GetPathName(), QString());
    QVERIFY(f.dialogs.asked.isEmpty());

    commands.Execute(cmd::PreviewClose);
    // The event loop runs until the preview is gone, since closing it need not be immediate.
    QTRY_VERIFY(!f.frame->IsPrintPreviewShown());
    QVERIFY(commands.Action(cmd::RecentFileFirst)->isEnabled());
    f.app->OnDropFiles(file);
    QCOMPARE(f.doc->GetPathName(), file);
}

void TestAppFileCommands::commandsAreBound() {
    AppInFrame f;
    CommandRouter& commands = f.frame->Commands();
    const QString file = f.Write(QStringLiteral("a.txt"), "obsah");
    f.fileDialogs.paths = {file};
    // Execute goes through the router to the application's handlers; with an unmodified document,
    // New asks nothing.
    commands.Execute(cmd::FileOpen);
    QCOMPARE(f.view->TextBytes(), std::string("obsah"));
    commands.Execute(cmd::FileNew);
    QCOMPARE(f.view->TextBytes(), std::string());
    QCOMPARE(f.doc->GetPathName(), QString());
    QVERIFY(f.dialogs.asked.isEmpty());
}

// A file given on the command line is opened before the window is shown;
// the commands that need a text are offered as soon as the window is there,
// not only after the first key or click.
void TestAppFileCommands::commandLineFileEnablesItsCommandsOnceShown() {
    AppInFrame f;
    const QString file = f.Write(QStringLiteral("lekcia.txt"), kFileText);
    // The fixture's application is replaced so that InitInstance can be given the file as its
    // command-line argument.
    f.app.reset();
    f.app = MakeProgramApp(f.services.Context());
    QVERIFY(f.app->InitInstance({file}));
    auto* frame = qobject_cast<CMainFrame*>(f.app->MainWindow());
    QVERIFY(frame);
    // The checks run once the window has been exposed, the moment from which the commands are to
    // be offered.
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY(!frame->TypingView()->document()->isEmpty());
    for (const int id : {cmd::Evaluate, cmd::EditFind, cmd::EditReplace}) {
        // On failure, the id of the disabled command is printed.
        QVERIFY2(frame->Commands().Action(id)->isEnabled(), qPrintable(QString::number(id)));
    }
}

// Each test builds its own AppInFrame, so the application, frame, view and document are fresh for
// every slot and every row.
QTEST_MAIN(TestAppFileCommands)
#include "tst_app_file_commands.moc"
