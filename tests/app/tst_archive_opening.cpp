// Archived results through the program's own window: an exercise evaluated
// and saved with "Uložiť archív" as text and as PDF, then "Otvoriť archív"
// and a file of the archive pane: the question asked first, the writing
// timer stopped, the Výsledok category, the read-only text under its title,
// the signature notes and box, a chosen PDF handed to its viewer, a cancelled
// choice, files that cannot be read, "Zatvoriť" and leaving Výsledok.

#include "app/app_in_frame_support.h"
#include "evaluation/clock.h"
#include "evaluation/signature_line.h"
#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "panes/file_view.h"
#include "panes/view_tree.h"
#include "platform/command_router.h"
#include "platform/text_codec.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "settings/directory_settings.h"
#include "support/file_dialog_driver.h"
#include "support/foreign_link.h"
#include "view/exercise_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

using namespace zapis;
using namespace zapis::testing;

namespace {

const QString kEtalon = QStringLiteral("Večer budeme čítať knihy a piť čaj, zajtra pôjdeme do lesa.");
const QString kTyped = QStringLiteral("Večer budeme čitať knihy a piť čaj, zajtra pojdeme do lesa.");
const QString kEvaluatedTitle = QStringLiteral("ZapisEditor_lekcia_vtx");

const std::string kUnsignedNoteShown =
    ToWindows1250(QStringLiteral("  Podpis: Nemá podpis alebo je podpis prepísaný!"));
const std::string kInvalidNoteShown =
    ToWindows1250(QStringLiteral("Podpis: Neplatný podpis - text bol upravený!"));
const QString kInvalidBox = QStringLiteral("Neplatný podpis - text bol upravený!");

const char* const kTypeDlg = "CCheckAfterNewTypeDlg";
const char* const kEvalDlg = "CCheckAfterNewEvalDlg";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

// A text signed as the evaluated text signs itself, with a left margin of two.
std::string SignedText(std::string text) {
    AppendSignatureLine(text, 2);
    return text;
}

// Rows of a long evaluated text, each with Slovak letters and the markers.
std::string LongRows(std::size_t size) {
    std::string text;
    for (int row = 1; text.size() < size; ++row) {
        text += ToWindows1250(
            QStringLiteral("  %1(1)    Večer budeme čítať knihy.¶ ¬ ÷ … »  %2\r\n").arg(row).arg(row * 7));
    }
    return text;
}

QString CategoryName(int position) {
    static const char* const names[] = {"Etalon", "Editor", "Result"};
    return QString::fromLatin1(names[position]);
}

// The program with its window, a fake clock, scripted dialogs and an archive
// folder of its own.
class ArchiveApp : public ProgramSandbox {
  public:
    ArchiveApp() {
        clock.SetSteadyMs(1'000'000);
        clock.SetNow(LocalDateTime{2026, 12, 14, 10, 30, 0});
        services.Use(clock);
        services.Use(fileDialogs);
        services.Use(dialogs);
        archiveDir = files.filePath(QStringLiteral("Archiv"));
        QDir().mkpath(archiveDir);
        services.SetDirectory(&Directories::archive, archiveDir);
        services.SetDirectory(&Directories::text, files.path());
        services.SetDirectory(&Directories::edit, files.path());
        app = MakeProgramApp(services.Context());
        started = app->InitInstance({});
        frame = qobject_cast<CMainFrame*>(app->MainWindow());
        view = frame ? frame->TypingView() : nullptr;
        doc = view ? view->GetDocument() : nullptr;
        session = &app->Session();
        if (frame) {
            frame->resize(1000, 700);
        }
    }
    ~ArchiveApp() { app.reset(); }

