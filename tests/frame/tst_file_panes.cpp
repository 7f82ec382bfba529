// The explorer panes in the program's window: filled at creation, the texts
// pane loading an etalon, the archive pane opening an archived text or a PDF,
// the menu "Průzkumník" (154, 32806, 32844), the double click, "Typ súborov"
// and the refill after an archive save.

#include "support/program_frame.h"

#include "panes/file_view.h"
#include "panes/view_tree.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "settings/directory_settings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zapis;
using zapis::testing::ProgramFrame;

namespace {

// Written to disk byte for byte, CRLF ending included; the same bytes serve as the etalon, as its
// "_ok" answer file and as the file added in refreshShowsANewFile.
const std::string kEtalon = "Dnes je pekn\xFD de\xF2.\r\n";

// The program's window over a texts directory "Texty" and an archive
// directory "Archiv" in the test's folder; the archive pane's openers record
// what they are given.
class PanesFrame : public ProgramFrame<> {
  public:
    // The files are made and both directories set before Load, so the panes that Load creates
    // already point at "Texty" and "Archiv"; the first test compares Directory() with these paths.
    PanesFrame() {
        texts = files.filePath(QStringLiteral("Texty"));
        archive = files.filePath(QStringLiteral("Archiv"));
        etalon = Make(texts, QStringLiteral("Cvičenia 1.0/Diktat.txt"), kEtalon);
        archivedText = Make(archive, QStringLiteral("2024/Jana_Diktat_vtx.txt"), "Podpis: x");
        archivedPdf = Make(archive, QStringLiteral("Jana_Diktat_vtx.pdf"), "%PDF-1.4");
        services.SetDirectory(&Directories::text, texts);
        services.SetDirectory(&Directories::archive, archive);
        // When Load fails nothing below runs, and the tests can see it through loaded.
        if (Load()) {
            frame->resize(1000, 700);
            doc->OpenDocumentFile(QString());
            // The first opener gets archived texts and the second gets PDFs handed to the shell;
            // the tests read the two lists to see which one a double click or a menu entry
            // reached.
            frame->SetArchiveOpeners([this](const QString& path) { openedArchives << path; },
                                     [this](const QString& path) { shellOpened << path; });
        }
    }
    // The lists the openers append to are this class's members, so they would be destroyed before
    // the base's frame; resetting the frame here ends the openers, which capture this, while the
    // lists still exist.
    ~PanesFrame() { frame.reset(); }

    // Makes the parent folders and writes the bytes verbatim; the path is returned even if the
    // file could not be opened, so a failed write shows up later as a missing tree item.
    static QString Make(const QString& directory, const QString& relative, const std::string& bytes) {
        const QString path = directory + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
        return path;
    }

    // Both panes share the CFileView type and differ by Mode(), fvmTexts or fvmArchive.
    CFileView& Texts() const { return *dynamic_cast<CFileView*>(frame->TextsPaneContents()); }
    CFileView& Archive() const { return *dynamic_cast<CFileView*>(frame->ArchivePaneContents()); }

    // The Etalon category is where the texts pane shows; a QVERIFY failing here returns from this
    // helper only, and the test goes on with the failure recorded.
    void ShowTextsPane() {
        frame->show();
        frame->ActivateCategory(rcEtalon);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QVERIFY(Texts().isVisible());
    }
    // The archive pane comes up through the Result category together with the ShowArchiveDir
    // command.
    void ShowArchivePane() {
        frame->show();
        frame->ActivateCategory(rcResult);
        frame->Commands().Execute(cmd::ShowArchiveDir);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QVERIFY(Archive().isVisible());
    }

    // Finds the "Typ súborov" combo by its shape, two entries with "TXT" first; index is aftTxt or
    // aftPdf. activated is emitted by hand because setCurrentIndex on its own emits only
    // currentIndexChanged, not the signal for a user's choice.
    void SelectFileType(int index) const {
        for (QComboBox* combo : frame->findChildren<QComboBox*>()) {
            if (combo->count() == 2 && combo->itemText(0) == QLatin1String("TXT")) {
                combo->setCurrentIndex(index);
                Q_EMIT combo->activated(index); // as the user's choice
            }
        }
    }

