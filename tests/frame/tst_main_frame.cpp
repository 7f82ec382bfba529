// The main frame: its start state, the status bar, the looks, the panes and
// their toggles, closing, the archive file type, printing and help.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include "frame/help_window.h"
#include "frame/looks.h"
#include "frame/print_preview_pane.h"
#include "frame_test_support.h"
#include "panes/etalon_pane_wnd.h"
#include "panes/file_pane_contents.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon.h"
#include "support/etalon_files.h"
#include "support/frame_parts.h"

using namespace zapis;
using namespace zapis::testing;

namespace {

// A file pane that records what the frame asks of it: the PDF switch it was given and how many
// times FillTree ran.
class FakeFilePane final : public QWidget, public FilePaneContents {
  public:
    // The mode is fixed when the pane is made; it decides whether the frame treats the pane as the
    // archive pane or as the texts pane.
    explicit FakeFilePane(FileViewMode mode) : mode_(mode) {}
    FileViewMode Mode() const override { return mode_; }
    bool ShowsPdf() const override { return showPdf; }
    void SetShowPdf(bool on) override { showPdf = on; }
    void FillTree() override { ++fills; }

    bool showPdf = false;
    int fills = 0;

  private:
    FileViewMode mode_;
};

// Reads the stored look from the default QSettings; toInt() gives 0 when nothing is stored under
// the key.
int StoredLook() {
    return QSettings().value(QLatin1String(kApplicationLookKey)).toInt();
}

// Collects the look commands from LookStandard through LookSilver whose actions are checked; an
// empty list means no look command is checked.
QList<int> CheckedLooks(CMainFrame& frame) {
    QList<int> checked;
    for (int id = cmd::LookStandard; id <= cmd::LookSilver; ++id) {
        if (frame.Commands().Action(id)->isChecked()) {
            checked << id;
        }
    }
    return checked;
}

// QComboBox emits activated() only for user interaction, not for setCurrentIndex(), so the signal
// is emitted by hand to make this count as a user's choice.
void SelectFileType(CMainFrame& frame, int index) {
    FileTypeCombo(frame)->setCurrentIndex(index);
    Q_EMIT FileTypeCombo(frame)->activated(index); // as the user's choice
}

} // namespace