    int Category() const { return frame->ActiveCategoryPosition(); }
    void Run(int id) const { frame->Commands().Execute(id); }
    bool Enabled(int id) const {
        frame->Commands().RefreshAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    std::string Shown() const { return view->TextBytes(); }
    QString Archived(const QString& name) const { return QDir(archiveDir).filePath(name); }

    // The etalon opened, typed with two errors in the Editor category.
    void TypeExercise() {
        fileDialogs.paths = {Write(QStringLiteral("lekcia.txt"), ToWindows1250(kEtalon))};
        Run(cmd::OpenEtalon);
        frame->ActivateCategory(rcEditor);
        TypeText(view, kTyped);
        clock.Advance(30'000);
    }

    // Evaluated by three Enters, "Vyhodnotiť" and "Náhľad": the signed
    // evaluated text in Výsledok.
    void Evaluate() {
        TypeExercise();
        dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        PressEnter(view);
        PressEnter(view);
        PressEnter(view);
        dialogs.Clear();
    }

    // "Uložiť archív" to `name` in the archive folder; its path.
    QString SaveArchive(const QString& name) {
        const QString path = Archived(name);
        fileDialogs.savePaths = {path};
        Run(cmd::SaveArchive);
        return path;
    }

    // "Otvoriť archív" with `path` chosen (empty: cancelled) and the question
    // answered with OK.
    void OpenArchive(const QString& path) {
        dialogs.answers = {QStringLiteral("okButton")};
        fileDialogs.paths = {path};
        Run(cmd::OpenArchive);
    }

    // Whether the editor shows nothing of an archive: empty and read-only
    // under "Bez názvu", nothing marked open.
    void VerifyNothingShown() const {
        QCOMPARE(Category(), int(rcResult));
        QCOMPARE(Shown(), std::string());
        QVERIFY(view->isReadOnly());
        QCOMPARE(doc->GetTitle(), QStringLiteral("Bez názvu"));
        QVERIFY(!session->IsArchiveShown());
        QVERIFY(session->ArchivePath().isEmpty());
        QVERIFY(session->ArchiveTitle().isEmpty());
        QVERIFY(session->ArchiveText().empty());
        QVERIFY(!Enabled(cmd::CloseArchive));
    }

    FakeClock clock;
    RecordingFileDialogs fileDialogs;
    ScriptedDialogs dialogs;
    QString archiveDir;
    std::unique_ptr<CZapisEditorApp> app;
    bool started = false;
    CMainFrame* frame = nullptr;
    CZapisEditorView* view = nullptr;
    CZapisEditorDoc* doc = nullptr;
    ExerciseSession* session = nullptr;
};

} // namespace

class TestArchiveOpening : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void savedResultReopensUnchanged();
    void oneChangedByteIsReported();
    void signatureOfTheFileRead_data();
    void signatureOfTheFileRead();
    void pdfResult_data();
    void pdfResult();
    void failedPdfSaveOpensNothing_data();
    void failedPdfSaveOpensNothing();
    void cancelledChoiceLeavesAnEmptyResult();
    void refusedQuestionChangesNothing();
    void preparationInEachCategory_data();
    void preparationInEachCategory();
    void filesThatCannotBeRead_data();
    void filesThatCannotBeRead();
    void secondArchiveReplacesTheFirst();
    void closeCommand();
    void leavingResultClosesTheArchive();
    void nameTypedOverAnExistingArchive();
    void commandsFollowTheArchiveAndThePreview();
    void archivePaneOpensANameThatIsNotUtf8();
    void pdfAfterATextSaveUnderAnotherName();
    void pdfNoProgramShowsIsToldWhereItIs_data();
    void pdfNoProgramShowsIsToldWhereItIs();
    void saveOntoALink_data();
    void saveOntoALink();
    void saveOntoAnotherAccountsLink_data();
    void saveOntoAnotherAccountsLink();
};

// Evaluated, saved as text, opened again: the bytes of the file, read-only,
// under the file's title, without a note or a box.
void TestArchiveOpening::savedResultReopensUnchanged() {
    ArchiveApp f;
    QVERIFY(f.started);
    f.Evaluate();
    QCOMPARE(f.Category(), int(rcResult));
    QCOMPARE(f.doc->GetTitle(), kEvaluatedTitle);
    const std::string evaluated = f.Shown();
    const QString path = f.SaveArchive(kEvaluatedTitle + QStringLiteral(".txt"));
    QCOMPARE(Bytes(ReadAll(path)), evaluated);

    f.OpenArchive(path);

    QCOMPARE(f.dialogs.ClassNames(), QStringList{QString::fromLatin1(kEvalDlg)});
    QCOMPARE(f.fileDialogs.lastCaption, QStringLiteral("Výber súboru z archívu"));
    QCOMPARE(f.fileDialogs.lastDirectory, f.archiveDir);
    QCOMPARE(f.fileDialogs.lastFilter, QStringLiteral("Text (*.txt);;PDF (*.pdf)"));
    QCOMPARE(f.fileDialogs.lastDefaultSuffix, QStringLiteral("PDF"));
    QCOMPARE(f.Category(), int(rcResult));
    QCOMPARE(f.Shown(), evaluated);
    QVERIFY(f.view->isReadOnly());
    QCOMPARE(f.doc->GetTitle(), kEvaluatedTitle);
    QCOMPARE(f.frame->windowTitle(), kEvaluatedTitle + QStringLiteral(" - ZapisEditor"));
    QVERIFY(f.doc->GetPathName().isEmpty());
    QVERIFY(!f.doc->IsModified());
    QVERIFY(f.messages.shown.empty());
    QVERIFY(f.session->IsArchiveShown());
    QCOMPARE(f.session->ArchivePath(), path);
    QCOMPARE(f.session->GetTypingState(), TypingState::tsEmpty);
    QVERIFY(!f.session->TimedWriting().timerRunning);
    QVERIFY(f.Enabled(cmd::CloseArchive));
    // The file is only read.
    QCOMPARE(Bytes(ReadAll(path)), evaluated);
}

void TestArchiveOpening::oneChangedByteIsReported() {
    ArchiveApp f;
    f.Evaluate();
    const QString path = f.SaveArchive(QStringLiteral("zmeneny.txt"));
    QByteArray bytes = ReadAll(path);
    const qsizetype grade = bytes.indexOf("Orienta");
    QVERIFY(grade > 0);
    bytes[grade] = 'o';
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    f.OpenArchive(path);

    const std::string file = Bytes(bytes);
    const std::size_t line = file.rfind("Podpis: ");
    QCOMPARE(f.Shown(), file.substr(0, line) + kInvalidNoteShown);
    QCOMPARE(f.messages.Texts(), QStringList{kInvalidBox});
    QCOMPARE(f.messages.shown.front().title, QStringLiteral("Digitálny podpis"));
    QCOMPARE(f.messages.shown.front().icon, QMessageBox::Critical);
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("zmeneny"));
    QVERIFY(f.view->isReadOnly());
    // The file keeps its bytes, the session the bytes read.
    QCOMPARE(ReadAll(path), bytes);
    QCOMPARE(f.session->ArchiveText(), file);
}

