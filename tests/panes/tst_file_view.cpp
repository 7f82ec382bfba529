// The explorer pane on its own: the tree it shows, the root's name, opening
// by the real path, the double click, the right click, "Zavrieť" and
// "Obnoviť", and a fill kept until a hidden pane shows.

#include "panes/file_view.h"
#include "panes/view_tree.h"
#include "platform/regular_file.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zapis;

namespace {

// Records what the pane asks its frame to do.
struct ActionLog {
    // Paths passed to each open callback, in the order of the calls, so a test can check which
    // callback ran and with what path.
    QStringList etalons, archives, shell;
    int closes = 0;
    QString setting; // the directory setting "Obnoviť" reads

    // The callbacks capture this, so the log must outlive the pane holding them; ShownPane
    // declares log before view, so view is destroyed first.
    FilePaneActions Actions() {
        FilePaneActions actions;
        actions.openEtalon = [this](const QString& path) { etalons << path; };
        actions.openArchive = [this](const QString& path) { archives << path; };
        actions.openWithShell = [this](const QString& path) { shell << path; };
        actions.closeEtalon = [this] { ++closes; };
        // The mode is ignored: every pane gets the same setting, which tests change before calling
        // OnRefresh.
        actions.directorySetting = [this](FileViewMode) { return setting; };
        return actions;
    }
};

// A texts directory "Texty" in a temporary folder with a file in a folder
// whose name has a dot, an upper-case file and a plain one.
struct Folder {
    // Declared before root, which is built from it, so the temporary directory exists when the
    // path is made; the folder and its files go when the object does.
    QTemporaryDir temporary;
    QString root = temporary.filePath(QStringLiteral("Texty"));

    // A texts pane over this folder lists v1.2 and a.txt; b.pdf appears only when PDF files are
    // shown.
    Folder() {
        Make(QStringLiteral("v1.2/Diktat.TXT"));
        Make(QStringLiteral("a.txt"));
        Make(QStringLiteral("b.pdf"));
    }
    // Creates missing parent folders first; an open that fails is not reported and leaves the file
    // absent. Returns the full path for lookups in the tree.
    QString Make(const QString& relative) const {
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("text");
        }
        return path;
    }
    // Builds the same path as Make but creates nothing.
    QString Path(const QString& relative) const { return root + QLatin1Char('/') + relative; }
};

struct ShownPane {
    ActionLog log;
    CFileView view;
    bool exposed = false;

    explicit ShownPane(const Folder& folder, FileViewMode mode = fvmTexts, bool pdf = false) {
        view.SetActions(log.Actions());
        view.SetShowPdf(pdf);
        view.resize(300, 400);
        view.show();
        // Recorded rather than checked, so the tests that send mouse or key events can require it
        // while the others proceed without it.
        exposed = QTest::qWaitForWindowExposed(&view);
        // The pane is already shown, so FillTree builds the tree at once instead of leaving the
        // fill pending, as hiddenPaneBuildsItsTreeWhenShown shows.
        view.FillTree(mode, folder.root);
        // The setting matches the filled directory, so OnRefresh without a change rebuilds the
        // same tree.
        log.setting = folder.root;
    }
    CViewTree& Tree() { return *view.Tree(); }
    // Null when the tree has no item for path, which tests use to check that a file is not listed.
    QTreeWidgetItem* Item(const QString& path) { return Tree().FindItem(path); }
    void Select(const QString& path) { Tree().setCurrentItem(Item(path)); }
    QPoint Centre(QTreeWidgetItem* item) { return Tree().visualItemRect(item).center(); }
};

// Column-0 texts of the direct children in tree order; file items show names without their
// extension, as 'a' for a.txt.
QStringList Texts(const QTreeWidgetItem* parent) {
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i) {
        texts << parent->child(i)->text(0);
    }
    return texts;
}

// As the desktop sends a double click: the first press and release, then
// the second press as a double click.
void DoubleClick(CViewTree& tree, const QPoint& at) {
    // Press and release, then the double-click press, then release: the order in which a real
    // double click arrives, so the tree's handling of the second press is tried as in use.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
}

