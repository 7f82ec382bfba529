// The exam from the keyboard alone, through the program's own window: an
// etalon opened from "Vzorové texty" (the Etalón category by its key tip, the
// pane by F6, the arrows and Enter), the Editor category by Alt with its
// letter, the text typed and three Enters, the two dialogs answered by keys,
// "PDF" chosen in "Typ súborov" and "Uložiť" run by their key tips, the save
// dialog answered through its seam. Also: the tips' own keys never reach the
// typing editor.

#include "app/app_in_frame_support.h"
#include "dialogs/check_etalon_dlg.h"
#include "dialogs/result_dlg.h"
#include "evaluation/clock.h"
#include "panes/view_tree.h"
#include "platform/text_codec.h"
#include "view/typing_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace zapis;
using namespace zapis::testing;

namespace {

const QString kEtalon = QStringLiteral("Dnes je pekne, zajtra bude pršať.");

// The widget the keyboard is with: an open popup's, else the active
// window's. (The offscreen platform leaves a closed popup as the focus
// window, where the test tools would send the keys.)
QWidget* KeyboardWidget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = KeyboardWidget();
    QVERIFY2(to, "nothing has the keyboard");
    QTest::keyClick(to, key, modifiers);
}

// Letters typed one by one where the keyboard is.
void Keys(const char* letters) {
    for (const char* letter = letters; *letter; ++letter) {
        QWidget* to = KeyboardWidget();
        QVERIFY2(to, "nothing has the keyboard");
        QTest::keyClick(to, *letter);
    }
}

// Alt held while `letter` is pressed.
void AltWith(Qt::Key letter) {
    QWidget* to = KeyboardWidget();
    QVERIFY2(to, "nothing has the keyboard");
    QTest::keyPress(to, Qt::Key_Alt);
    QTest::keyClick(to, letter, Qt::AltModifier);
    QTest::keyRelease(to, Qt::Key_Alt);
}

// Answers the program's modal dialogs by keys as they come: Enter on
// "Kontrola etalónu" ("Vyhodnotiť" is its default), Tab and Enter on the
// result dialog ("Náhľad"). Each answer waits until the dialog has the keyboard.
class DialogsByKeys final : public QObject {
  public:
    DialogsByKeys() {
        connect(&poll_, &QTimer::timeout, this, &DialogsByKeys::Answer);
        poll_.start(10);
    }

    QStringList answered;

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activeWindow() != modal || answered.contains(modal->objectName())) {
            return;
        }
        QWidget* keyboard = modal->focusWidget() ? modal->focusWidget() : modal;
        if (qobject_cast<CCheckEtalonDlg*>(modal)) {
            modal->setObjectName(QStringLiteral("check"));
            answered << modal->objectName();
            QTest::keyClick(keyboard, Qt::Key_Return);
        } else if (qobject_cast<CResultDlg*>(modal)) {
            modal->setObjectName(QStringLiteral("result"));
            answered << modal->objectName();
            QTest::keyClick(keyboard, Qt::Key_Tab);
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        }
    }

    QTimer poll_;
};

// The program in its window with a texts folder holding one etalon and an
// archive folder, the save dialog answered through its seam, the modal
// dialogs the program's own.
class ExamByKeys : public ProgramSandbox {
  public:
    ExamByKeys() {
        clock.SetNow(LocalDateTime{2026, 12, 14, 10, 30, 0});
        services.Use(clock);
        services.Use(fileDialogs);
        const QString texts = files.filePath(QStringLiteral("Texty"));
        archive = files.filePath(QStringLiteral("Archiv"));
        QDir().mkpath(texts);
        QDir().mkpath(archive);
        etalonPath = Write(QStringLiteral("Texty/lekcia.txt"), ToWindows1250(kEtalon));
        services.SetDirectory(&Directories::text, texts);
        services.SetDirectory(&Directories::archive, archive);
        services.SetDirectory(&Directories::edit, files.path());
        app = MakeProgramApp(services.Context());
        started = app->InitInstance({});
        frame = qobject_cast<CMainFrame*>(app->MainWindow());
        view = frame ? frame->TypingView() : nullptr;
        session = &app->Session();
    }
    ~ExamByKeys() { app.reset(); }

    // Shown, active and with the keyboard in the editor, as the program starts.
    bool Show() const {
        frame->resize(1100, 750);
        frame->show();
        frame->activateWindow();
        return QTest::qWaitForWindowActive(frame) && QTest::qWaitFor([this] { return view->hasFocus(); });
    }

    // The window has the keyboard again. The offscreen platform makes a
    // closed popup (a combo box's list) the active window; a desktop does not.
    bool ActiveAgain() const {
        QTest::qWait(20);
        frame->activateWindow();
        return QTest::qWaitForWindowActive(frame);
    }