// Opened from the archive pane: the check over the bytes read, whatever the
// editor's wrapping makes of them.
void TestArchiveOpening::signatureOfTheFileRead_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QStringList>("messages");
    const std::string text =
        ToWindows1250(QStringLiteral("Etalón: lekcia\r\n======\r\n  1(1)    Večer.¶  6\r\n"));
    const std::string signedText = SignedText(text);
    const auto row = [](const char* name, const std::string& file, const std::string& shown,
                        const QStringList& messages = {}) {
        QTest::newRow(name) << QByteArray::fromStdString(file) << QByteArray::fromStdString(shown)
                            << messages;
    };
    row("valid", signedText, signedText);
    std::string digit = signedText;
    digit.back() = digit.back() == '0' ? '1' : '0';
    row("digit_changed", digit, text + "\r\n  " + kInvalidNoteShown, {kInvalidBox});
    row("blank_after_the_line", signedText + " ", text + "\r\n  " + kInvalidNoteShown, {kInvalidBox});
    row("line_break_after_the_line", signedText + "\r\n", signedText + "\r\n\r\n" + kUnsignedNoteShown);
    row("no_line", text, text + "\r\n" + kUnsignedNoteShown);
    // Longer than an etalon may be: read whole, and valid.
    const std::string forty = SignedText(LongRows(40 * 1024));
    row("signed_40_kb", forty, forty);
    // Beyond a mebibyte the text is cut, told so, and the cut text has no line.
    const std::string huge = SignedText(LongRows(ExerciseSession::kArchiveTextLimit + 500));
    const std::string cut = huge.substr(0, ExerciseSession::kArchiveTextLimit);
    row("beyond_a_mebibyte", huge, cut + "\r\n" + kUnsignedNoteShown,
        {QStringLiteral("Súbor je príliš dlhý")});
}

