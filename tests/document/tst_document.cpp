// The document: new and opened documents, saving and opening the exact bytes,
// all-or-nothing saves, the save dialog's names, directories and types (also
// of "Uložiť archív"), the enable rules of the save commands.

#include "support/session_test_access.h"
#include "view/typing_test_support.h"

#include "document/document_files.h"
#include "document/editor_text.h"
#include "evaluation/clock.h"
#include "exercise/archive_commands.h"
#include "settings/directory_settings.h"
#include "support/evaluated_result.h"
#include "support/fake_seams.h"
#include "support/file_dialog_driver.h"
#include "support/file_size_limit.h"
#include "support/foreign_link.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zapis::testing::ChooseFileType;
using zapis::testing::EvaluateInSession;
using zapis::testing::FakeFileDialogs;
using zapis::testing::FileNameEdit;
using zapis::testing::FileSizeLimit;
using zapis::testing::GiveUp;
using zapis::testing::PressEnter;
using zapis::testing::TypeNameAndEnter;
using zapis::testing::TypeNameOverExisting;
using zapis::testing::TypeText;
using zapis::testing::ViewWithSeams;
using zapis::testing::WhileModal;

namespace {

// Which save entry a data row triggers: OnFileSaveAs, OnFileSave, OnFileSaveDocument (the Ctrl+S
// row), or the archive's OnSaveArchive.
enum class SaveCommand { SaveAs, Save, SaveDocument, SaveArchive };

} // namespace

// Registers SaveCommand with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// it. The macro must stand in the global namespace, hence outside the anonymous one.
Q_DECLARE_METATYPE(SaveCommand)

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A missing file reads as "<missing>", so it never equals an expected content, not even an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Bytes in a single-byte encoding with CRLF line ends and an empty line, for checking that open
// and save keep every byte. The literal is split because a hex escape runs on through hex digits:
// "\xd3da" would be one escape, not three bytes.
const QByteArray kSlovakLines("\xd3"
                              "da na \x9e"
                              "ivot\r\n\x8a\xe8\x9d\xbe\xfd\r\n\r\nkoniec");

} // namespace

