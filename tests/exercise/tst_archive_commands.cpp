// "Uložiť archív" (32842) of the archive command group in the typing view:
// the evaluated text the session composed saved as text or PDF under the
// name of the save dialog, the document's path and title after a text save,
// a PDF opened only when written whole, a failed PDF reported, and the
// archive pane refilled.

#include "view/typing_test_support.h"

#include "exercise/archive_commands.h"
#include "settings/directory_settings.h"
#include "support/evaluated_result.h"
#include "support/fake_seams.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zapis::testing::EvaluateInSession;
using zapis::testing::FakeFileDialogs;
using zapis::testing::ViewWithSeams;

namespace {

// Returns "<missing>" when the file cannot be opened, so a comparison can tell a file that was
// never written from one that is empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class ArchiveCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls init before each test function and cleanup after it, so each one gets its own
    // temporary folder, queued dialog answers and view fixture.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        dialogs_ = std::make_unique<FakeFileDialogs>();
        fixture_ = std::make_unique<ViewWithSeams>();
        // The save dialog answers with the paths the test pushes into `paths`.
        fixture_->services.Use(*dialogs_);
        fixture_->services.SetDirectory(&zapis::Directories::archive, ArchiveDir());
        // The archive folder is a subfolder of the temporary folder, so it has to be created
        // before anything is saved into it.
        QDir().mkpath(ArchiveDir());
    }
    void cleanup() {
        // Destruction runs in reverse order of creation, so the fixture goes before the dialogs it
        // was given and the folder it writes to.
        fixture_.reset();
        dialogs_.reset();
        dir_.reset();
    }

    void archiveSaveAsText() {
        auto& f = *fixture_;
        const QByteArray evaluated = EvaluateInSession(f.session, dir_->path());
        // The editor shows other text, so the saved file can only equal `evaluated` if the save
        // takes the session's evaluated result.
        f.view.SetTextBytes("what the editor shows");
        SetDocumentTitle(QStringLiteral("cvicenie_vtx"), f.doc);
        QSignalSpy recent(&f.doc, &CZapisEditorDoc::RecentFileAdded);
        const QString path = ArchiveDir() + QStringLiteral("/cvicenie_vtx.txt");
        dialogs_->paths.push_back(path);
        f.exercise.Archive().OnSaveArchive();
        QCOMPARE(ReadAll(path), evaluated);
        QCOMPARE(f.doc.GetPathName(), path);
        QCOMPARE(f.doc.GetTitle(), QStringLiteral("cvicenie_vtx"));
        // A text archive save changes the document's path but adds no recent-file entry.
        QCOMPARE(recent.count(), 0);
        QCOMPARE(f.host.archiveRefills, 1);
    }

    void archiveSaveAsPdf_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("pdf");
        // Only an all-lower or all-upper ".pdf" extension gives a PDF; "v.Pdf" is saved as text.
        QTest::newRow("pdf") << QStringLiteral("v.pdf") << true;
        QTest::newRow("PDF") << QStringLiteral("v.PDF") << true;
        QTest::newRow("Pdf is text") << QStringLiteral("v.Pdf") << false;
    }
    void archiveSaveAsPdf() {
        QFETCH(QString, chosen);
        QFETCH(bool, pdf);
        auto& f = *fixture_;
        EvaluateInSession(f.session, dir_->path());
        const int lines = int(f.session.EvaluatedLines().size());
        QVERIFY(lines > 0);
        int written = 0;
        // The fake writer records how many lines it was given and returns 1, which the command
        // takes as a whole PDF.
        f.session.SetPdfWriter([&](const QString&, const std::vector<std::string>& pdfLines, const QString&) {
            written = int(pdfLines.size());
            return 1;
        });
        const zapis::testing::FakeShellOpener& shell = f.services.shell;
        SetDocumentTitle(QStringLiteral("x_vtx"), f.doc);
        const QString path = ArchiveDir() + QLatin1Char('/') + chosen;
        dialogs_->paths.push_back(path);
        f.exercise.Archive().OnSaveArchive();
        QCOMPARE(written, pdf ? lines : 0);
        QCOMPARE(shell.opened, pdf ? QStringList{path} : QStringList{});
        // The fake writer creates no file, so the path exists only when the text branch wrote it.
        QCOMPARE(QFile::exists(path), !pdf);
        QCOMPARE(f.host.archiveRefills, 1);
    }

    // A title without "_vtx" (a result saved as text under another name, a
    // title cut at '#') takes the text dialog, but a PDF name still gets a PDF.
    void pdfNameWritesAPdfWhateverTheTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("evaluated title") << QStringLiteral("x_vtx") << QStringLiteral("v.pdf") << true;
        QTest::newRow("saved under another name")
            << QStringLiteral("vysledok") << QStringLiteral("v.pdf") << true;
        QTest::newRow("title cut at '#'") << QStringLiteral("c#x_vtx") << QStringLiteral("v.PDF") << true;
        QTest::newRow("Pdf is text") << QStringLiteral("vysledok") << QStringLiteral("v.Pdf") << false;
    }
    void pdfNameWritesAPdfWhateverTheTitle() {
        QFETCH(QString, title);
        QFETCH(QString, chosen);
        QFETCH(bool, pdf);
        auto& f = *fixture_;
        const QByteArray evaluated = EvaluateInSession(f.session, dir_->path());
        QString written;
        f.session.SetPdfWriter([&](const QString& path, const std::vector<std::string>&, const QString&) {
            written = path;
            return 1;
        });
        const zapis::testing::FakeShellOpener& shell = f.services.shell;
        SetDocumentTitle(title, f.doc);
        const QString path = ArchiveDir() + QLatin1Char('/') + chosen;
        dialogs_->paths.push_back(path);
        f.exercise.Archive().OnSaveArchive();
        // The PDF writer gets the chosen path whatever the document title is.
        QCOMPARE(written, pdf ? path : QString());
        QCOMPARE(shell.opened, pdf ? QStringList{path} : QStringList{});
        QCOMPARE(ReadAll(path), pdf ? QByteArray("<missing>") : evaluated);
        // Neither a text save nor a PDF save that the writer reports as whole shows a message.
        QVERIFY(f.messages.shown.empty());
    }

    void failedPdfIsReportedAndNothingOpened_data() {
        QTest::addColumn<int>("result");
        // Each row's value is returned by the writer and must count as a failure: a report is
        // shown and nothing is opened.
        QTest::newRow("not_saved") << -3;
        QTest::newRow("no_lines") << 0;
        QTest::newRow("no_fixed_pitch_font") << -2;
    }
    void failedPdfIsReportedAndNothingOpened() {
        QFETCH(int, result);
        auto& f = *fixture_;
        f.session.SetPdfWriter(
            [&](const QString&, const std::vector<std::string>&, const QString&) { return result; });
        const zapis::testing::FakeShellOpener& shell = f.services.shell;
        SetDocumentTitle(QStringLiteral("x_vtx"), f.doc);
        dialogs_->paths.push_back(ArchiveDir() + QStringLiteral("/v.pdf"));
        f.exercise.Archive().OnSaveArchive();
        QVERIFY(shell.opened.isEmpty());
        // Exactly one message is shown, with this text and the error title.
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Súbor nie je možné uložiť")});
        QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
    }

  private:
    // The archive folder is the "archive" subfolder of this test's temporary folder.
    QString ArchiveDir() const { return dir_->filePath(QStringLiteral("archive")); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakeFileDialogs> dialogs_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

// The moc file included below supplies the code that Q_OBJECT needs, because the class is declared
// in this .cpp.
QTEST_MAIN(ArchiveCommandsTest)
#include "tst_archive_commands.moc"