void TestArchiveOpening::signatureOfTheFileRead() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    QFETCH(QStringList, messages);
    ArchiveApp f;
    const QString path = f.Write(QStringLiteral("Archiv/vysledok.TXT"), file.toStdString());

    f.app->OpenArchiveFile(path);

    QVERIFY(f.Shown() == shown.toStdString());
    QCOMPARE(f.messages.Texts(), messages);
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("vysledok"));
    QVERIFY(f.session->IsArchiveShown());
    QVERIFY(f.view->isReadOnly());
    QCOMPARE(f.Category(), int(rcResult));
}

// A PDF result goes to its viewer when saved and when chosen again; only
// ".pdf" and ".PDF" are PDF files, any other spelling is read as text.
void TestArchiveOpening::pdfResult_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("toViewer");
    QTest::newRow("pdf") << QStringLiteral("vysledok.pdf") << true;
    QTest::newRow("PDF") << QStringLiteral("vysledok.PDF") << true;
    QTest::newRow("Pdf_read_as_text") << QStringLiteral("vysledok.Pdf") << false;
}

void TestArchiveOpening::pdfResult() {
    QFETCH(QString, name);
    QFETCH(bool, toViewer);
    ArchiveApp f;
    f.Evaluate();
    const QString path = f.SaveArchive(name);
    const QByteArray saved = ReadAll(path);
    QCOMPARE(saved.left(5), toViewer ? QByteArray("%PDF-") : QByteArray::fromStdString(f.Shown()).left(5));
    QCOMPARE(f.shell.opened, toViewer ? QStringList{path} : QStringList{});

    f.OpenArchive(path);

    QVERIFY(f.messages.shown.empty());
    if (toViewer) {
        QCOMPARE(f.shell.opened, (QStringList{path, path}));
        f.VerifyNothingShown();
    } else {
        QVERIFY(f.shell.opened.isEmpty());
        QCOMPARE(f.Shown(), Bytes(saved));
        QCOMPARE(f.doc->GetTitle(), name);
    }
}

// A PDF that cannot be written whole is reported, nothing is opened, and an
// older file of that name keeps its bytes.
void TestArchiveOpening::failedPdfSaveOpensNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("folder_missing") << QStringLiteral("chyba/vysledok.pdf") << false;
    QTest::newRow("name_is_a_folder") << QStringLiteral("priecinok.pdf") << false;
    QTest::newRow("disk_full_over_an_older_file") << QStringLiteral("vysledok.pdf") << true;
}