    QString texts, archive, etalon, archivedText, archivedPdf;
    QStringList openedArchives, shellOpened;
};

// Writes `bytes` to the file named by the native name `name`.
bool MakeNative(const QByteArray& name, const std::string& bytes) {
    // The name goes to open() as raw bytes, so a name that QString could not carry through
    // unchanged is created exactly as given; O_EXCL makes an existing file a failure.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // A short write also counts as failure, and the descriptor is closed either way.
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

// Looks only at direct children and returns the first whose label matches; a null parent gives
// nullptr. Used where a path cannot be given to FindItem.
QTreeWidgetItem* ChildWithText(QTreeWidgetItem* parent, const QString& text) {
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == text) {
            return parent->child(i);
        }
    }
    return nullptr;
}

// Scrolls first, so the centre returned lies inside the viewport the events are sent to.
QPoint Centre(CViewTree& tree, QTreeWidgetItem* item) {
    tree.scrollToItem(item);
    return tree.visualItemRect(item).center();
}

// As the desktop sends a double click: the first press and release, then
// the second press as a double click.
void DoubleClick(CViewTree& tree, QTreeWidgetItem* item) {
    const QPoint at = Centre(tree, item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
}

// Right-clicks the item and answers the menu that shows with the entry `text`;
// returns whether that entry was enabled.
bool ChooseFromMenu(CViewTree& tree, QTreeWidgetItem* item, const QString& text) {
    const QPoint at = Centre(tree, item);
    // sendEvent returns before the menu is looked for, so the pane's menu has to be up as a popup
    // by then for activePopupWidget to find it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree.viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A missing or foreign menu and a disabled entry both give false; only the warning tells them
    // apart.
    if (!menu || menu->title() != QStringLiteral("Průzkumník")) {
        qWarning("no menu");
        return false;
    }
    QAction* chosen = nullptr;
    // Texts are compared with their mnemonics, so "&Otvoriť" must be given with its ampersand;
    // among equal texts the last one wins.
    for (QAction* entry : menu->actions()) {
        if (entry->text() == text) {
            chosen = entry;
        }
    }
    const bool enabled = chosen && chosen->isEnabled();
    // The popup is hidden before the entry runs, so the next call cannot pick this menu up as the
    // active popup.
    menu->hide();
    if (enabled) {
        chosen->trigger();
    }
    return enabled;
}

} // namespace

class TestFilePanes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void panesAreFilledAtCreationAndBuiltWhenShown() {
        PanesFrame f;
        QVERIFY(f.loaded);
        QCOMPARE(f.Texts().Mode(), fvmTexts);
        QCOMPARE(f.Texts().Directory(), f.texts);
        QCOMPARE(f.Archive().Mode(), fvmArchive);
        QCOMPARE(f.Archive().Directory(), f.archive);
        QVERIFY(!f.Archive().ShowsPdf());
        QVERIFY(f.Texts().IsFillPending()); // hidden: nothing built yet

