// The view's creation and per-document initialisation, resizing and
// re-rendering, and the mouse.

#include "support/etalon_files.h"
#include "typing_test_support.h"

#include "settings/directory_settings.h"
#include "evaluation/clock.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

    void creationRunsTheDirectoryStartUpAndSetsDefaults() {
        zapis::testing::FakeTypingViewHost host;
        zapis::ExerciseSession session{fixture_->services};
        zapis::testing::RecordingView view(fixture_->services, session, &host);
        QVERIFY(view.PreCreateWindow());
        QVERIFY(fixture_->messages.shown.empty());
        const QString programDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
        QCOMPARE(fixture_->services.directories().program, programDir);
        QCOMPARE(fixture_->services.directories().edit, programDir);
        QCOMPARE(view.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.m_nProfileHead, 32);
        QCOMPARE(view.m_bEvaluationOn, 1);
        QCOMPARE(view.m_bShowUntyped, 0);
        QCOMPARE(view.m_nEvalType, 0);
        QCOMPARE(view.m_nMaxLineChars, 52);
        QCOMPARE(view.m_nLeftMargin, 2);
        QCOMPARE(view.m_nRightMargin, 0);
        QCOMPARE(view.m_strStudentName, QStringLiteral("ZapisEditor"));
        QCOMPARE(view.m_nLook, 32986);
        QCOMPARE(view.m_bShowHeader, 0);
        QCOMPARE(view.m_bEtalonSync, 1);
        QCOMPARE(view.m_bSignature, 1);
        QCOMPARE(view.m_lfViewFont.faceName, std::string("Courier New"));
        QCOMPARE(view.m_lfViewFont.height, 20);
        QCOMPARE(view.m_lfViewFont.weight, 700);
        QCOMPARE(int(view.m_lfViewFont.charSet), 238);
        QVERIFY(view.font().bold());
        QCOMPARE(session.Result().gradeThresholds.lastGrade, 6);
    }

    void initialUpdateResetsTheTextState() {
        auto& f = *fixture_;
        f.view.setReadOnly(true);
        f.view.m_szFindText = "abc";
        f.view.m_szReplaceText = "x";
        f.view.m_bMatchCase = 1;
        f.view.m_bSearchDown = 0;
        f.session.SetElapsedMs(1234);
        f.view.m_nPasteOrigin = poForeignText;
        f.view.m_nLook = 32988;
        f.host.font.faceName = "Liberation Mono";
        f.host.font.height = 24;
        QGuiApplication::clipboard()->setText(QStringLiteral("foreign"));
        f.view.OnInitialUpdate();
        QVERIFY(!f.view.isReadOnly());
        QVERIFY(f.view.m_szFindText.empty());
        QVERIFY(f.view.m_szReplaceText.empty());
        QCOMPARE(f.view.m_bMatchCase, 0);
        QCOMPARE(f.view.m_bSearchDown, 1);
        QCOMPARE(f.session.KeyStats().elapsedMs, CKeyStats::kNotMeasured);
        QCOMPARE(f.view.m_nPasteOrigin, int(poNothing));
        QCOMPARE(f.host.appLook, 32988);
        QCOMPARE(f.view.font().family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(f.view.font().pixelSize(), 24);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(f.view.metricsUpdates > 0);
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
        QCOMPARE(f.view.m_nEditorWidth, f.view.viewport()->width());
        f.view.resize(420, 200); // same width
        QCOMPARE(f.host.etalonPaneFills, fills + 1);
    }

    void resizeInTheResultRewrapsOnlyByWindow_data() {
        QTest::addColumn<int>("lineLengthMode");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("rewraps");
        QTest::newRow("by window, evaluated") << 0 << int(tsEvaluated) << 1;
        QTest::newRow("fixed characters") << 1 << int(tsEvaluated) << 0;
        QTest::newRow("typed text shown") << 0 << int(tsTypedNotEvaluated) << 0;
    }
    void resizeInTheResultRewrapsOnlyByWindow() {
        QFETCH(int, lineLengthMode);
        QFETCH(int, state);
        QFETCH(int, rewraps);
        auto& f = *fixture_;
        f.host.category = 2;
        f.view.m_nLineLengthMode = lineLengthMode;
        f.session.SetTypingState(state);
        f.view.show();
        f.view.resize(500, 300);
        f.view.runEvaluations = 0;
        f.view.resize(460, 300);
        QCOMPARE(f.view.runEvaluations, rewraps);
    }

    void refreshByCategoryAndState_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Etalón") << 0 << int(tsTyping) << QStringLiteral("etalon");
        QTest::newRow("Výsledok, evaluated") << 2 << int(tsEvaluated) << QStringLiteral("evaluation");
        QTest::newRow("Výsledok, typing") << 2 << int(tsTyping) << QString();
        QTest::newRow("Editor, header") << 1 << int(tsTypedWithHeader) << QStringLiteral("header");
        QTest::newRow("Editor, kept typed") << 1 << int(tsTypedNotEvaluated) << QStringLiteral("typed");
        QTest::newRow("Editor, typing") << 1 << int(tsTyping) << QString();
    }
    void refreshByCategoryAndState() {
        QFETCH(int, category);
        QFETCH(int, state);
        QFETCH(QString, shown);
        auto& f = *fixture_;
        f.host.category = category;
        f.session.SetTypingState(state);
        f.view.RefreshText();
        QStringList seen;
        if (f.view.etalonShows)
            seen << QStringLiteral("etalon");
        if (f.view.runEvaluations)
            seen << QStringLiteral("evaluation");
        if (f.view.headerShows == std::vector<int>{1})
            seen << QStringLiteral("header");
        if (f.view.typedShows == std::vector<int>{0})
            seen << QStringLiteral("typed");
        QCOMPARE(seen, shown.isEmpty() ? QStringList() : QStringList{shown});
    }

    void clickAfterAnEditStartsTyping() {
        auto& f = *fixture_;
        f.view.show();
        f.view.insertPlainText(QStringLiteral("dragged"));
        QCOMPARE(f.session.GetTypingState(), int(tsEmpty));
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.session.GetTypingState(), int(tsTyping));
        QCOMPARE(f.host.timerStarts, 1);
    }

    void clickWithoutAnEditDoesNotStartTyping() {
        auto& f = *fixture_;
        f.view.show();
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.session.GetTypingState(), int(tsEmpty));
        QCOMPARE(f.host.timerStarts, 0);
    }

  private:
    QTemporaryDir settingsDir_;
    zapis::FakeClock clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