void TestArchiveOpening::failedPdfSaveOpensNothing() {
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    ArchiveApp f;
    f.Evaluate();
    QDir(f.archiveDir).mkdir(QStringLiteral("priecinok.pdf"));
    const QByteArray older("%PDF-1.4 an older result\n");
    const QString olderPath = f.Write(QStringLiteral("Archiv/vysledok.pdf"), older.toStdString());
    const QStringList entries = QDir(f.archiveDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (diskFull) {
        rlimit small = saved;
        small.rlim_cur = 512;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    f.SaveArchive(name);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné uložiť")});
    QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
    QVERIFY(f.shell.opened.isEmpty());
    QCOMPARE(ReadAll(olderPath), older);
    QCOMPARE(QDir(f.archiveDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    QCOMPARE(f.doc->GetTitle(), kEvaluatedTitle);
}

// With an archive shown, "Otvoriť archív" cancelled in the dialog: the new
// document took the shown text away, so nothing is left marked open.
void TestArchiveOpening::cancelledChoiceLeavesAnEmptyResult() {
    ArchiveApp f;
    const QString path = f.Write(QStringLiteral("Archiv/a.txt"), SignedText("a\r\n"));
    f.OpenArchive(path);
    QVERIFY(f.session->IsArchiveShown());
    QCOMPARE(f.dialogs.ClassNames(), QStringList{}); // nothing typed: nothing asked

    f.OpenArchive(QString());

    QCOMPARE(f.fileDialogs.asked, 2);
    f.VerifyNothingShown();
    QVERIFY(f.messages.shown.empty());
    QVERIFY(f.shell.opened.isEmpty());
}

void TestArchiveOpening::refusedQuestionChangesNothing() {
    ArchiveApp f;
    f.TypeExercise();
    const std::string typed = f.Shown();
    QVERIFY(f.session->TimedWriting().timerRunning);
    f.dialogs.answers = {QStringLiteral("cancelButton")};

    f.Run(cmd::OpenArchive);

    QCOMPARE(f.dialogs.ClassNames(), QStringList{QString::fromLatin1(kTypeDlg)});
    QCOMPARE(f.fileDialogs.asked, 1); // the etalon's only
    QCOMPARE(f.Category(), int(rcEditor));
    QCOMPARE(f.Shown(), typed);
    QVERIFY(f.session->TimedWriting().timerRunning);
    QVERIFY(f.doc->IsModified());
    QVERIFY(!f.view->isReadOnly());
}

// Asked, a new document, the timer stopped and the statistics and kept text
// emptied, Výsledok active and empty, then the dialog; from the pane the
// same without the dialog.
void TestArchiveOpening::preparationInEachCategory_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("fromPane");
    for (const int category : {rcEtalon, rcEditor, rcResult}) {
        for (const bool fromPane : {false, true}) {
            const QByteArray name = CategoryName(category).toLatin1() + (fromPane ? "_pane" : "_command");
            QTest::newRow(name.constData()) << category << fromPane;
        }
    }
}

void TestArchiveOpening::preparationInEachCategory() {
    QFETCH(int, category);
    QFETCH(bool, fromPane);
    ArchiveApp f;
    const std::string archived = SignedText("vysledok\r\n");
    const QString path = f.Write(QStringLiteral("Archiv/vysledok.txt"), archived);
    f.TypeExercise();
    QVERIFY(f.session->TimedWriting().timerRunning);
    f.frame->ActivateCategory(RibbonCategory(category));

    QStringList steps;
    QObject context;
    f.dialogs.answers = {QStringLiteral("okButton")};
    QObject::connect(f.frame->RibbonBar(), &Ribbon::ActiveCategoryChanged, &context,
                     [&](int position) { steps << QStringLiteral("activate ") + CategoryName(position); });
    QObject::connect(f.doc, &CZapisEditorDoc::ContentCleared, &context,
                     [&] { steps << QStringLiteral("new in ") + CategoryName(f.Category()); });
    f.fileDialogs.onAsk = [&] {
        steps << QStringLiteral("choose");
        // Everything is ready before the dialog shows.
        QCOMPARE(f.dialogs.ClassNames(), QStringList{QString::fromLatin1(kTypeDlg)});
        QVERIFY(!f.session->TimedWriting().timerRunning);
        QCOMPARE(f.session->KeyStats().chars['a'].count, 0);
        QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string());
        QCOMPARE(f.Shown(), std::string());
        QVERIFY(f.view->isReadOnly());
    };
    f.fileDialogs.paths = {path};
    if (fromPane) {
        f.app->OpenArchiveFile(path);
    } else {
        f.Run(cmd::OpenArchive);
    }

    QStringList expected{QStringLiteral("new in ") + CategoryName(category)};
    if (category != rcResult) {
        expected << QStringLiteral("activate Result");
    }
    if (!fromPane) {
        expected << QStringLiteral("choose");
    }
    QCOMPARE(steps, expected);
    QCOMPARE(f.dialogs.ClassNames(), QStringList{QString::fromLatin1(kTypeDlg)});
    QVERIFY(!f.session->TimedWriting().timerRunning);
    QCOMPARE(f.Shown(), archived);
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("vysledok"));
    QVERIFY(f.view->isReadOnly());
    QCOMPARE(f.frame->Exercise()->Contents().KeptTypedText(), std::string());
    QCOMPARE(f.session->GetTypingState(), TypingState::tsEmpty);
    // Back in the Editor category a new exercise starts from nothing.
    f.frame->ActivateCategory(rcEditor);
    QCOMPARE(f.Shown(), std::string());
    QVERIFY(!f.view->isReadOnly());
}

// Nothing read: the user is told why, and no archive stays marked open, not
// even the one shown before.
void TestArchiveOpening::filesThatCannotBeRead_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QStringLiteral("Archiv/chyba.txt")
                             << QStringLiteral("Súbor z Archívu nie je možné otvoriť");
    QTest::newRow("folder") << QStringLiteral("Archiv/priecinok.txt")
                            << QStringLiteral("Súbor z Archívu nie je možné otvoriť");
    QTest::newRow("empty") << QStringLiteral("Archiv/prazdny.txt")
                           << QStringLiteral("Súbor je prázdny alebo ho nie je možné prečítať");
}

