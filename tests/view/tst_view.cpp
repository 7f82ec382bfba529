// The view's per-document initialisation, the mouse, and the keys in a
// read-only text.

#include "exercise/find_commands.h"
#include "exercise/measured_line_metrics.h"
#include "support/session_test_access.h"
#include "support/view_setting.h"
#include "typing_test_support.h"

#include "evaluation/clock.h"
#include "settings/directory_settings.h"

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

using zapis::ViewSettings;
using zapis::testing::SetViewSetting;
using zapis::testing::TypeText;
using zapis::testing::ViewWithSeams;

// Each test gets a new document and view from init and loses it in cleanup, while the settings
// directory and the fake clock live on the test object for the whole run.
class ViewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // Test mode sends QStandardPaths to test locations, so the run does not read or write the
        // user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // The temporary directory must exist before a path inside it is exported for the machine
        // settings.
        QVERIFY(settingsDir_.isValid());
        qputenv("ZAPIS_MACHINE_SETTINGS", settingsDir_.filePath(QStringLiteral("machine.ini")).toUtf8());
    }
    void init() {
        fixture_ = std::make_unique<ViewWithSeams>();
        // The clock is a member of the test object, so it outlives every fixture that uses it.
        fixture_->services.Use(clock_);
    }
    // Destroying the fixture here gives each test a fresh view, session and document.
    void cleanup() { fixture_.reset(); }

    // Every kind of state is set to a non-default value first, so each check after OnInitialUpdate
    // shows either a reset or a deliberate keep.
    void initialUpdateResetsTheTextState() {
        auto& f = *fixture_;
        // The clipboard is filled before pasting so that the paste is recorded as foreign text.
        QGuiApplication::clipboard()->setText(QStringLiteral("cudzi"));
        f.view.paste();
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::foreignText);
        f.view.setReadOnly(true);
        zapis::FindSettings find;
        find.SetFindText("abc");
        find.SetReplaceText("x", {zapis::CharOrigin{zapis::FieldOrigin::foreignText}});
        find.SetMatchCase(true);
        find.SetSearchDown(false);
        find.SetGotoLine(7);
        f.exercise.Find().SetFindState(find);
        zapis::testing::SetElapsedMs(f.session, 1234);
        SetViewSetting(f.exercise, &ViewSettings::look, 32988);
        // The host's font is changed only after the paste, and OnInitialUpdate is expected to
        // apply it to the view, as the font checks below show.
        f.host.font.faceName = "Liberation Mono";
        f.host.font.height = 24;
        // The clipboard is filled again so that its emptiness afterwards proves the update cleared
        // it.
        QGuiApplication::clipboard()->setText(QStringLiteral("foreign"));
        // Measured before the update, with the view's old font, to compare against the new one.
        const zapis::LineMetricsState before = zapis::MeasureLineMetrics(f.view, f.exercise.Settings());
        f.view.OnInitialUpdate();
        QVERIFY(!f.view.isReadOnly());
        QVERIFY(f.exercise.Find().FindState().FindText().empty());
        QVERIFY(f.exercise.Find().FindState().ReplaceText().empty());
        QVERIFY(f.exercise.Find().FindState().ReplaceOrigin() == zapis::FieldOrigin::typed);
        QVERIFY(!f.exercise.Find().FindState().MatchCase());
        QVERIFY(f.exercise.Find().FindState().SearchDown());
        QCOMPARE(f.exercise.Find().FindState().GotoLine(), 7); // kept across documents
        QCOMPARE(f.session.KeyStats().elapsedMs, CKeyStats::kNotMeasured);
        QCOMPARE(f.view.GetPasteOrigin(), PasteOrigin::nothing);
        QCOMPARE(f.host.appLook, 32988);
        QCOMPARE(f.view.font().family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(f.view.font().pixelSize(), 24);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // The line metrics follow the new, larger font: wider and taller
        // characters, so fewer of them fit on an editor line of the same width.
        const zapis::LineMetricsState after = zapis::MeasureLineMetrics(f.view, f.exercise.Settings());
        QVERIFY2(after.charWidth > before.charWidth,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before.charWidth).arg(after.charWidth)));
        QVERIFY2(after.charHeight > before.charHeight,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before.charHeight).arg(after.charHeight)));
        QVERIFY2(
            after.editorLineChars < before.editorLineChars,
            qPrintable(QStringLiteral("%1 -> %2").arg(before.editorLineChars).arg(after.editorLineChars)));
        // Fewer characters per line must still leave at least one.
        QVERIFY(after.editorLineChars > 0);
    }

    // insertPlainText changes the text without starting typing; the click after such an edit
    // starts typing and the timer, exactly once.
    void clickAfterAnEditStartsTyping() {
        auto& f = *fixture_;
        f.view.show();
        f.view.insertPlainText(QStringLiteral("dragged"));
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEmpty);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.session.GetTypingState(), TypingState::tsTyping);
        QCOMPARE(f.host.timerStarts, 1);
    }

    // Without a preceding edit, the same click leaves the session empty and the timer untouched.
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
        // Key and modifiers are stored as ints and turned back into Qt types when the key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("anchor");
        // With the text "prvy\r\ndruhy\r\ntreti", each CRLF counts as one position: "prvy" is
        // 0..4, "druhy" starts at 5, and "treti" runs from 11 to 16. So Down gives 5, End gives 4,
        // Ctrl+End gives 16, and Shift+Down leaves the anchor at 0.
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
        // Every row starts with the caret at position 0 and no selection.
        f.view.moveCursor(QTextCursor::Start);
        f.view.setFocus();
        QTest::keyClick(&f.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.view.textCursor().position(), position);
        QCOMPARE(f.view.textCursor().anchor(), anchor);
        QVERIFY(f.view.isReadOnly());
        // A letter key must leave the text unchanged byte for byte, including its CRLF line ends.
        QTest::keyClick(&f.view, Qt::Key_X);
        QCOMPARE(f.view.TextBytes(), std::string("prvy\r\ndruhy\r\ntreti"));
    }

  private:
    QTemporaryDir settingsDir_;
    zapis::FakeClock clock_;
    // Declared last, so it is destroyed first, before the clock it refers to.
    std::unique_ptr<ViewWithSeams> fixture_;
};

// QTEST_MAIN supplies main, which creates the application object that the widgets and the
// clipboard need.
QTEST_MAIN(ViewTest)
#include "tst_view.moc"
