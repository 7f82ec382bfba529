// The view's creation and per-document initialisation, resizing, and the
// mouse.

#include "support/etalon_files.h"
#include "support/view_setting.h"
using zapis::ViewSettings;
using zapis::testing::SetViewSetting;
#include "exercise/editor_line_metrics.h"
#include "exercise/find_commands.h"
#include "typing_test_support.h"

#include "evaluation/clock.h"
#include "settings/directory_settings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zapis::testing::ResultLog;
using zapis::testing::TypeText;
using zapis::testing::ViewWithSeams;

class ViewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsDir_.isValid());
        qputenv("ZAPIS_MACHINE_SETTINGS", settingsDir_.filePath(QStringLiteral("machine.ini")).toUtf8());
    }
    void init() {
        fixture_ = std::make_unique<ViewWithSeams>();
        fixture_->services.Use(clock_);
    }
    void cleanup() { fixture_.reset(); }

    // The directory start-up is the application's (tests/app/tst_zapis_editor_app.cpp).
    void creationSetsDefaults() {
        zapis::testing::FakeTypingViewHost host;
        zapis::ExerciseSession session{fixture_->services};
        CZapisEditorView view(fixture_->services, session, &host);
        zapis::ExerciseCommands exercise{zapis::ExerciseContext{fixture_->services, session, view, &host}};
        exercise.Profiles().SetStudentDefaults();
        QVERIFY(fixture_->messages.shown.empty());
        QCOMPARE(view.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(exercise.Settings().profileHead, 32);
        QCOMPARE(exercise.Settings().evaluationOn, true);
        QCOMPARE(exercise.Settings().showUntyped, false);
        QCOMPARE(exercise.Settings().evalType, 0);
        QCOMPARE(exercise.Settings().maxLineChars, 52);
        QCOMPARE(exercise.Settings().leftMargin, 2);
        QCOMPARE(exercise.Settings().rightMargin, 0);
        QCOMPARE(exercise.Settings().studentName, QStringLiteral("ZapisEditor"));
        QCOMPARE(exercise.Settings().look, 32986);
        QCOMPARE(exercise.Settings().showHeader, false);
        QCOMPARE(exercise.Settings().etalonSync, true);
        QCOMPARE(exercise.Settings().signature, true);
        QCOMPARE(exercise.Settings().viewFont.faceName, std::string("Courier New"));
        QCOMPARE(exercise.Settings().viewFont.height, 20);
        QCOMPARE(exercise.Settings().viewFont.weight, 700);
        QCOMPARE(int(exercise.Settings().viewFont.charSet), 238);
        QVERIFY(view.font().bold());
        QCOMPARE(session.Result().gradeThresholds.lastGrade, 6);
    }

    void initialUpdateResetsTheTextState() {
        auto& f = *fixture_;
        QGuiApplication::clipboard()->setText(QStringLiteral("cudzi"));
        f.view.paste();
        QCOMPARE(f.view.GetPasteOrigin(), poForeignText);
        f.view.setReadOnly(true);
        zapis::FindSettings find;
        find.SetFindText("abc");
        find.SetReplaceText("x");
        find.NoteReplacePaste(false);
        find.SetMatchCase(true);
        find.SetSearchDown(false);
        find.SetGotoLine(7);
        f.exercise.Find().SetFindState(find);
        f.session.SetElapsedMs(1234);
        SetViewSetting(f.exercise, &ViewSettings::look, 32988);
        f.host.font.faceName = "Liberation Mono";
        f.host.font.height = 24;
        QGuiApplication::clipboard()->setText(QStringLiteral("foreign"));
        f.session.SetLineMetrics({});
        f.view.OnInitialUpdate();
        QVERIFY(!f.view.isReadOnly());
        QVERIFY(f.exercise.Find().FindState().FindText().empty());
        QVERIFY(f.exercise.Find().FindState().ReplaceText().empty());
        QVERIFY(f.exercise.Find().FindState().ReplaceOrigin() == zapis::FieldOrigin::typed);
        QVERIFY(!f.exercise.Find().FindState().MatchCase());
        QVERIFY(f.exercise.Find().FindState().SearchDown());
        QCOMPARE(f.exercise.Find().FindState().GotoLine(), 7); // kept across documents
        QCOMPARE(f.session.KeyStats().elapsedMs, CKeyStats::kNotMeasured);
        QCOMPARE(f.view.GetPasteOrigin(), poNothing);
        QCOMPARE(f.host.appLook, 32988);
        QCOMPARE(f.view.font().family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(f.view.font().pixelSize(), 24);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // The line metrics are those of the new font.
        const QFontMetrics metrics(f.view.font());
        QCOMPARE(f.session.LineMetrics().charWidth, metrics.horizontalAdvance(QLatin1Char('x')));
        QCOMPARE(f.session.LineMetrics().charHeight, metrics.height());
        QVERIFY(f.session.LineMetrics().editorLineChars > 0);
    }

    void resizeInTheEditorRefillsTheEtalonPane() {
        auto& f = *fixture_;
        QTemporaryDir etalonFolder;
        QVERIFY(zapis::testing::LoadEtalonBytes(f.session, etalonFolder.path(), "Vzor"));
        f.host.etalonPaneVisible = true;
        f.view.show();
        f.view.resize(500, 300);
        const int fills = f.host.etalonPaneFills;
        f.view.resize(420, 300);
        QCOMPARE(f.host.etalonPaneFills, fills + 1);
        QCOMPARE(f.exercise.LineMetrics().EditorWidth(), f.view.viewport()->width());
        f.view.resize(420, 200); // same width
        QCOMPARE(f.host.etalonPaneFills, fills + 1);
    }

    void resizeInTheResultRewrapsOnlyByWindow_data() {
        QTest::addColumn<int>("lineLengthMode");
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<int>("rewraps");
        QTest::newRow("by window, evaluated") << 0 << TypingState::tsEvaluated << 1;
        QTest::newRow("fixed characters") << 1 << TypingState::tsEvaluated << 0;
        QTest::newRow("typed text shown") << 0 << TypingState::tsTypedNotEvaluated << 0;
    }
    void resizeInTheResultRewrapsOnlyByWindow() {
        QFETCH(int, lineLengthMode);
        QFETCH(TypingState, state);
        QFETCH(int, rewraps);
        auto& f = *fixture_;
        f.host.category = 2;
        SetViewSetting(f.exercise, &ViewSettings::lineLengthMode, lineLengthMode);
        f.session.SetTypingState(state);
        f.session.SetResultShown(true);
        f.view.show();
        f.view.resize(500, 300);
        const ResultLog results(f.session);
        f.view.resize(460, 300);
        QCOMPARE(results.Count(), rewraps);
        if (rewraps == 1) {
            QCOMPARE(f.view.TextBytes(), f.session.EvaluatedText()); // laid out again
            QCOMPARE(f.session.GetTypingState(), TypingState::tsEvaluated);
        }
    }

    void clickAfterAnEditStartsTyping() {
        auto& f = *fixture_;
        f.view.show();
        f.view.insertPlainText(QStringLiteral("dragged"));
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEmpty);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.session.GetTypingState(), TypingState::tsTyping);
        QCOMPARE(f.host.timerStarts, 1);
    }

    void clickWithoutAnEditDoesNotStartTyping() {
        auto& f = *fixture_;
        f.view.show();
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEmpty);
        QCOMPARE(f.host.timerStarts, 0);
    }

    // A shown result or archive is read with the keyboard as any read-only
    // text: the caret moves and selects, the text stays as it is.
    void readOnlyTextMovesWithTheKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("anchor");
        QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 5 << 5;
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << 1 << 1;
        QTest::newRow("end") << int(Qt::Key_End) << int(Qt::NoModifier) << 4 << 4;
        QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << 16 << 16;
        QTest::newRow("shift+down selects") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 5 << 0;
    }
    void readOnlyTextMovesWithTheKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, position);
        QFETCH(int, anchor);
        auto& f = *fixture_;
        f.view.show();
        f.view.SetTextBytes("prvy\r\ndruhy\r\ntreti");
        f.view.setReadOnly(true);
        f.view.moveCursor(QTextCursor::Start);
        f.view.setFocus();
        QTest::keyClick(&f.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.view.textCursor().position(), position);
        QCOMPARE(f.view.textCursor().anchor(), anchor);
        QVERIFY(f.view.isReadOnly());
        QTest::keyClick(&f.view, Qt::Key_X);
        QCOMPARE(f.view.TextBytes(), std::string("prvy\r\ndruhy\r\ntreti"));
    }

  private:
    QTemporaryDir settingsDir_;
    zapis::FakeClock clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