void TestArchiveOpening::filesThatCannotBeRead() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    ArchiveApp f;
    f.Write(QStringLiteral("Archiv/prazdny.txt"), "");
    QDir(f.archiveDir).mkdir(QStringLiteral("priecinok.txt"));
    f.app->OpenArchiveFile(f.Write(QStringLiteral("Archiv/a.txt"), SignedText("a\r\n")));
    QVERIFY(f.session->IsArchiveShown());

    f.app->OpenArchiveFile(f.files.filePath(name));

    QCOMPARE(f.messages.Texts(), QStringList{message});
    QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
    QCOMPARE(f.messages.shown.front().icon, QMessageBox::Critical);
    f.VerifyNothingShown();
}

void TestArchiveOpening::secondArchiveReplacesTheFirst() {
    ArchiveApp f;
    const std::string second = SignedText("druhy\r\n");
    f.OpenArchive(f.Write(QStringLiteral("Archiv/prvy.txt"), SignedText("prvy\r\n")));
    const QString path = f.Write(QStringLiteral("Archiv/druhy.txt"), second);
    f.OpenArchive(path);
    QCOMPARE(f.Shown(), second);
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("druhy"));
    QCOMPARE(f.session->ArchivePath(), path);
    QVERIFY(f.session->IsArchiveShown());
    QVERIFY(f.messages.shown.empty());
}

void TestArchiveOpening::closeCommand() {
    ArchiveApp f;
    f.OpenArchive(f.Write(QStringLiteral("Archiv/a.txt"), SignedText("a\r\n")));
    QVERIFY(f.Enabled(cmd::CloseArchive));

    f.Run(cmd::CloseArchive);

    f.VerifyNothingShown();
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Bez názvu - ZapisEditor"));
}

void TestArchiveOpening::leavingResultClosesTheArchive() {
    ArchiveApp f;
    f.OpenArchive(f.Write(QStringLiteral("Archiv/a.txt"), SignedText("a\r\n")));

    f.frame->ActivateCategory(rcEditor);

    QVERIFY(!f.session->IsArchiveShown());
    QVERIFY(f.session->ArchiveText().empty());
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("Bez názvu"));
    QCOMPARE(f.Shown(), std::string());
    QVERIFY(!f.view->isReadOnly());
    f.frame->ActivateCategory(rcResult);
    f.VerifyNothingShown();
}

// "Uložiť archív" in the real dialog, the name of an existing archive typed
// without extension: the dialog asks before replacing it; "No" keeps the
// file, "Yes" writes the result over it.
void TestArchiveOpening::nameTypedOverAnExistingArchive() {
    ArchiveApp f;
    f.Evaluate();
    const std::string evaluated = f.Shown();
    const QString existing = f.Write(QStringLiteral("Archiv/starsi.txt"), "older result");
    f.services.UseQtFileDialogs(); // Qt's own dialog from here on
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        const auto asked = TypeNameOverExisting(QStringLiteral("starsi"), answer);
        f.Run(cmd::SaveArchive);
        QCOMPARE(asked->stage, 2);
        QVERIFY2(asked->question.contains(QStringLiteral("starsi.txt")), qPrintable(asked->question));
        QCOMPARE(Bytes(ReadAll(existing)),
                 answer == QMessageBox::Yes ? evaluated : std::string("older result"));
    }
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(QDir(f.archiveDir).entryList(QDir::Files), QStringList{QStringLiteral("starsi.txt")});
}