// Sends a mouse context-menu event straight to the viewport, with both the local point and its
// global position.
void RightClick(CViewTree& tree, const QPoint& at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree.viewport(), &event);
}

} // namespace

class TestFileView : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The texts pane lists the folder before the file and leaves out b.pdf; only the root is
    // expanded.
    void fillShowsABoldRootWithOnlyItExpanded() {
        const Folder folder;
        ShownPane pane(folder);
        QTreeWidgetItem* root = pane.Tree().RootItem();
        QVERIFY(root);
        QCOMPARE(pane.Tree().topLevelItemCount(), 1);
        QCOMPARE(root->text(0), QStringLiteral("Texty"));
        QVERIFY(root->font(0).bold());
        QVERIFY(root->isExpanded());
        QCOMPARE(Texts(root), (QStringList{QStringLiteral("v1.2"), QStringLiteral("a")}));
        QVERIFY(!root->child(0)->isExpanded());
        QCOMPARE(Texts(root->child(0)), QStringList{QStringLiteral("Diktat")});
        QVERIFY(!root->icon(0).isNull());
        QVERIFY(!root->child(1)->icon(0).isNull());
        QCOMPARE(pane.view.Mode(), fvmTexts);
        QCOMPARE(pane.view.Directory(), folder.root);
    }

    void rootName_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        // With no directory the name is ".\\"; a file-system or drive root shows as "."; otherwise
        // the last path part, a trailing separator dropped and a dot kept.
        QTest::newRow("no directory") << QString() << QStringLiteral(".\\");
        QTest::newRow("file system root") << QStringLiteral("/") << QStringLiteral(".");
        QTest::newRow("drive root") << QStringLiteral("C:\\") << QStringLiteral(".");
        QTest::newRow("last part") << QStringLiteral("C:\\Program Files\\Quorvane\\Texty")
                                   << QStringLiteral("Texty");
        QTest::newRow("trailing slash") << QStringLiteral("/srv/Archiv/") << QStringLiteral("Archiv");
        QTest::newRow("dot kept") << QStringLiteral("/srv/texty.2024") << QStringLiteral("texty.2024");
    }

    void rootName() {
        QFETCH(QString, directory);
        QFETCH(QString, name);
        CViewTree tree(nullptr);
        tree.SetRootDir(directory);
        QCOMPARE(tree.GetRootName(), name);
    }

    // Each pane opens its files in its own way, always by the real path.
    void openUsesTheRealPath_data() {
        // The texts pane hands its file to openEtalon, the archive pane to openArchive, and with
        // PDF files shown to openWithShell.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("file");
        QTest::newRow("texts pane: etalon") << int(fvmTexts) << false << QStringLiteral("v1.2/Diktat.TXT");
        QTest::newRow("archive pane: archived text") << int(fvmArchive) << false << QStringLiteral("a.txt");
        QTest::newRow("archive pane: PDF to the shell") << int(fvmArchive) << true << QStringLiteral("b.pdf");
    }

    void openUsesTheRealPath() {
        QFETCH(int, mode);
        QFETCH(bool, pdf);
        QFETCH(QString, file);
        const Folder folder;
        ShownPane pane(folder, FileViewMode(mode), pdf);
        pane.Select(folder.Path(file));
        pane.view.OnFileOpen();
        const QStringList expected{folder.Path(file)};
        // Exactly one callback receives the path; the others record nothing.
        QCOMPARE(pane.log.etalons, mode == fvmTexts ? expected : QStringList());
        QCOMPARE(pane.log.archives, mode == fvmArchive && !pdf ? expected : QStringList());
        QCOMPARE(pane.log.shell, pdf ? expected : QStringList());
    }

    // A name that is not UTF-8 (a copy from Windows) is shown with U+FFFD
    // and opened by its own bytes, also below a folder named so.
    void openNameThatIsNotUtf8_data() { openUsesTheRealPath_data(); }

    // Reuses the rows of openUsesTheRealPath but creates its own file, so the file column is not
    // read.
    void openNameThatIsNotUtf8() {
        QFETCH(int, mode);
        QFETCH(bool, pdf);
        const Folder folder;
        const QByteArray root = QFile::encodeName(folder.root);
        // System calls create the folder and file from these bytes exactly, 0xFF and 0xE1
        // included.
        QVERIFY(::mkdir(root + "/sub\xFF", 0700) == 0);
        const QByteArray file = root + "/sub\xFF/Dikt\xE1t" + (pdf ? ".pdf" : ".txt");
        // O_EXCL fails when the file already exists, so the file read back below is the one
        // written here.
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "bytes", 5), 5);
        ::close(fd);

        ShownPane pane(folder, FileViewMode(mode), pdf);
        // Folders come first and "sub" sorts before "v1.2", so the new folder is the first child
        // in every mode.
        QTreeWidgetItem* sub = pane.Tree().RootItem()->child(0);
        QVERIFY(sub);
        // Each undecodable byte shows as one U+FFFD in the item's text.
        QCOMPARE(sub->text(0), QStringLiteral("sub\uFFFD"));
        QCOMPARE(Texts(sub), QStringList{QStringLiteral("Dikt\uFFFDt")});
        pane.Tree().setCurrentItem(sub->child(0));
        pane.view.OnFileOpen();

        const QStringList opened = pane.log.etalons + pane.log.archives + pane.log.shell;
        QCOMPARE(opened.size(), 1);
        QFile read;
        // Reading the content back proves the path handed out reaches the real file, not a name
        // rebuilt from the displayed text.
        QVERIFY(OpenRegularFile(read, opened.front()));
        QCOMPARE(read.readAll(), QByteArray("bytes"));
    }

    // On a folder OnFileOpen expands it and calls no callback.
    void openOnAFolderExpandsItAndOpensNothing() {
        const Folder folder;
        ShownPane pane(folder);
        QTreeWidgetItem* sub = pane.Item(folder.Path(QStringLiteral("v1.2")));
        pane.Tree().setCurrentItem(sub);
        pane.view.OnFileOpen();
        QVERIFY(sub->isExpanded());
        QVERIFY(pane.log.etalons.isEmpty());
    }

    // With no current item, and then with the root of an empty directory current, no callback
    // runs.
    void openWithNothingSelectedOpensNothing() {
        const Folder folder;
        ShownPane pane(folder);
        pane.view.OnFileOpen();
        QVERIFY(pane.log.etalons.isEmpty());

        // An empty directory: the root alone, selected.
        QTemporaryDir empty;
        pane.view.FillTree(fvmTexts, empty.path());
        pane.Tree().setCurrentItem(pane.Tree().RootItem());
        pane.view.OnFileOpen();
        QVERIFY(pane.log.etalons.isEmpty());
    }

    // A PDF that is gone, or is no plain file any more, is not handed to the
    // shell; the tree shows what is there now.
    void pdfNoLongerAPlainFileIsNotHandedToTheShell() {
        // The selected PDF is replaced by a FIFO at the same path after the tree was built;
        // opening must then hand nothing to the shell and drop the item, so the tree shows what is
        // on disk.
        const Folder folder;
        ShownPane pane(folder, fvmArchive, true);
        const QString pdf = folder.Path(QStringLiteral("b.pdf"));
        pane.Select(pdf);
        QVERIFY(QFile::remove(pdf));
        QCOMPARE(mkfifo(QFile::encodeName(pdf).constData(), 0600), 0);
        pane.view.OnFileOpen();
        QVERIFY(pane.log.shell.isEmpty());
        QVERIFY(!pane.Item(pdf));
    }

    // Needs the pane exposed, since the clicks land at the item's on-screen centre.
    void doubleClickOpensAFile() {
        const Folder folder;
        ShownPane pane(folder);
        QVERIFY(pane.exposed);
        QTreeWidgetItem* file = pane.Item(folder.Path(QStringLiteral("a.txt")));
        DoubleClick(pane.Tree(), pane.Centre(file));
        QCOMPARE(pane.log.etalons, QStringList{folder.Path(QStringLiteral("a.txt"))});
    }

    // Enter opens the file the arrows reached, in each pane, as a double
    // click does; on a folder it expands it and opens nothing.
    void enterOpensTheFileReachedByTheArrows_data() { openUsesTheRealPath_data(); }

    void enterOpensTheFileReachedByTheArrows() {
        QFETCH(int, mode);
        QFETCH(bool, pdf);
        QFETCH(QString, file);
        const Folder folder;
        ShownPane pane(folder, FileViewMode(mode), pdf);
        QVERIFY(pane.exposed);
        pane.Tree().setFocus();
        QTreeWidgetItem* target = pane.Item(folder.Path(file));
        // Only an item below a collapsed folder needs its parent opened to be reachable by the
        // arrow keys; the root is already expanded.
        if (target->parent() != pane.Tree().RootItem()) {
            target->parent()->setExpanded(true);
        }
        QTest::keyClick(&pane.Tree(), Qt::Key_Home);
        // Home and then at most ten Down presses walk the few visible items; the cap stops the
        // loop if the target is never reached.
        for (int step = 0; step < 10 && pane.Tree().currentItem() != target; ++step) {
            QTest::keyClick(&pane.Tree(), Qt::Key_Down);
        }
        QCOMPARE(pane.Tree().currentItem(), target);
        QTest::keyClick(&pane.Tree(), Qt::Key_Return);
        const QStringList expected{folder.Path(file)};
        QCOMPARE(pane.log.etalons, mode == fvmTexts ? expected : QStringList());
        QCOMPARE(pane.log.archives, mode == fvmArchive && !pdf ? expected : QStringList());
        QCOMPARE(pane.log.shell, pdf ? expected : QStringList());
    }

    void enterOnAFolderExpandsIt() {
        const Folder folder;
        ShownPane pane(folder);
        QTreeWidgetItem* sub = pane.Item(folder.Path(QStringLiteral("v1.2")));
        // NoUpdate makes the folder current without selecting it, so Enter acts on the current
        // item, not on a selection.
        pane.Tree().setCurrentItem(sub, 0, QItemSelectionModel::NoUpdate); // marked, not selected
        // Keypad Enter expands the folder; the main Return key after it must not collapse it
        // again.
        QTest::keyClick(&pane.Tree(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(sub->isExpanded());
        QTest::keyClick(&pane.Tree(), Qt::Key_Return);
        QVERIFY(sub->isExpanded()); // never collapsed by it
        QVERIFY(pane.log.etalons.isEmpty());
    }

    void doubleClickExpandsAFolderButNeverCollapsesIt() {
        const Folder folder;
        ShownPane pane(folder);
        QVERIFY(pane.exposed);
        QTreeWidgetItem* sub = pane.Item(folder.Path(QStringLiteral("v1.2")));
        DoubleClick(pane.Tree(), pane.Centre(sub));
        QVERIFY(sub->isExpanded());
        DoubleClick(pane.Tree(), pane.Centre(sub));
        QVERIFY(sub->isExpanded());
        QVERIFY(pane.log.etalons.isEmpty());
    }

    // A right click moves the selection to the item under the pointer before the menu shows; on
    // empty space below the items the earlier selection stays.
    void rightClickSelectsTheItemHitAndShowsTheMenu() {
        const Folder folder;
        ShownPane pane(folder);
        QMenu menu;
        menu.addAction(QStringLiteral("&Otvoriť"));
        pane.view.SetContextMenu(&menu);
        pane.Select(folder.Path(QStringLiteral("v1.2")));

        QTreeWidgetItem* file = pane.Item(folder.Path(QStringLiteral("a.txt")));
        RightClick(pane.Tree(), pane.Centre(file));
        QCOMPARE(pane.Tree().SelectedItem(), file);
        QVERIFY(menu.isVisible());
        menu.hide();

        // Empty space below the items keeps the selection.
        RightClick(pane.Tree(), QPoint(5, pane.Tree().viewport()->height() - 3));
        QCOMPARE(pane.Tree().SelectedItem(), file);
        QVERIFY(menu.isVisible());
        menu.hide();
    }

    void closeCollapsesAFolderElseClosesTheEtalon_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<int>("closes");
        // In both panes a selected folder is collapsed and nothing else happens; otherwise the
        // texts pane calls closeEtalon, even with nothing selected, while the archive pane does
        // nothing.
        QTest::newRow("texts pane, folder") << int(fvmTexts) << QStringLiteral("v1.2") << true << 0;
        QTest::newRow("texts pane, file") << int(fvmTexts) << QStringLiteral("a.txt") << false << 1;
        QTest::newRow("texts pane, nothing") << int(fvmTexts) << QString() << false << 1;
        QTest::newRow("archive pane, folder") << int(fvmArchive) << QStringLiteral("v1.2") << true << 0;
        QTest::newRow("archive pane, file") << int(fvmArchive) << QStringLiteral("a.txt") << false << 0;
    }

    void closeCollapsesAFolderElseClosesTheEtalon() {
        QFETCH(int, mode);
        QFETCH(QString, selected);
        QFETCH(bool, collapsed);
        QFETCH(int, closes);
        const Folder folder;
        ShownPane pane(folder, FileViewMode(mode));
        QTreeWidgetItem* sub = pane.Item(folder.Path(QStringLiteral("v1.2")));
        // Expanded first so that a collapse by OnFileClose can be seen.
        sub->setExpanded(true);
        if (!selected.isEmpty()) {
            pane.Select(folder.Path(selected));
        }
        pane.view.OnFileClose();
        QCOMPARE(!sub->isExpanded(), collapsed);
        QCOMPARE(pane.log.closes, closes);
    }

    // "Obnoviť" shows the directory setting as it is now, with new files.
    void refreshReadsTheDirectorySetting() {
        const Folder folder;
        ShownPane pane(folder);
        const Folder other;
        const QString added = other.Make(QStringLiteral("new/Nove.txt"));
        // Only the setting changes, with no call to FillTree, so the new tree shows that OnRefresh
        // reads the setting anew and replaces the old tree.
        pane.log.setting = other.root;
        pane.view.OnRefresh();
        QCOMPARE(pane.view.Directory(), other.root);
        QVERIFY(pane.Item(added));
        QVERIFY(!pane.Item(folder.Path(QStringLiteral("a.txt"))));
        QVERIFY(pane.Tree().RootItem()->isExpanded());
        // A new fill expands the root only, also over folders that did not exist before.
        QVERIFY(!pane.Item(other.Path(QStringLiteral("new")))->isExpanded());
    }

    // The file type switch: the archive lists PDF files, then text files again.
    void showPdfSwitchesTheFilesListed() {
        const Folder folder;
        ShownPane pane(folder, fvmArchive);
        pane.view.SetShowPdf(true);
        // Without arguments FillTree refills the current mode and directory under the current PDF
        // switch.
        pane.view.FillTree();
        QCOMPARE(Texts(pane.Tree().RootItem()), QStringList{QStringLiteral("b")});
        pane.view.SetShowPdf(false);
        pane.view.FillTree();
        QCOMPARE(Texts(pane.Tree().RootItem()), (QStringList{QStringLiteral("v1.2"), QStringLiteral("a")}));
    }

    void hiddenPaneBuildsItsTreeWhenShown() {
        const Folder folder;
        CFileView view;
        view.FillTree(fvmArchive, folder.root);
        // A hidden view records the mode and directory but builds nothing; showing it carries out
        // the pending fill.
        QVERIFY(view.IsFillPending());
        QCOMPARE(view.Tree()->topLevelItemCount(), 0);
        QCOMPARE(view.Mode(), fvmArchive);
        view.show();
        QVERIFY(!view.IsFillPending());
        QVERIFY(view.Tree()->FindItem(folder.Path(QStringLiteral("a.txt"))));
    }

    void focusGoesToTheTree() {
        const Folder folder;
        ShownPane pane(folder);
        // Focus given to the view passes to the tree, so keys such as Enter reach it.
        QCOMPARE(pane.view.focusProxy(), &pane.Tree());
    }
};

QTEST_MAIN(TestFileView)
#include "tst_file_view.moc"