    int Category() const { return frame->ActiveCategoryPosition(); }
    // Whether key tips are drawn anywhere.
    static bool TipsShown() {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
            return widget->objectName() == QLatin1String("RibbonKeyTips") && widget->isVisible();
        });
    }
    CViewTree* TextsTree() const {
        auto* pane = frame->findChild<QDockWidget*>(QStringLiteral("32781"));
        return pane ? pane->findChild<CViewTree*>() : nullptr;
    }
    int RecordedStrokes() const {
        int strokes = 0;
        for (const auto& record : session->KeyStats().chars) {
            strokes += record.count;
        }
        return strokes;
    }

    FakeClock clock;
    RecordingFileDialogs fileDialogs;
    QString archive;
    QString etalonPath;
    std::unique_ptr<CZapisEditorApp> app;
    bool started = false;
    CMainFrame* frame = nullptr;
    CZapisEditorView* view = nullptr;
    ExerciseSession* session = nullptr;
};

} // namespace

class TestExamRoadByKeys : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void wholeExamByKeysOnly();
    void keysOfTheTipsAreNeverTyped();
};

void TestExamRoadByKeys::wholeExamByKeysOnly() {
    ExamByKeys f;
    QVERIFY(f.started && f.view);
    QVERIFY(f.Show());
    QCOMPARE(f.Category(), int(rcEditor));

    // The Etalón category by its key tip; F6 takes the keyboard to the texts
    // pane, where the arrows reach the etalon and Enter opens it.
    Key(Qt::Key_Alt);
    Keys("e");
    QCOMPARE(f.Category(), int(rcEtalon));
    Key(Qt::Key_F6);
    CViewTree* tree = f.TextsTree();
    QVERIFY(tree);
    QTRY_VERIFY(tree->hasFocus());
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    QCOMPARE(CViewTree::ItemPath(tree->currentItem()), f.etalonPath);
    Key(Qt::Key_Return);
    QVERIFY(f.session->IsEtalonLoaded());
    QCOMPARE(f.session->EtalonText(), ToWindows1250(kEtalon));

    // Back to the Editor by Alt with its letter: the editor has the keyboard.
    AltWith(Qt::Key_D);
    QCOMPARE(f.Category(), int(rcEditor));
    QTRY_COMPARE(KeyboardWidget(), static_cast<QWidget*>(f.view));
    QVERIFY(f.TipsShown()); // the Editor's
    Key(Qt::Key_Escape);    // to the tabs' tips and to none, nothing typed
    Key(Qt::Key_Escape);
    QVERIFY(!f.TipsShown());

    // The text typed, three Enters; the dialogs answered by their keys.
    TypeText(KeyboardWidget(), kEtalon);
    f.clock.Advance(30'000);
    DialogsByKeys dialogs;
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    QCOMPARE(dialogs.answered, (QStringList{"check", "result"}));
    QCOMPARE(f.Category(), int(rcResult)); // "Náhľad"
    QCOMPARE(f.session->GetTypingState(), TypingState::tsEvaluated);

    // "PDF" in "Typ súborov" by its key tip, the arrows and Enter.
    QVERIFY(f.ActiveAgain());
    Key(Qt::Key_Alt);
    Keys("vt");
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* types = qobject_cast<QComboBox*>(QApplication::activePopupWidget()->parentWidget());
    QVERIFY(types);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    QCOMPARE(types->currentText(), QStringLiteral("PDF"));
    QVERIFY(f.ActiveAgain());
    QTRY_COMPARE(KeyboardWidget(), static_cast<QWidget*>(f.view));

    // "Uložiť" by its key tip; the save dialog names a PDF.
    const QString pdf = QDir(f.archive).filePath(QStringLiteral("vysledok.pdf"));
    f.fileDialogs.savePaths = {pdf};
    Key(Qt::Key_Alt);
    Keys("vu");
    QCOMPARE(f.fileDialogs.saveAsked, 1);
    QFile saved(pdf);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.read(5), QByteArray("%PDF-"));
    QCOMPARE(f.shell.opened, QStringList{pdf});
}

// Alt alone starts no typing; the keys of the tips (Esc among them, which the
// editor would count) are not typed, and typing goes on after them.
void TestExamRoadByKeys::keysOfTheTipsAreNeverTyped() {
    ExamByKeys f;
    QVERIFY(f.started && f.view);
    QVERIFY(f.Show());
    Key(Qt::Key_Alt);
    Key(Qt::Key_Escape);
    QCOMPARE(f.session->GetTypingState(), TypingState::tsEmpty);
    QCOMPARE(f.RecordedStrokes(), 0);

    TypeText(KeyboardWidget(), QStringLiteral("Dnes"));
    Key(Qt::Key_Alt);
    Keys("d"); // the Editor category, already active: its tips
    QVERIFY(f.TipsShown());
    Keys("q"); // no tip there: ignored
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    QVERIFY(!f.TipsShown());
    TypeText(KeyboardWidget(), QStringLiteral(" je"));
    QCOMPARE(f.view->toPlainText(), QStringLiteral("Dnes je"));
    QCOMPARE(f.RecordedStrokes(), 7);
}

QTEST_MAIN(TestExamRoadByKeys)
#include "tst_exam_road_by_keys.moc"