void TestArchiveOpening::commandsFollowTheArchiveAndThePreview() {
    ArchiveApp f;
    QVERIFY(f.Enabled(cmd::OpenArchive));
    QVERIFY(!f.Enabled(cmd::CloseArchive));
    f.Run(cmd::FilePrintPreview);
    QVERIFY(f.frame->IsPrintPreviewShown());
    QVERIFY(!f.Enabled(cmd::OpenArchive));
    // The pane's entry is held back too: the preview shows the document.
    const QString path = f.Write(QStringLiteral("Archiv/a.txt"), SignedText("a\r\n"));
    f.app->OpenArchiveFile(path);
    QVERIFY(!f.session->IsArchiveShown());
    f.Run(cmd::PreviewClose);
    QVERIFY(f.Enabled(cmd::OpenArchive));
}

// An archived result copied from Windows keeps its Windows-1250 name; the
// archive pane opens it by that name and shows it under its title.
void TestArchiveOpening::archivePaneOpensANameThatIsNotUtf8() {
    ArchiveApp f;
    const std::string text = SignedText("a\r\n");
    const QByteArray name = QFile::encodeName(f.archiveDir) + "/Jana_Dikt\xE1t_vtx.txt";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
    f.frame->show();
    f.frame->ActivateCategory(rcResult);
    f.Run(cmd::ShowArchiveDir);
    auto& pane = *dynamic_cast<CFileView*>(f.frame->ArchivePaneContents());
    QVERIFY(pane.isVisible());
    QTreeWidgetItem* item = pane.Tree()->RootItem()->child(0);
    QVERIFY(item);
    QCOMPARE(item->text(0), QStringLiteral("Jana_Dikt\uFFFDt_vtx"));
    pane.Tree()->setCurrentItem(item);

    pane.OnFileOpen();

    QCOMPARE(f.messages.Texts(), QStringList{});
    QCOMPARE(f.Shown(), text);
    QVERIFY(f.session->IsArchiveShown());
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("Jana_Dikt\uFFFDt_vtx"));
}

// Saved as text under a name of the student's own, the result's title has
// no "_vtx" any more; a PDF name still gets a PDF, never the text.
void TestArchiveOpening::pdfAfterATextSaveUnderAnotherName() {
    ArchiveApp f;
    f.Evaluate();
    const std::string evaluated = f.Shown();
    const QString text = f.SaveArchive(QStringLiteral("vysledok.txt"));
    QCOMPARE(f.doc->GetTitle(), QStringLiteral("vysledok"));

    const QString pdf = f.SaveArchive(QStringLiteral("vysledok.pdf"));

    QCOMPARE(ReadAll(pdf).left(5), QByteArray("%PDF-"));
    QCOMPARE(f.shell.opened, QStringList{pdf});
    QCOMPARE(f.messages.Texts(), QStringList{});
    QCOMPARE(Bytes(ReadAll(text)), evaluated);
}

// With no program on the desktop for PDF files, the student is told where
// the result is: after "Uložiť archív", from "Otvoriť archív" and from the
// archive pane.
void TestArchiveOpening::pdfNoProgramShowsIsToldWhereItIs_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("saved") << QStringLiteral("saved");
    QTest::newRow("open_command") << QStringLiteral("open_command");
    QTest::newRow("archive_pane") << QStringLiteral("archive_pane");
}

void TestArchiveOpening::pdfNoProgramShowsIsToldWhereItIs() {
    QFETCH(QString, way);
    ArchiveApp f;
    f.shell.answer = false;
    QString path;
    if (way == QLatin1String("saved")) {
        f.Evaluate();
        path = f.SaveArchive(QStringLiteral("vysledok.pdf"));
    } else {
        path = f.Write(QStringLiteral("Archiv/vysledok.pdf"), "%PDF-1.4\n");
    }
    if (way == QLatin1String("open_command")) {
        f.OpenArchive(path);
    } else if (way == QLatin1String("archive_pane")) {
        f.frame->show();
        f.frame->ActivateCategory(rcResult);
        f.Run(cmd::ShowArchiveDir);
        auto& pane = *dynamic_cast<CFileView*>(f.frame->ArchivePaneContents());
        pane.SetShowPdf(true);
        pane.FillTree();
        pane.Tree()->setCurrentItem(pane.Tree()->FindItem(path));
        pane.OnFileOpen();
    }
    QCOMPARE(f.shell.opened, QStringList{path});
    QCOMPARE(f.messages.Texts(),
             QStringList{QStringLiteral("Súbor nie je možné zobraziť. Je uložený ako ") + path});
    QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: INFO"));
    QCOMPARE(ReadAll(path).left(5), QByteArray("%PDF-"));
}

