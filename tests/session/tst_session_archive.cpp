// The archived text through the session alone: opening one chosen in the
// dialog or given by path, a PDF handed to the desktop, cancelled and
// unreadable files; and "Uložiť archív": the evaluated text saved as its
// bytes or as a PDF (then opened), whole or not at all.

#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "support/fake_services.h"
#include "support/file_size_limit.h"

#include "document/text_file_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zapis;
using namespace zapis::testing;

namespace {

// A file that cannot be opened reads as "<missing>", so a comparison against expected bytes, even
// empty ones, fails.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A session on fake services with an archive folder of its own.
struct SessionOnFakes {
    // Dialog answers come from the fake dialogs, the archive folder is this temporary folder, and
    // the fake shell records each path handed to it.
    SessionOnFakes() {
        services.Use(dialogs);
        services.SetDirectory(&Directories::archive, folder.path());
        services.Use(shell);
    }

    // The bytes are written as they are; if the file cannot be opened the path is still returned
    // and no file exists there.
    QString Write(const QString& name, const std::string& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes.data(), qint64(bytes.size()));
        }
        return path;
    }

    // "abc" typed as "axc" and evaluated: the session holds its evaluated text.
    void Evaluate() {
        // The etalon is opened, "axc" kept and compared, and the result laid out and composed,
        // with no typing or timing; a failed check returns from this helper only.
        QCOMPARE(session.OpenEtalon(Write(QStringLiteral("Diktat.txt"), "abc"), EtalonUse::exercise),
                 EtalonOpening::opened);
        session.KeepTypedText("axc");
        session.PrepareTypedText();
        session.CompareWithReference();
        session.LayOutResultAgain(etCharacter, {60, 8, 16, 480});
        session.ComposeEvaluatedText(EvaluatedTextSettings{});
        QVERIFY(!session.EvaluatedText().empty());
    }

    QTemporaryDir folder;
    TestServices services;
    FakeFileDialogs dialogs;
    FakeShellOpener shell;
    ExerciseSession session{services};
};

void VerifyNoArchive(const ExerciseSession& session) {
    QVERIFY(!session.IsArchiveShown());
    QVERIFY(session.ArchiveText().empty());
    QVERIFY(session.ArchivePath().isEmpty());
    QVERIFY(session.ArchiveTitle().isEmpty());
}

} // namespace

