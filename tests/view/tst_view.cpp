// The view's creation and per-document initialisation, resizing and
// re-rendering, and the mouse.

#include "support/etalon_files.h"
#include "support/view_setting.h"
using zapis::ViewSettings;
using zapis::testing::SetViewSetting;
#include "typing_test_support.h"

#include "settings/directory_settings.h"
#include "evaluation/clock.h"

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

using zapis::testing::KeepTypedTextBehind;
using zapis::testing::ResultLog;
using zapis::testing::ShownDisplay;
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
        view.PreCreateWindow();
        QVERIFY(fixture_->messages.shown.empty());
        QCOMPARE(view.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.Settings().profileHead, 32);
        QCOMPARE(view.Settings().evaluationOn, true);
        QCOMPARE(view.Settings().showUntyped, false);
        QCOMPARE(view.Settings().evalType, 0);
        QCOMPARE(view.Settings().maxLineChars, 52);
        QCOMPARE(view.Settings().leftMargin, 2);
        QCOMPARE(view.Settings().rightMargin, 0);
        QCOMPARE(view.Settings().studentName, QStringLiteral("ZapisEditor"));
        QCOMPARE(view.Settings().look, 32986);
        QCOMPARE(view.Settings().showHeader, false);
        QCOMPARE(view.Settings().etalonSync, true);
        QCOMPARE(view.Settings().signature, true);
        QCOMPARE(view.Settings().viewFont.faceName, std::string("Courier New"));
        QCOMPARE(view.Settings().viewFont.height, 20);
        QCOMPARE(view.Settings().viewFont.weight, 700);
        QCOMPARE(int(view.Settings().viewFont.charSet), 238);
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
        f.view.SetFindState(find);
        f.session.SetElapsedMs(1234);
        SetViewSetting(f.view, &ViewSettings::look, 32988);
        f.host.font.faceName = "Liberation Mono";
        f.host.font.height = 24;
        QGuiApplication::clipboard()->setText(QStringLiteral("foreign"));
        f.session.SetLineMetrics({});
        f.view.OnInitialUpdate();
        QVERIFY(!f.view.isReadOnly());
        QVERIFY(f.view.FindState().FindText().empty());
        QVERIFY(f.view.FindState().ReplaceText().empty());
        QVERIFY(f.view.FindState().ReplaceOrigin() == zapis::FieldOrigin::typed);
        QVERIFY(!f.view.FindState().MatchCase());
        QVERIFY(f.view.FindState().SearchDown());
        QCOMPARE(f.view.FindState().GotoLine(), 7); // kept across documents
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
        QCOMPARE(f.view.EditorWidth(), f.view.viewport()->width());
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
        SetViewSetting(f.view, &ViewSettings::lineLengthMode, lineLengthMode);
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

    void refreshByCategoryAndState_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Etalón") << 0 << TypingState::tsTyping << QStringLiteral("etalon");
        QTest::newRow("Výsledok, evaluated") << 2 << TypingState::tsEvaluated << QStringLiteral("evaluation");
        QTest::newRow("Výsledok, typing") << 2 << TypingState::tsTyping << QString();
        QTest::newRow("Editor, header") << 1 << TypingState::tsTypedWithHeader << QStringLiteral("header");
        QTest::newRow("Editor, kept typed") << 1 << TypingState::tsTypedNotEvaluated << QStringLiteral("typed");
        QTest::newRow("Editor, typing") << 1 << TypingState::tsTyping << QString();
    }
    void refreshByCategoryAndState() {
        QFETCH(int, category);
        QFETCH(TypingState, state);
        QFETCH(QString, shown);
        auto& f = *fixture_;
        QTemporaryDir etalonFolder;
        QVERIFY(zapis::testing::LoadEtalonBytes(f.session, etalonFolder.path(), "etalon"));
        f.host.category = category;
        f.session.SetTypingState(state);
        KeepTypedTextBehind(f);
        const ResultLog results(f.session);
        f.view.RefreshText();
        QString seen = ShownDisplay(f.view);
        if (results.Count() == 1) {
            seen = QStringLiteral("evaluation");
        } else if (seen == QLatin1String(zapis::testing::kShownBefore)) {
            seen.clear();
        }
        QCOMPARE(seen, shown);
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

  private:
    QTemporaryDir settingsDir_;
    zapis::FakeClock clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