// A save onto a link to a file writes to that file, as editors do; onto a
// link to nothing it is refused, and nothing is made where the link points.
void TestArchiveOpening::saveOntoALink_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("text_dangling") << QStringLiteral("odkaz.txt") << false;
    QTest::newRow("pdf_dangling") << QStringLiteral("odkaz.pdf") << false;
    QTest::newRow("text_to_a_file") << QStringLiteral("odkaz.txt") << true;
    QTest::newRow("pdf_to_a_file") << QStringLiteral("odkaz.pdf") << true;
}

void TestArchiveOpening::saveOntoALink() {
    QFETCH(QString, name);
    QFETCH(bool, targetExists);
    ArchiveApp f;
    f.Evaluate();
    const std::string evaluated = f.Shown();
    QVERIFY(QDir().mkpath(f.files.filePath(QStringLiteral("inde"))));
    const QString target = f.files.filePath(QStringLiteral("inde/x.") + QFileInfo(name).suffix());
    if (targetExists) {
        f.Write(QStringLiteral("inde/x.") + QFileInfo(name).suffix(), "older");
    }
    const QString link = f.Archived(name);
    QVERIFY(QFile::link(target, link));

    f.SaveArchive(name);

    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    const bool pdf = name.endsWith(QStringLiteral(".pdf"));
    if (targetExists) {
        QCOMPARE(f.messages.Texts(), QStringList{});
        QCOMPARE(ReadAll(target).left(5),
                 pdf ? QByteArray("%PDF-") : QByteArray::fromStdString(evaluated).left(5));
        QCOMPARE(f.shell.opened, pdf ? QStringList{link} : QStringList{});
    } else {
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné uložiť")});
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(f.shell.opened.isEmpty());
        QCOMPARE(f.doc->GetTitle(), kEvaluatedTitle);
    }
}

// The archive folder shared with other accounts: a link another account
// planted under the offered name, to a file only this user may write, is not
// written through, as text or as PDF; the save's message is shown, no viewer
// opened, and the document keeps its title.
void TestArchiveOpening::saveOntoAnotherAccountsLink_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sticky");
    QTest::newRow("text_sticky_folder") << kEvaluatedTitle + QStringLiteral(".txt") << true;
    QTest::newRow("text_folder_without_sticky_bit") << kEvaluatedTitle + QStringLiteral(".txt") << false;
    QTest::newRow("pdf_sticky_folder") << kEvaluatedTitle + QStringLiteral(".pdf") << true;
    QTest::newRow("pdf_folder_without_sticky_bit") << kEvaluatedTitle + QStringLiteral(".pdf") << false;
}

void TestArchiveOpening::saveOntoAnotherAccountsLink() {
    QFETCH(QString, name);
    QFETCH(bool, sticky);
    if (!CanActAsAnotherAccount()) {
        QSKIP(kNeedsRoot);
    }
    ArchiveApp f;
    QVERIFY(!MakeSharedFolder(f.files.path(), QStringLiteral("Archiv"), sticky).isEmpty());
    f.Evaluate();
    const QString secret = f.files.filePath(QStringLiteral("tajne"));
    QVERIFY(WritePrivateFile(secret, "root only"));
    const QString link = f.Archived(name);
    QVERIFY(PlantLinkAsNobody(secret, link));

    f.SaveArchive(name);

    QCOMPARE(ReadAll(secret), QByteArray("root only"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné uložiť")});
    QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
    QVERIFY(f.shell.opened.isEmpty());
    QCOMPARE(f.doc->GetTitle(), kEvaluatedTitle);
    QCOMPARE(
        QDir(f.archiveDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{name});
}

QTEST_MAIN(TestArchiveOpening)
#include "tst_archive_opening.moc"