class TestSessionArchive : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row opens the same file, once through the dialog and once by its path.
    void chosenTextIsShown_data() {
        QTest::addColumn<bool>("byPath");
        QTest::newRow("dialog") << false;
        QTest::newRow("path") << true;
    }
    void chosenTextIsShown() {
        QFETCH(bool, byPath);
        SessionOnFakes f;
        // The CR LF line ends let the check below show the archived text is kept byte for byte.
        const std::string bytes = "Jana_Diktat_vtx\r\n  Podpis: x\r\n";
        const QString path = f.Write(QStringLiteral("Jana_Diktat_vtx.txt"), bytes);
        f.dialogs.paths = {path};

        QCOMPARE(byPath ? f.session.OpenArchive(path) : f.session.OpenArchive(), ArchiveOpening::opened);

        // Only the dialog sets a caption and starting folder; opening by path leaves the fake
        // untouched.
        QCOMPARE(f.dialogs.lastCaption, byPath ? QString() : QStringLiteral("Výber súboru z archívu"));
        QCOMPARE(f.dialogs.lastDirectory, byPath ? QString() : f.folder.path());
        QVERIFY(f.session.IsArchiveShown());
        QCOMPARE(f.session.ArchiveText(), bytes);
        QCOMPARE(f.session.ArchivePath(), path);
        // The title is the file name without its extension.
        QCOMPARE(f.session.ArchiveTitle(), QStringLiteral("Jana_Diktat_vtx"));
        QVERIFY(f.services.messages.shown.empty());
        QVERIFY(f.shell.opened.isEmpty());
    }

    void cancelledOrPdfKeepsNothing_data() {
        QTest::addColumn<QString>("chosen"); // empty: cancelled
        QTest::addColumn<int>("opening");
        QTest::newRow("cancelled") << QString() << int(ArchiveOpening::cancelled);
        QTest::newRow("pdf") << QStringLiteral("vysledok.pdf") << int(ArchiveOpening::handedToViewer);
        QTest::newRow("PDF") << QStringLiteral("vysledok.PDF") << int(ArchiveOpening::handedToViewer);
    }
    void cancelledOrPdfKeepsNothing() {
        QFETCH(QString, chosen);
        QFETCH(int, opening);
        SessionOnFakes f;
        // The dialog answers an empty path for the cancelled row; the other rows get a file
        // holding only a PDF header, named with a lower or an upper case extension.
        const QString path = chosen.isEmpty() ? QString() : f.Write(chosen, "%PDF-1.4\n");
        f.dialogs.paths = {path};

        QCOMPARE(int(f.session.OpenArchive()), opening);

        // A PDF in either case is handed to the shell and not kept as an archived text; a
        // cancelled choice hands nothing over.
        QCOMPARE(f.shell.opened, path.isEmpty() ? QStringList() : QStringList{path});
        QVERIFY(f.services.messages.shown.empty());
        VerifyNoArchive(f.session);
    }

    // A file that cannot be read closes the archived text shown before it.
    void unreadableClosesTheArchive_data() {
        QTest::addColumn<QString>("name"); // not written when empty
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString() << QStringLiteral("Súbor z Archívu nie je možné otvoriť");
        QTest::newRow("empty") << QStringLiteral("prazdny.txt") << kMsgFileEmpty;
    }
    void unreadableClosesTheArchive() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        SessionOnFakes f;
        // An archived text is shown first, so the check below sees it closed by the failed
        // opening.
        QCOMPARE(f.session.OpenArchive(f.Write(QStringLiteral("prvy.txt"), "prvy")), ArchiveOpening::opened);
        const QString path =
            name.isEmpty() ? f.folder.filePath(QStringLiteral("nie.txt")) : f.Write(name, std::string());

        QCOMPARE(f.session.OpenArchive(path), ArchiveOpening::unreadable);

        QCOMPARE(f.services.messages.Texts(), QStringList{message});
        // The error message box carries this title.
        QCOMPARE(f.services.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
        VerifyNoArchive(f.session);
    }

    void textSaveWritesTheEvaluatedBytes() {
        SessionOnFakes f;
        f.Evaluate();
        // A file of the same name already exists, so the save must overwrite "older" with the
        // evaluated text.
        const QString path = f.Write(QStringLiteral("Jana_Diktat_vtx.txt"), "older");

        QCOMPARE(f.session.SaveArchive(path, ArchiveType::text), ArchiveSaving::saved);

        QCOMPARE(ReadAll(path).toStdString(), f.session.EvaluatedText());
        QVERIFY(f.services.messages.shown.empty());
        QVERIFY(f.shell.opened.isEmpty());
    }

    void pdfSaveWritesAPdf() {
        SessionOnFakes f;
        f.Evaluate();
        const QString path = f.folder.filePath(QStringLiteral("vysledok.pdf"));

        QCOMPARE(f.session.SaveArchive(path, ArchiveType::pdf), ArchiveSaving::saved);

        // Only the PDF header is checked, and the saved file is handed to the shell to open.
        QCOMPARE(ReadAll(path).left(5), QByteArray("%PDF-"));
        QCOMPARE(f.shell.opened, QStringList{path});
    }

    // A write that fails half-way (the disk full) leaves the older file of
    // that name whole and says so.
    void failedSaveKeepsTheOlderFile_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("text") << int(ArchiveType::text);
        QTest::newRow("pdf") << int(ArchiveType::pdf);
    }
    void failedSaveKeepsTheOlderFile() {
        QFETCH(int, type);
        SessionOnFakes f;
        f.Evaluate();
        const QString path = f.Write(QStringLiteral("vysledok.txt"), "older");

        ArchiveSaving saving = ArchiveSaving::saved;
        {
            FileSizeLimit limit(10);
            saving = f.session.SaveArchive(path, ArchiveType(type));
        }

        QCOMPARE(saving, ArchiveSaving::failed);
        QCOMPARE(ReadAll(path), QByteArray("older"));
        QVERIFY(f.shell.opened.isEmpty());
        // Only the etalon and the older file are in the folder, so the failed save leaves no
        // partial or temporary file beside them.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files),
                 QStringList({QStringLiteral("Diktat.txt"), QStringLiteral("vysledok.txt")}));
    }
};

QTEST_MAIN(TestSessionArchive)
#include "tst_session_archive.moc"