// Each private slot is a test. QtTest runs init before and cleanup after each one, so every test
// starts with a new temporary folder, new fake dialogs and a new fixture.
class DocumentTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Test mode makes QStandardPaths point at test locations, away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        dialogs_ = std::make_unique<FakeFileDialogs>();
        fixture_ = std::make_unique<ViewWithSeams>();
        // The fixture gets the shared fake clock and this test's fake dialogs. The edit and
        // archive directories lie inside the temporary folder and are created before the test
        // runs.
        fixture_->services.Use(clock_);
        fixture_->services.Use(*dialogs_);
        fixture_->services.SetDirectory(&zapis::Directories::edit, dir_->filePath(QStringLiteral("edit")));
        fixture_->services.SetDirectory(&zapis::Directories::archive,
                                        dir_->filePath(QStringLiteral("archive")));
        QDir().mkpath(EditDir());
        QDir().mkpath(ArchiveDir());
    }
    void cleanup() {
        // Reset in reverse order of creation: the fixture goes before the dialogs it was given and
        // before the folder its directories lie in.
        fixture_.reset();
        dialogs_.reset();
        dir_.reset();
    }

    void newDocument() {
        auto& f = *fixture_;
        // The document starts from an evaluated result with the text "old" and layout 00000409
        // active. OpenDocumentFile with an empty path must then make a new untitled document and
        // reset the session's flags and state, as the checks below expect.
        f.layouts.activeId = "00000409";
        zapis::testing::SetResultShown(f.session, 1);
        zapis::testing::SetTypingState(f.session, TypingState::tsEvaluated);
        f.view.SetTextBytes("old");
        QVERIFY(f.doc.OpenDocumentFile(QString()));
        QCOMPARE(f.doc.GetTitle(), QStringLiteral("Bez názvu"));
        QCOMPARE(f.view.TextBytes(), std::string());
        QCOMPARE(int(f.session.TypedText().openedFromFile), 0);
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEmpty);
        QCOMPARE(int(f.session.TypedText().resultShown), 0);
        QCOMPARE(f.session.TypedText().timeMeasured, 1);
        QCOMPARE(f.session.TypedText().keyboardLayout, 2);
        QVERIFY(!f.view.isReadOnly());
        QVERIFY(!f.doc.IsModified());
    }

    void saveAndOpenKeepTheBytes() {
        auto& f = *fixture_;
        // Opening shows the file's bytes unchanged and takes the file name, without folder or
        // extension, as the title. Save As then writes the same bytes to the copy.
        const QString source = dir_->filePath(QStringLiteral("source.txt"));
        WriteAll(source, kSlovakLines);
        QVERIFY(f.doc.OpenDocumentFile(source));
        QCOMPARE(f.doc.GetTitle(), QStringLiteral("source"));
        QCOMPARE(f.doc.GetPathName(), source);
        QCOMPARE(int(f.session.TypedText().openedFromFile), 1);
        QCOMPARE(f.view.TextBytes(), kSlovakLines.toStdString());

        const QString copy = dir_->filePath(QStringLiteral("copy.txt"));
        // The fake save dialog answers with the next queued path.
        dialogs_->paths.push_back(copy);
        f.doc.OnFileSaveAs();
        QCOMPARE(f.doc.GetPathName(), copy); // saved
        QCOMPARE(ReadAll(copy), kSlovakLines);
    }

    void typedTextIsSavedAsWindows1250WithCrLf() {
        auto& f = *fixture_;
        // The typed text is Unicode; in the saved file each line break is written as CR LF, so
        // "\n" becomes "\r\n".
        TypeText(&f.view, QStringLiteral("Ľad\nšťava"));
        QVERIFY(f.doc.IsModified());
        const QString path = dir_->filePath(QStringLiteral("edit/typed.txt"));
        dialogs_->paths.push_back(path);
        f.doc.OnFileSaveAs();
        QCOMPARE(ReadAll(path), QByteArray("\xbc"
                                           "ad\r\n\x9a\x9d"
                                           "ava"));
        // A successful save clears the modified flag and names the document after the file.
        QVERIFY(!f.doc.IsModified());
        QCOMPARE(f.doc.GetPathName(), path);
    }

    void failedSaveLeavesTheOldFile() {
        auto& f = *fixture_;
        const QString path = dir_->filePath(QStringLiteral("kept.txt"));
        WriteAll(path, "old contents");
        // 5000 bytes against a size limit of 1000 make the write fail.
        f.view.SetTextBytes(std::string(5000, 'x'));
        f.doc.SetModifiedFlag(true);
        dialogs_->paths.push_back(path);
        {
            // The braces end the limit object's lifetime right after the save.
            FileSizeLimit limit(1000);
            f.doc.OnFileSaveAs();
        }
        QVERIFY(f.doc.GetPathName() != path); // not saved
        QCOMPARE(ReadAll(path), QByteArray("old contents"));
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné uložiť")});
        QVERIFY(f.doc.IsModified());
        QVERIFY(f.doc.GetPathName().isEmpty());
        // Only kept.txt is left: the failed save leaves no partial or temporary file beside it.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
    }

    // A name in a shared folder that is another account's link to a file only
    // this user may write: "Uložiť ako" and "Uložiť" refuse it with the save's
    // message and write nothing there. One's own link is written through.
    void saveThroughALink_data() {
        QTest::addColumn<SaveCommand>("command");
        QTest::addColumn<bool>("nobodysLink");
        QTest::addColumn<bool>("sticky");
        QTest::newRow("Uložiť ako, another account's link, sticky folder")
            << SaveCommand::SaveAs << true << true;
        QTest::newRow("Uložiť ako, another account's link, folder without sticky bit")
            << SaveCommand::SaveAs << true << false;
        QTest::newRow("Uložiť, another account's link") << SaveCommand::Save << true << true;
        QTest::newRow("Uložiť ako, own link") << SaveCommand::SaveAs << false << true;
        QTest::newRow("Uložiť, own link") << SaveCommand::Save << false << true;
    }
    void saveThroughALink() {
        QFETCH(SaveCommand, command);
        QFETCH(bool, nobodysLink);
        QFETCH(bool, sticky);
        // Planting a link as another account needs root; without it, those rows are skipped.
        if (nobodysLink && !zapis::testing::CanActAsAnotherAccount()) {
            QSKIP(zapis::testing::kNeedsRoot);
        }
        auto& f = *fixture_;
        const QString shared = zapis::testing::MakeSharedFolder(dir_->path(), QStringLiteral("edit"), sticky);
        QVERIFY(!shared.isEmpty());
        const QString secret = dir_->filePath(QStringLiteral("tajne.txt"));
        QVERIFY(zapis::testing::WritePrivateFile(secret, "root only"));
        const QString link = QDir(shared).filePath(QStringLiteral("text.txt"));
        // The link points at a private file outside the shared folder, and is placed either by
        // another account or by this user.
        QVERIFY(nobodysLink ? zapis::testing::PlantLinkAsNobody(secret, link) : QFile::link(secret, link));
        f.view.SetTextBytes("typed text");
        f.doc.SetModifiedFlag(true);
        dialogs_->paths.push_back(link);

        if (command == SaveCommand::SaveAs) {
            f.doc.OnFileSaveAs();
        } else {
            f.doc.OnFileSave();
        }

        // In every row the link is still a link after the save.
        QVERIFY(QFileInfo(link).isSymLink());
        if (nobodysLink) {
            QCOMPARE(ReadAll(secret), QByteArray("root only"));
            QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné uložiť")});
            QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
            QVERIFY(f.doc.IsModified());
            QVERIFY(f.doc.GetPathName().isEmpty());
        } else {
            QCOMPARE(ReadAll(secret), QByteArray("typed text"));
            QVERIFY(f.messages.shown.empty());
            QVERIFY(!f.doc.IsModified());
            QCOMPARE(f.doc.GetPathName(), link);
        }
        // Afterwards the shared folder holds only the link: no temporary or hidden file is left
        // behind.
        QCOMPARE(
            QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("text.txt")});
    }

    // Mend: an opened text starts with no time measured and not evaluated later.
    void openingResetsTheTimeFlags() {
        auto& f = *fixture_;
        const QString path = dir_->filePath(QStringLiteral("a.txt"));
        WriteAll(path, "abc");
        // A text opened before, with a timed "Doba:" header, taken for an evaluation.
        f.session.ResetTypedText(true);
        std::string timed = "Doba: 12.3 [s]\r\n----- xy: 2024/01/31 10:20:30 -----\r\n\r\nabc";
        // TakeTypedText takes the "Doba:" header and the dashed line out and sets both flags to 1,
        // which the opening below must clear.
        QVERIFY(f.session.TakeTypedText(timed) == zapis::TypedTextTaken::headerTakenOut);
        QCOMPARE(int(f.session.TypedText().evaluatedLater), 1);
        QCOMPARE(f.session.TypedText().timeMeasured, 1);
        QVERIFY(f.doc.OpenDocumentFile(path));
        QCOMPARE(int(f.session.TypedText().evaluatedLater), 0);
        QCOMPARE(f.session.TypedText().timeMeasured, 0);
    }

    // Mend: a file longer than the editor holds is refused, with a reason, on
    // every open (the program's first included).
    void tooLongFileIsRefused_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("opens");
        // Rows on each side of kEditorTextLimit.
        QTest::newRow("at the limit") << zapis::kEditorTextLimit << true;
        QTest::newRow("one byte more") << zapis::kEditorTextLimit + 1 << false;
    }
    void tooLongFileIsRefused() {
        QFETCH(int, size);
        QFETCH(bool, opens);
        auto& f = *fixture_;
        // Text typed first shows what a refusal does to the current document.
        TypeText(&f.view, QStringLiteral("typed"));
        const QString path = dir_->filePath(QStringLiteral("long.txt"));
        WriteAll(path, QByteArray(size, 'a'));
        QCOMPARE(f.doc.OpenDocumentFile(path), opens);
        if (opens) {
            QCOMPARE(int(f.view.TextBytes().size()), size);
            QVERIFY(f.messages.shown.empty());
            return;
        }
        // Unlike a missing file, a file that is too long leaves a new untitled document: empty
        // text, no path, and not opened from a file.
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor je príliš dlhý")});
        QCOMPARE(f.doc.GetTitle(), QStringLiteral("Bez názvu"));
        QVERIFY(f.doc.GetPathName().isEmpty());
        QCOMPARE(f.view.TextBytes(), std::string());
        QCOMPARE(int(f.session.TypedText().openedFromFile), 0);
    }

    void missingFileLeavesTheDocument() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("typed"));
        // A missing file shows its message and leaves the typed text and the modified flag as they
        // were.
        QVERIFY(!f.doc.OpenDocumentFile(dir_->filePath(QStringLiteral("none.txt"))));
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné otvoriť")});
        QCOMPARE(f.view.TextBytes(), std::string("typed"));
        QVERIFY(f.doc.IsModified());
    }

    // Untitled documents go to edit or archive by category and are offered "*.txt". A title ending
    // in "_vtx" or "_VTX" goes to archive unchanged, and ';' or '#' cuts the name. A mixed-case
    // "_Vtx" counts as an ordinary title, so it goes to edit with ".txt" added.
    void saveDialogNamesAndPlaces_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("offered"); // relative to the temporary folder
        QTest::newRow("untitled, Editor") << QStringLiteral("Bez názvu") << 1 << QStringLiteral("edit/*.txt");
        QTest::newRow("untitled, Výsledok")
            << QStringLiteral("Bez názvu") << 2 << QStringLiteral("archive/*.txt");
        QTest::newRow("evaluated text")
            << QStringLiteral("cvicenie_vtx") << 1 << QStringLiteral("archive/cvicenie_vtx");
        QTest::newRow("evaluated text, capitals")
            << QStringLiteral("cvicenie_VTX") << 1 << QStringLiteral("archive/cvicenie_VTX");
        QTest::newRow("cut at ';'") << QStringLiteral("cv;icenie_vtx") << 1 << QStringLiteral("edit/cv.txt");
        QTest::newRow("cut at '#'") << QStringLiteral("c#vicenie_vtx") << 2
                                    << QStringLiteral("archive/c.txt");
        QTest::newRow("mixed case suffix")
            << QStringLiteral("cvicenie_Vtx") << 1 << QStringLiteral("edit/cvicenie_Vtx.txt");
    }
    void saveDialogNamesAndPlaces() {
        QFETCH(QString, title);
        QFETCH(int, category);
        QFETCH(QString, offered);
        auto& f = *fixture_;
        // host.category picks the folder for an untitled document.
        f.host.category = category;
        f.doc.SetTitle(title);
        bool pdf = true;
        // No path is queued, so the fake dialog cancels: PromptSavePath returns an empty path and
        // clears the PDF flag, and lastDirectory keeps the folder and name that were offered.
        QCOMPARE(f.doc.PromptSavePath(pdf), QString());
        QVERIFY(!pdf);
        QCOMPARE(dialogs_->lastDirectory, dir_->filePath(offered));
    }

    // Through Qt's real save dialog: the name typed without extension gets
    // the chosen type's own extension before the dialog closes; an untitled
    // document's "*.txt" is no name to offer.
    void saveCommandsNameTheFileInTheDialog_data() {
        QTest::addColumn<SaveCommand>("command");
        QTest::addColumn<QString>("title");
        // type is the index of the file type chosen in the dialog: 0 for text and 1 for PDF, as
        // the rows' extensions show. offered is the name the dialog shows first.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("saved"); // relative to the temporary folder
        QTest::newRow("Uložiť ako, untitled")
            << SaveCommand::SaveAs << QStringLiteral("Bez názvu") << 0 << QString() << "edit/neu.txt";
        QTest::newRow("Uložiť, untitled")
            << SaveCommand::Save << QStringLiteral("Bez názvu") << 0 << QString() << "edit/neu.txt";
        QTest::newRow("Ctrl+S, untitled")
            << SaveCommand::SaveDocument << QStringLiteral("Bez názvu") << 0 << "Bez názvu.txt"
            << "edit/neu.txt";
        QTest::newRow("Uložiť archív as text")
            << SaveCommand::SaveArchive << QStringLiteral("x_vtx") << 0 << "x_vtx"
            << "archive/neu.txt";
        QTest::newRow("Uložiť archív as PDF")
            << SaveCommand::SaveArchive << QStringLiteral("x_vtx") << 1 << "x_vtx"
            << "archive/neu.pdf";
    }
    void saveCommandsNameTheFileInTheDialog() {
        QFETCH(SaveCommand, command);
        QFETCH(QString, title);
        QFETCH(int, type);
        QFETCH(QString, offered);
        QFETCH(QString, saved);
        auto& f = *fixture_;
        // The real Qt dialog replaces the fake, and the fake object is destroyed.
        fixture_->services.UseQtFileDialogs(); // the real dialog
        dialogs_.reset();
        f.host.category = 1;
        f.view.SetTextBytes("text");
        f.doc.SetModifiedFlag(true);
        // The archive command saves the evaluated result that EvaluateInSession produces; the
        // other commands save the editor's "text".
        const QByteArray written = command == SaveCommand::SaveArchive
                                       ? EvaluateInSession(f.session, dir_->path())
                                       : QByteArray("text");
        QString pdfWritten;
        f.doc.OfferPdf(true);
        // The stub records where a PDF would go and returns 0 without writing anything.
        f.session.SetPdfWriter([&](const QString& path, const std::vector<std::string>&, const QString&) {
            pdfWritten = path;
            return 0;
        });
        SetDocumentTitle(title, f.doc);
        QString nameShown = QStringLiteral("(no dialog)");
        bool typed = false;
        // Only the first file dialog gets a type and a name. Any other modal window, or a second
        // file dialog, is given up, so the test cannot hang waiting on it.
        WhileModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || typed) {
                GiveUp(modal);
                return true;
            }
            typed = true;
            nameShown = FileNameEdit(dialog)->text();
            ChooseFileType(dialog, type);
            // Typing "neu" and Enter lets the dialog add the chosen type's extension, as the saved
            // column expects.
            TypeNameAndEnter(dialog, QStringLiteral("neu"));
            return true;
        });
        switch (command) {
        case SaveCommand::SaveAs:
            f.doc.OnFileSaveAs();
            break;
        case SaveCommand::Save:
            f.doc.OnFileSave();
            break;
        case SaveCommand::SaveDocument:
            f.doc.OnFileSaveDocument();
            break;
        case SaveCommand::SaveArchive:
            f.exercise.Archive().OnSaveArchive();
            break;
        }
        // "(no dialog)" stays if no file dialog came up, which fails this comparison.
        QCOMPARE(nameShown, offered);
        const QString path = dir_->filePath(saved);
        // PDF rows only check the path the writer got. Text rows check the file's bytes and that
        // no PDF was asked for.
        if (saved.endsWith(QStringLiteral(".pdf"))) {
            QCOMPARE(pdfWritten, path);
        } else {
            QCOMPARE(ReadAll(path), written);
            QVERIFY(pdfWritten.isEmpty());
        }
    }

    // "name" typed beside "name.txt" is asked about before anything is
    // replaced; "No" keeps the file and the dialog.
    void saveAsksBeforeReplacingATypedBareName() {
        auto& f = *fixture_;
        fixture_->services.UseQtFileDialogs(); // the real dialog
        dialogs_.reset();
        f.host.category = 1;
        const QString existing = EditDir() + QStringLiteral("/name.txt");
        WriteAll(existing, "old");
        f.view.SetTextBytes("new");
        // The helper types the bare name "name" into the real dialog, answers No to the replace
        // question, and records what was asked.
        const auto asked = TypeNameOverExisting(QStringLiteral("name"), QMessageBox::No);
        f.doc.OnFileSaveAs();
        QCOMPARE(asked->stage, 2);
        QVERIFY2(asked->question.contains(QStringLiteral("name.txt")), qPrintable(asked->question));
        // After No, the old file keeps its bytes and the document stays unnamed.
        QCOMPARE(ReadAll(existing), QByteArray("old"));
        QVERIFY(f.doc.GetPathName().isEmpty());
    }

    void cancelledSaveChangesNothing() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("a"));
        // No dialog answer is queued, so both the archive save and the document save are
        // cancelled.
        f.exercise.Archive().OnSaveArchive();
        f.doc.OnFileSave();
        QVERIFY(f.doc.IsModified());
        // A cancelled archive save does not refill the archive, and the edit folder stays empty.
        QCOMPARE(f.host.archiveRefills, 0);
        QVERIFY(QDir(EditDir()).isEmpty());
    }

    void saveOfUnmodifiedDocumentDoesNothing() {
        auto& f = *fixture_;
        const QString path = dir_->filePath(QStringLiteral("a.txt"));
        WriteAll(path, "abc");
        QVERIFY(f.doc.OpenDocumentFile(path));
        // An unmodified opened document is not saved: no dialog is offered, so lastDirectory stays
        // empty.
        f.doc.OnFileSave();
        QCOMPARE(dialogs_->lastDirectory, QString());
        TypeText(&f.view, QStringLiteral("x"));
        // Once modified, Save writes to the document's own path without a dialog. The "x" typed at
        // the start of the text gives "xabc".
        f.doc.OnFileSave();
        QCOMPARE(dialogs_->lastDirectory, QString()); // saved to its own path
        QCOMPARE(ReadAll(path), QByteArray("xabc"));
    }

    void displayTitleDropsThePath() {
        auto& f = *fixture_;
        const QString path = dir_->filePath(QStringLiteral("a.txt"));
        WriteAll(path, "abc");
        QVERIFY(f.doc.OpenDocumentFile(path));
        f.doc.SetModifiedFlag(true);
        // SetDocumentTitle with a display name drops the path and clears the modified flag.
        SetDocumentTitle(QStringLiteral("a_htx"), f.doc);
        QVERIFY(f.doc.GetPathName().isEmpty());
        QCOMPARE(f.doc.GetTitle(), QStringLiteral("a_htx"));
        QVERIFY(!f.doc.IsModified());
    }

    // The document and the editor keep one record of a change: a save makes
    // the editor's text count as unchanged too, and an undo back to the
    // saved text still counts as a change.
    void modifiedIsTheEditorTextsOneFlag() {
        auto& f = *fixture_;
        const QString path = dir_->filePath(QStringLiteral("a.txt"));
        WriteAll(path, "abc");
        QVERIFY(f.doc.OpenDocumentFile(path));
        QVERIFY(!f.view.document()->isModified());
        TypeText(&f.view, QStringLiteral("x"));
        QVERIFY(f.doc.IsModified());
        QVERIFY(f.view.document()->isModified());

        f.doc.OnFileSave();
        QCOMPARE(ReadAll(path), QByteArray("xabc"));
        QVERIFY(!f.doc.IsModified());
        QVERIFY(!f.view.document()->isModified());

        // Moving to the end puts "y" after "xabc", so the undo removes exactly that letter.
        f.view.moveCursor(QTextCursor::End);
        TypeText(&f.view, QStringLiteral("y"));
        f.view.undo();
        QCOMPARE(f.view.TextBytes(), std::string("xabc"));
        QVERIFY(f.doc.IsModified());
        QVERIFY(f.view.document()->isModified());
    }

  private:
    // Both directories come from the services, as init set them inside the temporary folder.
    QString EditDir() const { return fixture_->services.directories().edit; }
    QString ArchiveDir() const { return fixture_->services.directories().archive; }

    zapis::FakeClock clock_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakeFileDialogs> dialogs_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

// QTEST_MAIN supplies main with an application object. The moc include provides the meta-object
// code for the Q_OBJECT class defined in this file.
QTEST_MAIN(DocumentTest)
#include "tst_document.moc"