        f.ShowTextsPane();
        CViewTree& tree = *f.Texts().Tree();
        QCOMPARE(tree.RootItem()->text(0), QStringLiteral("Texty"));
        QTreeWidgetItem* folder = tree.FindItem(f.texts + QStringLiteral("/Cvičenia 1.0"));
        QVERIFY(folder);
        // The root carries the directory's last name; a folder keeps its ".0", while a file loses
        // ".txt", as "Nový.txt" shows as "Nový" in refreshShowsANewFile.
        QCOMPARE(folder->text(0), QStringLiteral("Cvičenia 1.0"));
        QVERIFY(tree.FindItem(f.etalon));
        QVERIFY(f.Archive().IsFillPending()); // the archive pane is still hidden
    }

    void doubleClickInTheTextsPaneLoadsTheEtalon() {
        PanesFrame f;
        f.ShowTextsPane();
        CViewTree& tree = *f.Texts().Tree();
        QTreeWidgetItem* folder = tree.FindItem(f.texts + QStringLiteral("/Cvičenia 1.0"));
        // The first double click only expands the folder; the second, on the file, loads it as the
        // etalon, titled by its name without the extension.
        DoubleClick(tree, folder);
        QVERIFY(folder->isExpanded());
        DoubleClick(tree, tree.FindItem(f.etalon));
        QCOMPARE(f.session.EtalonFiles().etalonPath, f.etalon);
        QVERIFY(f.session.IsEtalonLoaded());
        QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Diktat"));
        QVERIFY(f.messages.shown.empty());
    }

    // F6 and Shift+F6 take the keyboard round the editor and the panes
    // shown, so that a pane's tree is reached without the mouse.
    void nextPaneGoesRoundTheEditorAndThePanesShown() {
        PanesFrame f;
        QVERIFY(f.loaded);
        f.ShowTextsPane();
        f.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
        f.view->setFocus();
        QTRY_VERIFY(f.view->hasFocus());
        CommandRouter& commands = f.frame->Commands();
        // Here the round has two stops, the editor and the texts tree, so two NextPane steps come
        // back to the editor; QTRY waits for focus that moves through events.
        commands.Execute(cmd::NextPane);
        QTRY_VERIFY(f.Texts().Tree()->hasFocus());
        commands.Execute(cmd::NextPane);
        QTRY_VERIFY(f.view->hasFocus());
        commands.Execute(cmd::PrevPane);
        QTRY_VERIFY(f.Texts().Tree()->hasFocus());
        commands.Execute(cmd::PrevPane);
        QTRY_VERIFY(f.view->hasFocus());

        // In Výsledok the archive pane is the one shown.
        f.ShowArchivePane();
        f.view->setFocus();
        QTRY_VERIFY(f.view->hasFocus());
        commands.Execute(cmd::NextPane);
        QTRY_VERIFY(f.Archive().Tree()->hasFocus());
    }

    // An etalon copied from Windows, its name and its folder's in
    // Windows-1250 bytes, loads from the pane with its answer file.
    void etalonNamedInOtherBytesLoadsWithItsAnswer() {
        PanesFrame f;
        const QByteArray folder = QFile::encodeName(f.texts) + "/sub\xFF";
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(MakeNative(folder + "/Dikt\xE1t.txt", kEtalon));
        // The "_ok" file beside the etalon is where answerPath is expected to come from.
        QVERIFY(MakeNative(folder + "/Dikt\xE1t_ok.txt", kEtalon));
        f.ShowTextsPane();
        CViewTree& tree = *f.Texts().Tree();
        // These paths do not round-trip through QString, so the items are found by label, with
        // U+FFFD shown for the byte the name cannot carry.
        QTreeWidgetItem* sub = ChildWithText(tree.RootItem(), QStringLiteral("sub\uFFFD"));
        QVERIFY(sub);
        DoubleClick(tree, sub);
        QTreeWidgetItem* file = ChildWithText(sub, QStringLiteral("Dikt\uFFFDt"));
        QVERIFY(file);
        DoubleClick(tree, file);
        QVERIFY(f.messages.shown.empty());
        QVERIFY(f.session.IsEtalonLoaded());
        QVERIFY(!f.session.EtalonFiles().answerPath.isEmpty()); // a grammar exercise
        QCOMPARE(f.session.EtalonFiles().title, QStringLiteral("Dikt\uFFFDt"));
    }

    void menuOpensAndClosesTheEtalonAndCollapsesAFolder() {
        PanesFrame f;
        f.ShowTextsPane();
        CViewTree& tree = *f.Texts().Tree();
        QTreeWidgetItem* folder = tree.FindItem(f.texts + QStringLiteral("/Cvičenia 1.0"));
        // Expanded so that the file row has a place on screen to open the menu at.
        folder->setExpanded(true);
        QTreeWidgetItem* file = tree.FindItem(f.etalon);

        // Nothing to close yet.
        QVERIFY(!ChooseFromMenu(tree, file, QStringLiteral("Zavrieť")));

        QVERIFY(ChooseFromMenu(tree, file, QStringLiteral("&Otvoriť")));
        QCOMPARE(f.session.EtalonFiles().etalonPath, f.etalon);
        QVERIFY(f.session.IsEtalonLoaded());

        // On a folder "Zavrieť" collapses it and keeps the etalon.
        QVERIFY(ChooseFromMenu(tree, folder, QStringLiteral("Zavrieť")));
        QVERIFY(!folder->isExpanded());
        QVERIFY(f.session.IsEtalonLoaded());

        // On a file it closes the etalon.
        folder->setExpanded(true);
        QVERIFY(ChooseFromMenu(tree, file, QStringLiteral("Zavrieť")));
        QVERIFY(f.session.EtalonFiles().etalonPath.isEmpty());
        QVERIFY(!f.session.IsEtalonLoaded());
    }

    void refreshShowsANewFile() {
        PanesFrame f;
        f.ShowTextsPane();
        CViewTree& tree = *f.Texts().Tree();
        const QString added = PanesFrame::Make(f.texts, QStringLiteral("Nový.txt"), kEtalon);
        // A file made after the pane is built appears only after "Obnoviť" on the root.
        QVERIFY(!tree.FindItem(added));
        QVERIFY(ChooseFromMenu(tree, tree.RootItem(), QStringLiteral("Obnoviť")));
        QVERIFY(tree.FindItem(added));
        QCOMPARE(tree.FindItem(added)->text(0), QStringLiteral("Nový"));
    }

    // The menu's commands act on the pane whose menu was opened.
    void eachPaneAnswersItsOwnMenu() {
        PanesFrame f;
        f.ShowTextsPane();
        CViewTree& textsTree = *f.Texts().Tree();
        QVERIFY(ChooseFromMenu(textsTree, textsTree.RootItem(), QStringLiteral("Obnoviť")));
        f.ShowArchivePane();
        CViewTree& archiveTree = *f.Archive().Tree();
        QTreeWidgetItem* year = archiveTree.FindItem(f.archive + QStringLiteral("/2024"));
        year->setExpanded(true);
        QVERIFY(
            ChooseFromMenu(archiveTree, archiveTree.FindItem(f.archivedText), QStringLiteral("&Otvoriť")));
        QCOMPARE(f.openedArchives, QStringList{f.archivedText});
        // The archive's "&Otvoriť" reached only the archive opener, and the etalon path stays
        // empty.
        QVERIFY(f.session.EtalonFiles().etalonPath.isEmpty());
    }

    void archivePaneOpensAnArchivedTextAndHandsAPdfToTheShell() {
        PanesFrame f;
        f.ShowArchivePane();
        CViewTree& tree = *f.Archive().Tree();
        // While ShowsPdf is false, the PDF is not in the tree.
        QVERIFY(!tree.FindItem(f.archivedPdf));
        QTreeWidgetItem* year = tree.FindItem(f.archive + QStringLiteral("/2024"));
        DoubleClick(tree, year);
        QVERIFY(year->isExpanded());
        DoubleClick(tree, tree.FindItem(f.archivedText));
        QCOMPARE(f.openedArchives, QStringList{f.archivedText});
        QVERIFY(f.shellOpened.isEmpty());

        f.SelectFileType(aftPdf);
        QVERIFY(f.Archive().ShowsPdf());
        QVERIFY(!tree.FindItem(f.archivedText));
        QVERIFY(!tree.FindItem(f.archive + QStringLiteral("/2024"))); // no PDF below it
        DoubleClick(tree, tree.FindItem(f.archivedPdf));
        QCOMPARE(f.shellOpened, QStringList{f.archivedPdf});
        // The PDF went to the shell and not to the archived-text opener, whose count stays at 1.
        QCOMPARE(f.openedArchives.size(), 1);

        f.SelectFileType(aftTxt);
        QVERIFY(!f.Archive().ShowsPdf());
        QVERIFY(tree.FindItem(f.archivedText));
        QVERIFY(!tree.FindItem(f.archivedPdf));
    }

    void archiveSaveRefillsTheArchivePane() {
        testing::FakeFileDialogs dialogs; // outlives the frame's services
        PanesFrame f;
        f.services.Use(dialogs);
        f.ShowArchivePane();
        const QString saved = PanesFrame::Make(f.archive, QStringLiteral("Jana_Nove_vtx.txt"), "Podpis: y");
        QVERIFY(!f.Archive().Tree()->FindItem(saved));
        dialogs.paths = {saved};
        // The fake dialog answers the save with the path of a file already written, and the pane
        // shows that file after OnSaveArchive with no refresh command.
        f.frame->Exercise()->Archive().OnSaveArchive();
        QVERIFY(f.Archive().Tree()->FindItem(saved));
    }

    // A texts-pane command never reaches the etalon through the archive pane.
    void closeInTheArchivePaneKeepsTheEtalon() {
        PanesFrame f;
        f.ShowTextsPane();
        CViewTree& texts = *f.Texts().Tree();
        texts.FindItem(f.texts + QStringLiteral("/Cvičenia 1.0"))->setExpanded(true);
        QVERIFY(ChooseFromMenu(texts, texts.FindItem(f.etalon), QStringLiteral("&Otvoriť")));
        QVERIFY(f.session.IsEtalonLoaded());

        f.ShowArchivePane();
        CViewTree& archive = *f.Archive().Tree();
        archive.FindItem(f.archive + QStringLiteral("/2024"))->setExpanded(true);
        // Whether "Zavrieť" is enabled here or not, the etalon must stay loaded, so the result is
        // not checked.
        ChooseFromMenu(archive, archive.FindItem(f.archivedText), QStringLiteral("Zavrieť"));
        QVERIFY(f.session.IsEtalonLoaded());
    }
};

QTEST_MAIN(TestFilePanes)
#include "tst_file_panes.moc"