class TestMainFrame : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Clearing the settings before each test means no look or workspace state carries over from an
    // earlier test.
    void init() { settings_.Clear(); }

    // The RightToLeft command changes the application-wide direction, so it is reset here or it
    // would spill into the next test.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // Everything up to LoadFrame is checked on a frame that has not loaded its window yet; the
    // timed-writing flags after it are checked on the loaded frame.
    void startState() {
        testing::TestFrame frame;
        QVERIFY(!frame.Session().IsEtalonLoaded());
        QVERIFY(!frame.Session().IsArchiveShown());
        QCOMPARE(frame.ShownPanes().texts, true);
        QCOMPARE(frame.ShownPanes().etalon, true);
        QCOMPARE(frame.ShownPanes().archive, false);
        QCOMPARE(frame.FontSize(), 14);
        QVERIFY(frame.Session().TimedWriting().showProgress);
        QVERIFY(frame.Session().EtalonText().empty());
        QVERIFY(frame.Session().EtalonFiles().answerPath.isEmpty());
        QCOMPARE(frame.EditorFont().height, 20);
        QCOMPARE(frame.EditorFont().weight, 700);
        QCOMPARE(frame.EditorFont().charSet, 238);
        QCOMPARE(frame.EditorFont().outPrecision, 4);
        QCOMPARE(frame.EditorFont().clipPrecision, 0);
        QCOMPARE(frame.EditorFont().quality, 2);
        QCOMPARE(frame.EditorFont().pitchAndFamily, 0x31);
        QCOMPARE(frame.EditorFont().faceName, std::string("Courier New"));
        QCOMPARE(frame.EditorFont().width, 0);
        QCOMPARE(frame.EditorFont().italic, 0);
        QCOMPARE(frame.AppLook(), 215);
        // PlainEditor supplies the typing view; loading must succeed with it.
        QVERIFY(frame.LoadFrame(&testing::PlainEditor));
        QVERIFY(!frame.Session().TimedWriting().timedWriting);
        QVERIFY(!frame.Session().TimedWriting().timerRunning);
        QCOMPARE(frame.Session().TimedWriting().progressStep, 0);
    }

    void aFailedViewFailsTheWindow() {
        testing::TestFrame frame;
        // A view factory that returns an empty TypingViewParts makes LoadFrame report failure.
        QVERIFY(!frame.LoadFrame([](CMainFrame&, ExerciseSession&) { return TypingViewParts{}; }));
    }

    void statusBarCaptions() {
        const auto frame = testing::MakeFrame();
        QCOMPARE(StudentPane(*frame)->width(), 400);
        frame->SetStudentCaption(QStringLiteral("Jana Nováková"));
        frame->SetEtalonCaption(QStringLiteral("Cvičenie 3"));
        // Each caption gets a fixed prefix; an empty etalon name still leaves the prefix followed
        // by its space.
        QCOMPARE(frame->StudentCaption(), QStringLiteral("STUDENT: Jana Nováková"));
        QCOMPARE(frame->EtalonCaption(), QStringLiteral("ETALON: Cvičenie 3"));
        frame->SetEtalonCaption(QString());
        QCOMPARE(frame->EtalonCaption(), QStringLiteral("ETALON: "));
    }

    void statusBarCanBeHidden() {
        const auto frame = testing::MakeFrame();
        QAction* toggle = frame->Commands().Action(cmd::ViewStatusBar);
        QVERIFY(toggle->isChecked());
        // Executing the toggle both hides the bar and unchecks its action; a second run shows the
        // bar again.
        frame->Commands().Execute(cmd::ViewStatusBar);
        QVERIFY(frame->statusBar()->isHidden());
        QVERIFY(!toggle->isChecked());
        frame->Commands().Execute(cmd::ViewStatusBar);
        QVERIFY(!frame->statusBar()->isHidden());
    }

    // ---- looks ---------------------------------------------------------

    void defaultLookWithoutAStoredOne() {
        const auto frame = testing::MakeFrame();
        QCOMPARE(frame->AppLook(), 215);
        // The default look is written to the settings as soon as the frame is created, not only
        // when the user picks one.
        QCOMPARE(StoredLook(), 215); // applied at creation, and so written
        QVERIFY(CheckedLooks(*frame).isEmpty());
        const Look blue = MakeLook(cmd::LookBlue, cmd::LookBlue);
        // The default look is drawn with the Blue look's palette and ribbon colours, under the
        // Fusion style.
        QCOMPARE(QApplication::palette().color(QPalette::Window), blue.palette.color(QPalette::Window));
        QCOMPARE(frame->RibbonBar()->Colors().barTop, blue.ribbon.barTop);
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    }

    void aChosenLookIsStoredAtOnce_data() {
        QTest::addColumn<int>("look");
        // Looks are given as raw command numbers, so the test also pins the numbers those commands
        // use.
        QTest::newRow("Štandard") << 32985;
        QTest::newRow("Modrá") << 32986;
        QTest::newRow("Čierna") << 32987;
        QTest::newRow("Akvamarínová") << 32988;
        QTest::newRow("Strieborná") << 32989;
    }

    void aChosenLookIsStoredAtOnce() {
        QFETCH(int, look);
        const auto frame = testing::MakeFrame();
        frame->Commands().Execute(look);
        QCOMPARE(frame->AppLook(), look);
        QCOMPARE(StoredLook(), look);
        QCOMPARE(CheckedLooks(*frame), QList<int>{look});
        // The expected colours come from MakeLook, using the same second argument as in the
        // default-look test.
        const Look expected = MakeLook(look, cmd::LookBlue);
        QCOMPARE(QApplication::palette().color(QPalette::Window), expected.palette.color(QPalette::Window));
        QCOMPARE(frame->RibbonBar()->Colors().pageTop, expected.ribbon.pageTop);
    }

    void theStoredLookIsReadAtTheNextStart() {
        {
            const auto frame = testing::MakeFrame();
            frame->Commands().Execute(cmd::LookAqua);
        }
        testing::TestFrame next;
        // The stored look is already read before LoadFrame runs, and LoadFrame keeps it.
        QCOMPARE(next.AppLook(), static_cast<int>(cmd::LookAqua));
        QVERIFY(next.LoadFrame(&testing::PlainEditor));
        QCOMPARE(next.AppLook(), static_cast<int>(cmd::LookAqua));
        QCOMPARE(CheckedLooks(next), QList<int>{cmd::LookAqua});
        QCOMPARE(next.RibbonBar()->Colors().barTop, MakeLook(cmd::LookAqua, cmd::LookBlue).ribbon.barTop);
    }

    void standardThenBlue() {
        const auto frame = testing::MakeFrame();
        frame->Commands().Execute(cmd::LookStandard);
        QCOMPARE(StoredLook(), static_cast<int>(cmd::LookStandard));
        frame->Commands().Execute(cmd::LookBlue);
        QCOMPARE(StoredLook(), static_cast<int>(cmd::LookBlue));
        QCOMPARE(frame->RibbonBar()->Colors().barTop, MakeLook(cmd::LookBlue, cmd::LookBlue).ribbon.barTop);
    }

    // After Black is chosen, applying kDefaultLook stores 215 and unchecks every look command, but
    // Black's ribbon colours stay in force.
    void otherLookIdsKeepTheColourStyleInForce() {
        const auto frame = testing::MakeFrame();
        frame->Commands().Execute(cmd::LookBlack);
        frame->OnApplicationLook(cmd::kDefaultLook);
        QCOMPARE(frame->AppLook(), 215);
        QCOMPARE(StoredLook(), 215);
        QCOMPARE(frame->RibbonBar()->Colors().barTop, MakeLook(cmd::LookBlack, cmd::LookBlue).ribbon.barTop);
        QVERIFY(CheckedLooks(*frame).isEmpty());
    }

    void rightToLeftOnAndOff() {
        const auto frame = testing::MakeFrame();
        QAction* toggle = frame->Commands().Action(cmd::RightToLeft);
        QVERIFY(!toggle->isChecked());
        // The command switches the whole application's direction; the frame and the texts pane
        // follow it.
        frame->Commands().Execute(cmd::RightToLeft);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(toggle->isChecked());
        QCOMPARE(frame->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(TextsPane(*frame)->layoutDirection(), Qt::RightToLeft);
        // The time box and the etalon's lines keep their left-to-right order.
        QCOMPARE(TimeCombo(*frame)->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(frame->EtalonPaneWnd()->List()->layoutDirection(), Qt::LeftToRight);
        frame->Commands().Execute(cmd::RightToLeft);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(!toggle->isChecked());
        QCOMPARE(frame->layoutDirection(), Qt::LeftToRight);
    }

    // The time box reads "2 min" in the right-to-left layout as in the
    // left-to-right one, and its list keeps the left-to-right direction.
    void timeBoxReadsLeftToRightInTheRightToLeftLayout() {
        const auto frame = testing::MakeFrame();
        QComboBox* combo = TimeCombo(*frame);
        // The box is grabbed before and during right-to-left; the two images must be identical.
        const QImage box = combo->grab().toImage();
        frame->Commands().Execute(cmd::RightToLeft);
        QApplication::processEvents();
        const QImage rtlBox = combo->grab().toImage();
        // The list's direction is read while right-to-left is still on, before the second Execute
        // switches it back.
        const Qt::LayoutDirection list = combo->view()->layoutDirection();
        frame->Commands().Execute(cmd::RightToLeft);
        QCOMPARE(list, Qt::LeftToRight);
        QCOMPARE(rtlBox, box);
    }

    // ---- panes ---------------------------------------------------------

    void panesExistDockedAndHidden() {
        const auto frame = testing::MakeFrame();
        // For each pane: its object name (the same number as its toggle command in the table
        // below), its title, its dock area, and that it starts hidden.
        struct Expected {
            QDockWidget* pane;
            const char* id;
            const char* title;
            Qt::DockWidgetArea area;
        };
        const Expected panes[] = {
            {EtalonPane(*frame), "32787", "Etalón", Qt::TopDockWidgetArea},
            {TextsPane(*frame), "32781", "Vzorové texty", Qt::LeftDockWidgetArea},
            {ArchivePane(*frame), "32791", "Archivované texty", Qt::RightDockWidgetArea},
        };
        for (const Expected& expected : panes) {
            QVERIFY(expected.pane);
            QCOMPARE(expected.pane->objectName(), QString::fromLatin1(expected.id));
            QCOMPARE(expected.pane->windowTitle(), QString::fromUtf8(expected.title));
            QCOMPARE(frame->dockWidgetArea(expected.pane), expected.area);
            QVERIFY(expected.pane->isHidden());
        }
    }

    void paneTogglesActOnlyInTheirCategory_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("category"); // 0 Etalón, 1 Editor, 2 Výsledok
        QTest::addColumn<bool>("acts");
        const struct {
            int command;
            int own;
            const char* name;
        } toggles[] = {{32781, 0, "texts pane"}, {32787, 1, "etalon pane"}, {32791, 2, "archive pane"}};
        const char* categories[] = {"Etalón", "Editor", "Výsledok"};
        for (const auto& toggle : toggles) {
            for (int category = 0; category < 3; ++category) {
                QTest::addRow("%s in %s", toggle.name, categories[category])
                    << toggle.command << category << (category == toggle.own);
            }
        }
    }

    void paneTogglesActOnlyInTheirCategory() {
        QFETCH(int, command);
        QFETCH(int, category);
        QFETCH(bool, acts);
        const auto frame = testing::MakeFrame();
        QTemporaryDir folder;
        // An etalon is loaded so that the etalon toggle could really show its pane, and a refusal
        // to act is not explained by a missing etalon.
        QVERIFY(testing::LoadEtalonBytes(frame->Session(), folder.path(), "Vzor"));
        frame->ActivateCategory(RibbonCategory(category));
        const bool textsFlag = frame->ShownPanes().texts;
        const bool etalonFlag = frame->ShownPanes().etalon;
        // The archive pane is judged by its visibility, since its toggle does not change the
        // archive flag.
        const bool archiveShown = !ArchivePane(*frame)->isHidden();
        frame->Commands().Execute(command);
        // Any change in the two flags or in the archive pane's visibility counts as the toggle
        // having acted.
        const bool changed = textsFlag != static_cast<bool>(frame->ShownPanes().texts) ||
                             etalonFlag != static_cast<bool>(frame->ShownPanes().etalon) ||
                             archiveShown != !ArchivePane(*frame)->isHidden();
        QCOMPARE(changed, acts);
    }

    void textsPaneToggle() {
        const auto frame = testing::MakeFrame();
        frame->ActivateCategory(rcEtalon);
        QAction* toggle = frame->Commands().Action(cmd::ShowEtalonDir);
        QVERIFY(toggle->isChecked());
        frame->Commands().Execute(cmd::ShowEtalonDir);
        QCOMPARE(frame->ShownPanes().texts, false);
        QVERIFY(TextsPane(*frame)->isHidden());
        QVERIFY(!toggle->isChecked());
        frame->Commands().Execute(cmd::ShowEtalonDir);
        QCOMPARE(frame->ShownPanes().texts, true);
        QVERIFY(!TextsPane(*frame)->isHidden());
        QVERIFY(toggle->isChecked());
    }

    void etalonPaneToggleWithoutAnEtalonOnlyFlips() {
        const auto frame = testing::MakeFrame();
        // Without an etalon, the command only flips the flag: the pane stays hidden, and after two
        // runs the action is checked again.
        frame->Commands().Execute(cmd::ShowEtalonText);
        QCOMPARE(frame->ShownPanes().etalon, false);
        frame->Commands().Execute(cmd::ShowEtalonText);
        QCOMPARE(frame->ShownPanes().etalon, true);
        QVERIFY(EtalonPane(*frame)->isHidden());
        QVERIFY(frame->Commands().Action(cmd::ShowEtalonText)->isChecked());
    }

    void etalonPaneToggleWithAnEtalonShowsIt() {
        const auto frame = testing::MakeFrame();
        QTemporaryDir folder;
        QVERIFY(testing::LoadEtalonBytes(frame->Session(), folder.path(), "Vzorovy text"));
        // The flag is switched off first, so the first Execute turns it on and shows the pane for
        // the loaded etalon.
        SetPaneSwitch(*frame, &PaneSwitches::etalon, false);
        frame->Commands().Execute(cmd::ShowEtalonText);
        QCOMPARE(frame->ShownPanes().etalon, true);
        QVERIFY(!EtalonPane(*frame)->isHidden());
        frame->Commands().Execute(cmd::ShowEtalonText);
        QVERIFY(EtalonPane(*frame)->isHidden());
    }

    void archivePaneToggleLeavesItsFlag() {
        const auto frame = testing::MakeFrame();
        frame->ActivateCategory(rcResult);
        QAction* toggle = frame->Commands().Action(cmd::ShowArchiveDir);
        QVERIFY(!toggle->isChecked());
        frame->Commands().Execute(cmd::ShowArchiveDir);
        QVERIFY(!ArchivePane(*frame)->isHidden());
        QVERIFY(toggle->isChecked());
        // The archive pane is shown and its action checked, yet the archive flag stays false both
        // times.
        QCOMPARE(frame->ShownPanes().archive, false);
        frame->Commands().Execute(cmd::ShowArchiveDir);
        QVERIFY(ArchivePane(*frame)->isHidden());
        QCOMPARE(frame->ShownPanes().archive, false);
    }

    // ---- closing -------------------------------------------------------

    void closingHidesThePanesBeforeTheirStateIsSaved() {
        const auto frame = testing::MakeFrame();
        frame->show();
        // All three panes are shown first, so hiding them on close is what this test sees.
        for (QDockWidget* pane : {TextsPane(*frame), EtalonPane(*frame), ArchivePane(*frame)}) {
            pane->show();
        }
        QVERIFY(frame->close());
        for (QDockWidget* pane : {TextsPane(*frame), EtalonPane(*frame), ArchivePane(*frame)}) {
            QVERIFY(pane->isHidden());
        }
        // The saved layout, put back on a window with the same panes, has them hidden.
        QMainWindow restored;
        QList<QDockWidget*> panes;
        // restoreState matches dock widgets by object name, so the new window gets docks with the
        // same three names; their area is irrelevant because restoring moves them.
        for (const char* id : {"32787", "32781", "32791"}) {
            auto* pane = new QDockWidget(&restored);
            pane->setObjectName(QString::fromLatin1(id));
            restored.addDockWidget(Qt::LeftDockWidgetArea, pane);
            panes << pane;
        }
        // Reads the layout the closing frame saved under Workspace/State; every pane in it must be
        // hidden.
        QVERIFY(restored.restoreState(QSettings().value(QStringLiteral("Workspace/State")).toByteArray()));
        for (QDockWidget* pane : panes) {
            QVERIFY2(pane->isHidden(), qPrintable(pane->objectName()));
        }
    }

    void theNextStartHasThePanesHidden() {
        {
            const auto frame = testing::MakeFrame();
            frame->show();
            TextsPane(*frame)->show();
            ArchivePane(*frame)->show();
            frame->close();
        }
        // The first frame was closed and destroyed in the scope above; the new frame starts from
        // what that close saved.
        const auto next = testing::MakeFrame();
        for (QDockWidget* pane : {TextsPane(*next), EtalonPane(*next), ArchivePane(*next)}) {
            QVERIFY(pane->isHidden());
        }
    }

    void closingDuringPrintPreviewEndsOnlyThePreview() {
        const auto frame = testing::MakeFrame();
        frame->show();
        TextsPane(*frame)->show();
        frame->Commands().Execute(cmd::FilePrintPreview);
        QVERIFY(frame->IsPrintPreviewShown());
        // Closing while the preview is up is refused: it ends the preview and hides the texts
        // pane, but the window stays.
        QVERIFY(!frame->close());
        QVERIFY(frame->isVisible());
        QVERIFY(!frame->IsPrintPreviewShown());
        QVERIFY(TextsPane(*frame)->isHidden());
    }

    void theCloseQueryCanKeepTheWindowOpen() {
        const auto frame = testing::MakeFrame();
        frame->show();
        ArchivePane(*frame)->show();
        int asked = 0;
        bool answer = false;
        bool panesHiddenWhenAsked = false;
        frame->SetCloseQuery([&] {
            ++asked;
            // Records whether the archive pane was already hidden when the query ran.
            panesHiddenWhenAsked = ArchivePane(*frame)->isHidden(); // the panes go first
            return answer;
        });
        // A false answer keeps the window open, and the query has been asked once.
        QVERIFY(!frame->close());
        QCOMPARE(asked, 1);
        QVERIFY(panesHiddenWhenAsked);
        QVERIFY(frame->isVisible());
        answer = true;
        // With the answer now true the same close goes through, and the query is asked a second
        // time.
        QVERIFY(frame->close());
        QCOMPARE(asked, 2);
    }

    // ---- print preview -------------------------------------------------

    void printPreviewTakesTheEditorsPlaceAndKeepsTheTypingView() {
        const auto frame = testing::MakeFrame();
        QPlainTextEdit* editor = frame->Editor();
        editor->setPlainText(QStringLiteral("Riadok na tlač"));
        // The central widget is a stack; the editor is its current page until the preview replaces
        // it.
        auto* central = qobject_cast<QStackedWidget*>(frame->centralWidget());
        QVERIFY(central);
        QCOMPARE(central->currentWidget(), static_cast<QWidget*>(editor));

        frame->Commands().Execute(cmd::FilePrintPreview);
        QVERIFY(frame->IsPrintPreviewShown());
        QVERIFY(central->currentWidget() != editor);
        QCOMPARE(frame->Editor(), editor); // the typing view stays reachable
        QVERIFY(frame->Commands().Action(cmd::FilePrintPreview)->isChecked());
        // While the preview is shown, New and Open are disabled.
        QVERIFY(!frame->Commands().Action(cmd::FileNew)->isEnabled());
        QVERIFY(!frame->Commands().Action(cmd::FileOpen)->isEnabled());

        frame->Commands().Execute(cmd::FilePrintPreview); // closes, once its turn comes
        QVERIFY(frame->IsPrintPreviewShown());
        // QTRY_VERIFY keeps running the event loop until the preview has gone, after which the
        // editor is the current page again.
        QTRY_VERIFY(!frame->IsPrintPreviewShown());
        QCOMPARE(central->currentWidget(), static_cast<QWidget*>(editor));
        QVERIFY(!frame->Commands().Action(cmd::FilePrintPreview)->isChecked());
    }

    void newAndOpenAreNotHeldBackOutsideThePreview() {
        const auto frame = testing::MakeFrame();
        // Binding a handler makes FileNew enabled, so its disabling can only come from the
        // preview; PreviewClose then enables it again.
        frame->Commands().Bind(cmd::FileNew, [] {});
        QVERIFY(frame->Commands().Action(cmd::FileNew)->isEnabled());
        frame->Commands().Execute(cmd::FilePrintPreview);
        QVERIFY(!frame->Commands().Action(cmd::FileNew)->isEnabled());
        frame->Commands().Execute(cmd::PreviewClose);
        QVERIFY(frame->Commands().Action(cmd::FileNew)->isEnabled());
    }

    // ---- archive file type ---------------------------------------------

    void fileTypeRefillsTheArchivePaneOnlyOnChange() {
        const auto frame = testing::MakeFrame();
        auto* archive = new FakeFilePane(fvmArchive);
        ArchivePane(*frame)->setWidget(archive);
        // Choosing PDF switches the pane to PDF and refills it once; picking the same type again
        // causes no refill, and switching to TXT clears the switch and refills a second time.
        SelectFileType(*frame, aftPdf);
        QVERIFY(archive->showPdf);
        QCOMPARE(archive->fills, 1);
        SelectFileType(*frame, aftPdf);
        QCOMPARE(archive->fills, 1);
        SelectFileType(*frame, aftTxt);
        QVERIFY(!archive->showPdf);
        QCOMPARE(archive->fills, 2);
        SelectFileType(*frame, aftTxt);
        QCOMPARE(archive->fills, 2);
    }

    void fileTypeLeavesATextsPaneAlone() {
        const auto frame = testing::MakeFrame();
        // A pane in texts mode is put into the archive dock; the file type must neither switch it
        // nor refill it.
        auto* texts = new FakeFilePane(fvmTexts);
        ArchivePane(*frame)->setWidget(texts);
        SelectFileType(*frame, aftPdf);
        QVERIFY(!texts->showPdf);
        QCOMPARE(texts->fills, 0);
    }

    // ---- help ----------------------------------------------------------

    void helpCommandsOpenTheContents_data() {
        QTest::addColumn<int>("command");
        // Both commands are given as raw numbers; each must open the help window at its contents
        // page.
        QTest::newRow("Manuál") << 57667;
        QTest::newRow("F1") << 57670;
    }

    void helpCommandsOpenTheContents() {
        QFETCH(int, command);
        const auto frame = testing::MakeFrame();
        frame->Commands().Execute(command);
        auto* help = frame->findChild<HelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The window must show kHelpContents, and the page must have loaded, which the search for
        // the known phrase shows.
        QCOMPARE(help->Browser()->source(), QUrl(kHelpContents));
        QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Ako prebieha cvičenie")));
    }

    // The help window opens centred over the main window, and Esc closes it.
    void helpWindowOpensCentredAndEscCloses() {
        const auto frame = testing::MakeFrame();
        // The frame fills the available screen, so centring can be checked against it.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        frame->setGeometry(screen);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->Commands().Execute(57667);
        auto* help = frame->findChild<HelpWindow*>();
        QVERIFY(help && help->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // Centred across; a window taller than the screen keeps its top on it.
        const QRect placed = help->frameGeometry();
        // A tolerance of one pixel allows for rounding when the two widths differ by an odd
        // number.
        QVERIFY2(std::abs(placed.center().x() - frame->frameGeometry().center().x()) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
        QVERIFY(placed.top() >= screen.top());
        // Vertical centring is checked only when the help window fits on the screen.
        if (placed.height() <= screen.height()) {
            QVERIFY(std::abs(placed.center().y() - frame->frameGeometry().center().y()) <= 1);
        }

        // Esc sent to the browser hides the window; the same HelpWindow object is shown again by
        // the next command.
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        frame->Commands().Execute(57667); // opens again, where it was
        QVERIFY(help->isVisible());
    }

    void helpPagesOfTheCategoriesAreReachable_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Etalón") << QStringLiteral("etalon.html") << QStringLiteral("Etalón - vzorový text");
        QTest::newRow("Editor") << QStringLiteral("editor.html") << QStringLiteral("Editor - písaný text");
        QTest::newRow("Výsledok") << QStringLiteral("vysledok.html")
                                  << QStringLiteral("Výsledok - vyhodnotený text");
    }

    void helpPagesOfTheCategoriesAreReachable() {
        QFETCH(QString, page);
        QFETCH(QString, heading);
        // The page must be linked from the help contents by an href and must contain its
        // category's heading.
        QFile contents(QStringLiteral(":/help/index.html"));
        QVERIFY(contents.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(contents.readAll()).contains(QStringLiteral("href=\"%1\"").arg(page)));
        QFile file(QStringLiteral(":/help/") + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(heading));
    }

    void systemHelpContextsOpenNothing_data() {
        QTest::addColumn<quint32>("context");
        // Each listed context goes to WinHelp; none of them may create a HelpWindow.
        for (quint32 context : {0x1EF02u, 0x1EF06u, 0x1EF12u, 0x20064u, 0x20080u, 0x40002u, 0x40008u,
                                0x40009u, 0x40014u, 0x12345u}) {
            QTest::addRow("0x%x", context) << context;
        }
    }

    void systemHelpContextsOpenNothing() {
        QFETCH(quint32, context);
        const auto frame = testing::MakeFrame();
        frame->WinHelp(context);
        QVERIFY(!frame->findChild<HelpWindow*>());
    }

  private:
    // Kept for the whole test object; init clears it before each test function.
    testing::IsolatedSettings settings_;
};

QTEST_MAIN(TestMainFrame)
#include "tst_main_frame.moc"
