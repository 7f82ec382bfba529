// Typing into the view: the start of the timing, the keystroke statistics,
// the three-Enter trigger and its run of Enters, Slovak letters, dead keys and
// composed input, the keyboard-layout guard and the held time-out.

#include "exercise/find_commands.h"
#include "support/etalon_files.h"
#include "typing_test_support.h"

#include "dialogs/modeless_sheet.h"
#include "document/editor_text.h"
#include "evaluation/clock.h"
#include "evaluation/cp1250.h"
#include "exercise/evaluation_flow.h"
#include "platform/text_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>

using zapis::testing::PressEnter;
using zapis::testing::ResultLog;
using zapis::testing::SendKey;
using zapis::testing::TypeText;
using zapis::testing::ViewWithSeams;

namespace {

// The exact text the keyboard-layout guard shows. The layout tests compare whole message lists
// against it, so a change to the wording must be made here too.
const QString kLayoutRefused = QStringLiteral("Klávesnicu nie je možné meniť v priebehu písania");

// Maps one UTF-16 unit to its Windows-1250 byte, which is the index into KeyStats().chars. The
// result of UnicodeToCp1250 is dereferenced without a check, and each caller in this file passes a
// character of that code page, such as é, š or the last letter of an expected string.
unsigned char Byte(char16_t c) {
    return *zapis::UnicodeToCp1250(c);
}

// A message seam that lets something happen while the box is "open".
class MessagesWithHook final : public zapis::Messages {
  public:
    // In place of the context's fake messages for its lifetime.
    explicit MessagesWithHook(zapis::testing::TestServices& services) : services_(services) {
        // Installs this object as the context's message seam, so every box shown from here on is
        // handled by Show below and not by the fixture's fake messages.
        services_.Use(*this);
    }
    // Puts the fixture's own fake messages back. The object must therefore be destroyed while the
    // fixture still lives. Each test declares it as a local, so it goes before cleanup() resets
    // the fixture.
    ~MessagesWithHook() override { services_.Use(services_.messages); }
    // Records the text, then runs whileOpen as if the modal box were still on screen. It returns
    // Ok whatever buttons were asked for, so the code under test always goes on as if the student
    // had confirmed.
    QMessageBox::StandardButton Show(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                     QMessageBox::StandardButtons) override {
        texts << text;
        // An empty function means nothing happens while the box is open.
        if (whileOpen) {
            whileOpen();
        }
        return QMessageBox::Ok;
    }
    // Every message text in the order it was shown.
    QStringList texts;
    // Stands for events such as a time-out that arrive while the box is open.
    std::function<void()> whileOpen;

  private:
    // Held by reference. The services must outlive this object, and the destructor uses them to
    // restore the fake messages.
    zapis::testing::TestServices& services_;
};

} // namespace

// Each test gets a fresh fake clock, a view with its seams, a result log and a loaded etalon "abc"
// whose check dialog is accepted, so any evaluation runs to a logged result.
class TypingTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt's test mode points writable standard locations at test folders, so nothing written during
    // these tests lands in the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The order matters. The clock must exist before the fixture is told to use it, and the result
    // log takes the fixture's session, so it comes last.
    void init() {
        clock_ = std::make_unique<zapis::FakeClock>();
        fixture_ = std::make_unique<ViewWithSeams>();
        fixture_->services.Use(*clock_);
        // Captures every result the session produces. results_->Count() and entries are what the
        // evaluation tests inspect.
        results_ = std::make_unique<ResultLog>(fixture_->session);
        // An evaluation runs to its result: an etalon is loaded and the
        // student confirms it in "Kontrola etalónu".
        QVERIFY(etalonFolder_.isValid());
        // The same member folder serves every test. Loading happens again in each init because the
        // fixture is new each time.
        QVERIFY(zapis::testing::LoadEtalonBytes(fixture_->session, etalonFolder_.path(), "abc"));
        // One answer for one dialog: the "Kontrola etalónu" check that each evaluation opens.
        fixture_->dialogs.answers = {QDialog::Accepted};
    }
    // Reverse order of init. The log refers to the session, and the fixture refers to the clock,
    // so each is released before what it uses.
    void cleanup() {
        results_.reset();
        fixture_.reset();
        clock_.reset();
    }

    // The first key moves the state from empty to typing, starts the host timer once and fixes
    // startTime. Keys 500 ms later must change neither.
    void firstKeyStartsStopwatchAndTimerOnce() {
        auto& f = *fixture_;
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEmpty);
        const auto start = clock_->SteadyMs();
        TypeText(&f.view, QStringLiteral("a"));
        QCOMPARE(f.session.GetTypingState(), TypingState::tsTyping);
        QCOMPARE(int(int(f.session.TypedText().typingStarted)), 1);
        QCOMPARE(f.host.timerStarts, 1);
        // startTime lies two ms before the clock reading at the first key. With start = S, it is S
        // − 2.
        QCOMPARE(f.session.KeyStats().startTime, start - 2);
        QCOMPARE(f.session.TypedText().keyboardLayout, 0);
        clock_->Advance(500);
        TypeText(&f.view, QStringLiteral("bc"));
        QCOMPARE(f.host.timerStarts, 1);
        // Still S − 2 after the 500 ms advance, so only the first key sets the start.
        QCOMPARE(f.session.KeyStats().startTime, start - 2);
    }

    // Worked times with the first key at S. 'a' gets S − (S − 2) = 2. The first 'b' at S+300 gets
    // 300. The Enter at S+500 is not counted. The second 'b' at S+600 gets 200 + 100 = 300, so 'b'
    // totals 600.
    void keysAreRecordedWithTheirTimes() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("a"));
        clock_->Advance(300);
        TypeText(&f.view, QStringLiteral("b"));
        clock_->Advance(200);
        PressEnter(&f.view);
        clock_->Advance(100);
        TypeText(&f.view, QStringLiteral("b"));
        const auto& stats = f.session.KeyStats();
        QCOMPARE(stats.chars['a'].count, 1);
        QCOMPARE(stats.chars['a'].timeMs, 2);
        QCOMPARE(stats.chars['b'].count, 2);
        // The Enter's time goes to the key after it.
        QCOMPARE(stats.chars['b'].timeMs, 300 + 300);
        QCOMPARE(stats.chars[13].count, 0);
        QCOMPARE(stats.chars[10].count, 0);
        // The view stores each break as the two bytes \r\n.
        QCOMPARE(f.view.TextBytes(), std::string("ab\r\nb"));
    }

    // Byte 8 records Backspace. Deleting the last character stops the timer, clears typingStarted
    // and leaves the document unmodified. The next key starts the timer a second time from a new
    // startTime, and the old statistics remain.
    void backspaceIsRecordedAndEmptyingStopsTheTimer() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("ab"));
        SendKey(&f.view, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(f.session.KeyStats().chars[8].count, 1);
        QVERIFY(f.host.timerRunning);
        SendKey(&f.view, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(f.view.TextBytes(), std::string());
        // The second Backspace empties the text, and that alone stops the timer.
        QVERIFY(!f.host.timerRunning);
        QCOMPARE(int(int(f.session.TypedText().typingStarted)), 0);
        QVERIFY(!f.doc.IsModified());
        clock_->Advance(1000);
        TypeText(&f.view, QStringLiteral("x"));
        QCOMPARE(f.host.timerStarts, 2);
        // The new start follows the same two-ms rule as the first one.
        QCOMPARE(f.session.KeyStats().startTime, clock_->SteadyMs() - 2);
        QCOMPARE(f.session.KeyStats().chars['a'].count, 1); // the statistics remain
    }

    void thirdEnterEvaluates_data() {
        QTest::addColumn<QString>("typed");
        // The number of Left moves from the end before the three Enters are pressed.
        QTest::addColumn<int>("caretFromEnd"); // where the three Enters are typed
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("at the end") << QStringLiteral("abc") << 0 << QByteArray("abc");
        QTest::newRow("in the middle of a line") << QStringLiteral("abcd") << 2 << QByteArray("abcd");
        // The typed \n comes out as \r\n, while the three evaluation Enters leave no break behind.
        QTest::newRow("after a line") << QStringLiteral("ab\ncd") << 0 << QByteArray("ab\r\ncd");
    }
    // The third Enter evaluates once. The run's breaks are removed wherever the caret was, and the
    // timer stops. Elapsed time runs to the first Enter of the run, Enters are not recorded, the
    // Enter count resets and the clipboard is emptied.
    void thirdEnterEvaluates() {
        QFETCH(QString, typed);
        QFETCH(int, caretFromEnd);
        QFETCH(QByteArray, expected);
        auto& f = *fixture_;
        TypeText(&f.view, typed);
        QTextCursor cursor = f.view.textCursor();
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, caretFromEnd);
        f.view.setTextCursor(cursor);
        // The clipboard is filled first so that the final check proves the evaluation emptied it,
        // not that it was empty already.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept from before"));
        // Worked elapsed time. With "abc" typed at S, startTime is S − 2 and the first Enter comes
        // at S+4000, so elapsedMs is 4002. The 1400 ms between the Enters is not counted.
        clock_->Advance(4000);
        const auto firstEnter = clock_->SteadyMs();
        PressEnter(&f.view);
        clock_->Advance(700);
        PressEnter(&f.view);
        clock_->Advance(700);
        // Two Enters alone never evaluate.
        QCOMPARE(results_->Count(), 0);
        PressEnter(&f.view);
        QCOMPARE(results_->Count(), 1);
        QCOMPARE(results_->entries.at(0).typedText, expected.toStdString());
        QVERIFY(!f.host.timerRunning);
        QCOMPARE(results_->entries.at(0).elapsedMs, int(firstEnter - f.session.KeyStats().startTime));
        QCOMPARE(f.session.KeyStats().chars[13].count, 0);
        // The run counter is back at zero, so a fourth Enter would start a new run.
        QCOMPARE(f.view.EnterCount(), 0);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // The Enters started typing, so the exercise is not refused as untyped:
    // the evaluation itself finds the text empty once their breaks are gone.
    void threeEntersInAnEmptyEditorStartTyping() {
        auto& f = *fixture_;
        PressEnter(&f.view);
        PressEnter(&f.view);
        PressEnter(&f.view);
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Text na vyhodnotenie je prázdny")});
        // The three breaks are gone, so nothing is left.
        QCOMPARE(f.view.TextBytes(), std::string());
        // No result is logged, because the evaluation stops at the empty-text message.
        QCOMPARE(results_->Count(), 0);
    }

    // A letter, a click or an arrow key between the Enters starts a new run,
    // so that the typed text is never cut.
    void enterRunIsBrokenByAnythingElse_data() {
        QTest::addColumn<QString>("interruption");
        QTest::newRow("a letter") << QStringLiteral("letter");
        QTest::newRow("an arrow key") << QStringLiteral("arrow");
        QTest::newRow("a click elsewhere") << QStringLiteral("click");
        QTest::newRow("a paste") << QStringLiteral("paste");
    }
    // After two Enters, an interruption makes the next Enter count as the first of a new run
    // (EnterCount 1), and only the third Enter after it evaluates.
    void enterRunIsBrokenByAnythingElse() {
        QFETCH(QString, interruption);
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("abc\ndef"));
        PressEnter(&f.view);
        PressEnter(&f.view);
        if (interruption == QStringLiteral("letter")) {
            TypeText(&f.view, QStringLiteral("x"));
        } else if (interruption == QStringLiteral("arrow")) {
            SendKey(&f.view, Qt::Key_Up);
        } else if (interruption == QStringLiteral("click")) {
            // The caret is moved in code without a key event, standing for a mouse click.
            QTextCursor cursor = f.view.textCursor();
            cursor.setPosition(1);
            f.view.setTextCursor(cursor);
        } else {
            // Text is inserted without a key event, standing for a paste.
            f.view.insertPlainText(QStringLiteral("y"));
        }
        // Taken after the interruption, so it still holds the two breaks of the broken run. Those
        // stay in the typed text.
        const std::string before = f.view.TextBytes();
        PressEnter(&f.view);
        QCOMPARE(results_->Count(), 0);
        QCOMPARE(f.view.EnterCount(), 1);
        PressEnter(&f.view);
        QCOMPARE(results_->Count(), 0);
        PressEnter(&f.view);
        QCOMPARE(results_->Count(), 1);
        // The two breaks of the new run are gone; everything typed stays.
        QCOMPARE(results_->entries.at(0).typedText, before);
    }

    // A student who typed the whole of a maximum-length etalon still gets the
    // result: an Enter the limit refuses counts, and only the breaks the run
    // really inserted are taken out again.
    void threeEntersAtTheLimitEvaluate_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("room_for_one_break") << zapis::kEditorTextLimit - 2;
        // A break is two bytes (\r\n), so here only one byte is free.
        QTest::newRow("room_for_half_a_break") << zapis::kEditorTextLimit - 1;
        QTest::newRow("full") << zapis::kEditorTextLimit;
    }
    // The text is set directly at its length, and three Enters must still evaluate. In the first
    // row the first break fills the text to the limit and the others are refused. In the other
    // rows every break is refused, yet all three count.
    void threeEntersAtTheLimitEvaluate() {
        QFETCH(int, length);
        auto& f = *fixture_;
        const std::string typed(static_cast<std::size_t>(length), 'a');
        f.view.SetTextBytes(typed);
        f.view.moveCursor(QTextCursor::End);
        PressEnter(&f.view);
        // Read right after the first Enter with no advance between, so it equals the clock at that
        // Enter.
        const std::int64_t firstEnter = clock_->SteadyMs();
        clock_->Advance(700);
        PressEnter(&f.view);
        clock_->Advance(700);
        PressEnter(&f.view);
        QCOMPARE(results_->Count(), 1);
        // The typed bytes exactly: only a break the run really inserted is removed, so no 'a' is
        // cut.
        QCOMPARE(results_->entries.at(0).typedText, typed);
        QCOMPARE(results_->entries.at(0).elapsedMs, int(firstEnter - f.session.KeyStats().startTime));
    }

    // Ctrl+H, Ctrl+F and Ctrl+G open find pages 1, 0 and 2. They come with the control characters
    // their key events carry, yet type nothing.
    void ctrlKeysOpenFindPagesWithoutTyping() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("ab"));
        SendKey(&f.view, Qt::Key_H, QStringLiteral("\b"), Qt::ControlModifier);
        QVERIFY(f.exercise.Find().FindSheet().IsOpen());
        QCOMPARE(f.exercise.Find().FindSheet().ActivePage(), 1);
        SendKey(&f.view, Qt::Key_F, QStringLiteral("\x06"), Qt::ControlModifier);
        QCOMPARE(f.exercise.Find().FindSheet().ActivePage(), 0);
        SendKey(&f.view, Qt::Key_G, QStringLiteral("\x07"), Qt::ControlModifier);
        QCOMPARE(f.exercise.Find().FindSheet().ActivePage(), 2);
        QCOMPARE(f.view.TextBytes(), std::string("ab"));
        // Ctrl+H carries "\b", but it is not recorded as a Backspace.
        QCOMPARE(f.session.KeyStats().chars[8].count, 0);
    }

    // In a read-only view, typed characters and the Enter are dropped. No timer starts, and the
    // state stays empty.
    void readOnlyTextDropsCharacters() {
        auto& f = *fixture_;
        f.view.setReadOnly(true);
        TypeText(&f.view, QStringLiteral("ab\n"));
        QCOMPARE(f.view.TextBytes(), std::string());
        QCOMPARE(f.host.timerStarts, 0);
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEmpty);
    }

    void slovakLettersTypedAsKeyEvents_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lower case") << QStringLiteral("ľščťžýáíéúäôňď");
        QTest::newRow("capitals") << QStringLiteral("ĽŠČŤŽÝÁÍÉÚÄÔŇĎ");
    }
    // Each letter is sent as a key event and stored as its Windows-1250 byte. All fourteen letters
    // in a row differ, so each byte's count is 1.
    void slovakLettersTypedAsKeyEvents() {
        QFETCH(QString, typed);
        auto& f = *fixture_;
        TypeText(&f.view, typed);
        QCOMPARE(f.view.TextBytes(), zapis::ToWindows1250(typed));
        for (const QChar c : typed) {
            QCOMPARE(f.session.KeyStats().chars[Byte(c.unicode())].count, 1);
        }
    }

    // A dead key combines with the letter only when the code page has the result. Otherwise the
    // accent is typed, followed by the letter unchanged.
    void deadKeyThenLetter_data() {
        QTest::addColumn<int>("deadKey");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("caron c") << int(Qt::Key_Dead_Caron) << QStringLiteral("c") << QStringLiteral("č");
        QTest::newRow("acute a") << int(Qt::Key_Dead_Acute) << QStringLiteral("a") << QStringLiteral("á");
        QTest::newRow("acute é, a letter with the accent already")
            << int(Qt::Key_Dead_Acute) << QStringLiteral("é") << QStringLiteral("´é");
        QTest::newRow("caron š, a letter with the accent already")
            << int(Qt::Key_Dead_Caron) << QStringLiteral("š") << QStringLiteral("ˇš");
        QTest::newRow("diaeresis ä, a letter with the accent already")
            << int(Qt::Key_Dead_Diaeresis) << QStringLiteral("ä") << QStringLiteral("¨ä");
        QTest::newRow("circumflex o")
            << int(Qt::Key_Dead_Circumflex) << QStringLiteral("o") << QStringLiteral("ô");
        QTest::newRow("acute q, no such letter")
            << int(Qt::Key_Dead_Acute) << QStringLiteral("q") << QStringLiteral("´q");
        QTest::newRow("acute ô, no such letter in the code page")
            << int(Qt::Key_Dead_Acute) << QStringLiteral("ô") << QStringLiteral("´ô");
        QTest::newRow("caron á, a letter with another accent")
            << int(Qt::Key_Dead_Caron) << QStringLiteral("á") << QStringLiteral("ˇá");
        QTest::newRow("caron a, no such letter in the code page")
            << int(Qt::Key_Dead_Caron) << QStringLiteral("a") << QStringLiteral("ˇa");
    }
    void deadKeyThenLetter() {
        QFETCH(int, deadKey);
        QFETCH(QString, letter);
        QFETCH(QString, expected);
        auto& f = *fixture_;
        // The 'x' starts the timing, so the dead key's and the letter's intervals are measured
        // from it. They are 200 ms each.
        TypeText(&f.view, QStringLiteral("x"));
        clock_->Advance(200);
        SendKey(&f.view, deadKey);
        clock_->Advance(200);
        TypeText(&f.view, letter);
        QCOMPARE(f.view.TextBytes(), zapis::ToWindows1250(QStringLiteral("x") + expected));
        // The last character is the combined letter or the plain letter. Only its record is
        // checked here.
        const auto last = Byte(expected.back().unicode());
        QCOMPARE(f.session.KeyStats().chars[last].count, 1);
        // After the caron or the acute the interval of both keys is halved;
        // the circumflex is a key of its own. Either way 200 ms here.
        QCOMPARE(f.session.KeyStats().chars[last].timeMs, 200);
    }

    // A Windows dead key before a key it does not combine with types its
    // accent, then the key does what it does; before the space it types the
    // accent alone. ´ ˇ ¨ are the dead keys here; \t Tab, \n Enter, \b
    // Backspace, \x1b Escape.
    void deadKeyBeforeAKeyItDoesNotCombineWith_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // Adds a row whose name is given literally.
        const auto row = [](const char* name, const QString& keys, const QString& expected) {
            QTest::newRow(name) << keys << expected;
        };
        row("acute j", QStringLiteral("´j"), QStringLiteral("´j"));
        row("acute J", QStringLiteral("´J"), QStringLiteral("´J"));
        row("acute v", QStringLiteral("´v"), QStringLiteral("´v"));
        row("caron v", QStringLiteral("ˇv"), QStringLiteral("ˇv"));
        row("acute V", QStringLiteral("´V"), QStringLiteral("´V"));
        for (const char* key : {"1", "5", "+", "-", "=", "("}) {
            const QString keys = QStringLiteral("ˇ") + QLatin1String(key);
            // Caron before a digit or sign types the caron, then the character itself.
            QTest::addRow("caron %s", key) << keys << keys;
        }
        // Before a space, only the accent is typed, and the space is consumed.
        row("acute space", QStringLiteral("´ "), QStringLiteral("´"));
        row("acute q", QStringLiteral("´q"), QStringLiteral("´q"));
        row("acute b", QStringLiteral("´b"), QStringLiteral("´b"));
        row("acute acute", QStringLiteral("´´"), QStringLiteral("´´"));
        // The second acute types both accents, so the 'a' finds no dead key pending and stays
        // plain.
        row("acute acute a, nothing left pending", QStringLiteral("´´a"), QStringLiteral("´´a"));
        row("acute caron c", QStringLiteral("´ˇc"), QStringLiteral("´ˇc"));
        row("caron diaeresis space", QStringLiteral("ˇ¨ "), QStringLiteral("ˇ¨ "));
        row("acute Tab", QStringLiteral("´\t"), QStringLiteral("´\t"));
        row("acute Enter", QStringLiteral("´\n"), QStringLiteral("´\n"));
        // Escape leaves the accent and types nothing of its own.
        row("acute Escape", QStringLiteral("´\x1b"), QStringLiteral("´"));
        // Backspace right after the dead key takes the accent back.
        row("acute Backspace, the accent taken back", QStringLiteral("xy´\b"), QStringLiteral("xy"));
    }
    // Each marker character is turned into its key. Any other character is typed as text.
    void deadKeyBeforeAKeyItDoesNotCombineWith() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        auto& f = *fixture_;
        for (const QChar c : keys) {
            switch (c.unicode()) {
            case u'´':
                SendKey(&f.view, Qt::Key_Dead_Acute);
                break;
            case u'ˇ':
                SendKey(&f.view, Qt::Key_Dead_Caron);
                break;
            case u'¨':
                SendKey(&f.view, Qt::Key_Dead_Diaeresis);
                break;
            case u'\t':
                SendKey(&f.view, Qt::Key_Tab, QStringLiteral("\t"));
                break;
            case u'\b':
                SendKey(&f.view, Qt::Key_Backspace, QStringLiteral("\b"));
                break;
            case u'\x1b':
                SendKey(&f.view, Qt::Key_Escape, QStringLiteral("\x1b"));
                break;
            default:
                TypeText(&f.view, QString(c));
                break;
            }
        }
        // \n in the expectation becomes \r\n to match how the view stores breaks.
        QCOMPARE(f.view.TextBytes(),
                 zapis::ToWindows1250(QString(expected).replace(u'\n', QStringLiteral("\r\n"))));
    }

    // Two dead keys type both accents; each is recorded as its dead key is,
    // and the key after them is a key of its own.
    void twoDeadKeysLeaveNothingPending() {
        // Worked times with x at T. The caron comes at T+100, the circumflex at T+200 and 'a' at
        // T+300. The accents' 200 ms is halved to 100 and given to '^', and 'a' gets its own 100.
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("x"));
        clock_->Advance(100);
        SendKey(&f.view, Qt::Key_Dead_Caron);
        clock_->Advance(100);
        SendKey(&f.view, Qt::Key_Dead_Circumflex);
        clock_->Advance(100);
        TypeText(&f.view, QStringLiteral("a"));
        QCOMPARE(f.view.TextBytes(), zapis::ToWindows1250(QStringLiteral("xˇ^a")));
        const auto& records = f.session.KeyStats().chars;
        QCOMPARE(records[0xA1].count, 0);
        QCOMPARE(records[u'^'].count, 1);
        QCOMPARE(records[u'^'].timeMs, 100); // both keys, halved after the caron
        // The 'a' is not combined, because nothing is pending after two dead keys.
        QCOMPARE(records[u'a'].count, 1);
        QCOMPARE(records[u'a'].timeMs, 100);
    }

    // A letter an input method commits while a dead key is pending is the
    // letter that dead key composed.
    void committedLetterAfterPendingDeadKey() {
        // An input method commits é while the acute is pending. The result is one é, not an accent
        // followed by é, and the pending dead key is cleared.
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("x"));
        SendKey(&f.view, Qt::Key_Dead_Acute);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(&f.view, &commit);
        QCOMPARE(f.view.TextBytes(), zapis::ToWindows1250(QStringLiteral("xé")));
        QCOMPARE(f.session.KeyStats().chars[Byte(u'é')].count, 1);
        QCOMPARE(f.session.KeyStats().deadKeyPending, 0);
    }

    // A committed š with no dead key is recorded as if caron and letter had been typed. The 400 ms
    // interval is halved to 200, as for a typed caron.
    void composedInputCountsAsAccentAndLetter() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("x"));
        clock_->Advance(400);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("š"));
        QApplication::sendEvent(&f.view, &commit);
        QCOMPARE(f.view.TextBytes(), zapis::ToWindows1250(QStringLiteral("xš")));
        QCOMPARE(f.session.KeyStats().chars[Byte(u'š')].count, 1);
        QCOMPARE(f.session.KeyStats().chars[Byte(u'š')].timeMs, 200); // halved like a typed caron
        QCOMPARE(f.session.KeyStats().chars[0xA1].count, 0);
    }

    // Rows are generated for every dead key and letter. The pair is normalized to form C and kept
    // only when it becomes one character. For example, 'a' with the combining acute gives 'á' and
    // is kept; a pair with no precomposed character stays two units and is skipped.
    void composedInputTypesLikeTheKeys_data() {
        QTest::addColumn<int>("deadKey");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("composed");
        // One dead key: its row-name text, its Qt key code and the combining mark it stands for.
        struct DeadKey {
            const char* name;
            int key;
            char16_t mark;
        };
        // The dead keys of the Slovak layout with their combining marks.
        const DeadKey deadKeys[] = {
            {"grave", Qt::Key_Dead_Grave, 0x0300},
            {"acute", Qt::Key_Dead_Acute, 0x0301},
            {"circumflex", Qt::Key_Dead_Circumflex, 0x0302},
            {"tilde", Qt::Key_Dead_Tilde, 0x0303},
            {"breve", Qt::Key_Dead_Breve, 0x0306},
            {"dot above", Qt::Key_Dead_Abovedot, 0x0307},
            {"diaeresis", Qt::Key_Dead_Diaeresis, 0x0308},
            {"ring", Qt::Key_Dead_Abovering, 0x030A},
            {"double acute", Qt::Key_Dead_Doubleacute, 0x030B},
            {"caron", Qt::Key_Dead_Caron, 0x030C},
            {"cedilla", Qt::Key_Dead_Cedilla, 0x0327},
            {"ogonek", Qt::Key_Dead_Ogonek, 0x0328},
        };
        // Letters that make a Windows-1250 letter with some of the accents
        // (á ä č ľ ň ô ő ş ů ž ...) and letters that make one only Unicode has
        // (ḱ ǎ ǵ ẃ ố ...), in both cases; only pairs that an input method can
        // commit as one character.
        const QString letters = QStringLiteral("aAcCeEgGkKlLnNoOsSuUwWyYzZôÔ");
        for (const DeadKey& deadKey : deadKeys) {
            for (const QChar letter : letters) {
                const QString composed =
                    (QString(letter) + QChar(deadKey.mark)).normalized(QString::NormalizationForm_C);
                // Size 1 means an input method could commit the pair as one character.
                if (composed.size() == 1) {
                    QTest::addRow("%s %s", deadKey.name, QString(letter).toUtf8().constData())
                        << deadKey.key << QString(letter) << composed;
                }
            }
        }
    }
    // The same input is typed two ways into two separate views. One uses keys: 'x', 400 ms, dead
    // key, letter. The other commits the composed character after the same 400 ms. Text, every
    // byte's count and time, and the pending state must match.
    void composedInputTypesLikeTheKeys() {
        QFETCH(int, deadKey);
        QFETCH(QString, letter);
        QFETCH(QString, composed);
        auto& byKeys = *fixture_;
        TypeText(&byKeys.view, QStringLiteral("x"));
        clock_->Advance(400);
        SendKey(&byKeys.view, deadKey);
        TypeText(&byKeys.view, letter);

        // A second, independent view with its own clock, so its session's statistics start from
        // nothing.
        ViewWithSeams byInput;
        zapis::FakeClock inputClock;
        byInput.services.Use(inputClock);
        TypeText(&byInput.view, QStringLiteral("x"));
        inputClock.Advance(400);
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QApplication::sendEvent(&byInput.view, &commit);

        QCOMPARE(byInput.view.TextBytes(), byKeys.view.TextBytes());
        const auto& keyStats = byKeys.session.KeyStats();
        const auto& inputStats = byInput.session.KeyStats();
        // All 256 byte slots are compared, so a stray record under the accent's byte would also
        // fail.
        for (int c = 0; c < 256; ++c) {
            QCOMPARE(inputStats.chars[c].count, keyStats.chars[c].count);
            QCOMPARE(inputStats.chars[c].timeMs, keyStats.chars[c].timeMs);
        }
        QCOMPARE(inputStats.deadKeyPending, keyStats.deadKeyPending);
    }

    void committedCharWithoutDeadKeyAccentIsUnknown_data() {
        QTest::addColumn<QString>("committed");
        QTest::newRow("no accent (eng)") << QStringLiteral("ŋ");
        QTest::newRow("an accent no dead key types (a macron)") << QStringLiteral("ā");
        QTest::newRow("two accents (u diaeresis macron)") << QStringLiteral("ǖ");
    }
    // A character whose accent no dead key types is stored as '?'. It is recorded once under '?',
    // nothing is recorded under 0xA8, and no dead key is left pending.
    void committedCharWithoutDeadKeyAccentIsUnknown() {
        QFETCH(QString, committed);
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("x"));
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(&f.view, &commit);
        QCOMPARE(f.view.TextBytes(), std::string("x?"));
        QCOMPARE(f.session.KeyStats().chars['?'].count, 1);
        QCOMPARE(f.session.KeyStats().chars[0xA8].count, 0);
        QCOMPARE(f.session.KeyStats().deadKeyPending, 0);
    }

    // A layout change after typing has started raises one error box. The guard switches the active
    // layout back, keeps the recorded layout, and still inserts the character. The next key finds
    // no change and shows nothing more.
    void layoutChangeWhileTypingIsRefused() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("ab"));
        // The fake's active layout id is changed before the next key, so the guard sees a
        // different id than the one typing started with.
        f.layouts.activeId = "00000405";
        TypeText(&f.view, QStringLiteral("c"));
        QCOMPARE(f.messages.Texts(), QStringList{kLayoutRefused});
        QCOMPARE(f.messages.shown.front().title, zapis::kTitleError);
        QCOMPARE(f.messages.shown.front().icon, QMessageBox::Critical);
        // The guard reactivated the earlier layout, which is why the key at the next step raises
        // no second box.
        QCOMPARE(f.layouts.activeId, std::string("0000041B")); // active again
        QCOMPARE(f.session.TypedText().keyboardLayout, 0);
        QCOMPARE(f.view.TextBytes(), std::string("abc")); // the character still goes in
        TypeText(&f.view, QStringLiteral("d"));
        QCOMPARE(f.messages.shown.size(), size_t(1));
    }

    // With the text empty, even though typing has started, a new layout is adopted silently. The
    // recorded layout changes, and nothing is reactivated.
    void layoutChangeOnEmptyTextIsAdopted() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("a"));
        f.view.selectAll();
        // The text is removed through a cursor, not a key, so typingStarted stays 1, as the next
        // line checks.
        f.view.textCursor().removeSelectedText();
        QCOMPARE(f.view.TextBytes(), std::string());
        QCOMPARE(int(int(f.session.TypedText().typingStarted)), 1); // typing had started
        f.layouts.activeId = "00000409";
        TypeText(&f.view, QStringLiteral("b"));
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(f.session.TypedText().keyboardLayout, 2);
        // When it adopts a layout, the guard activates none.
        QCOMPARE(f.layouts.activated.size(), size_t(0));
    }

    // A time-out while the layout message is open waits until the key has
    // been handled, then evaluates once.
    void timeoutDuringLayoutMessageIsHeld() {
        // The time-out fires from inside the open layout box. It must not evaluate there; it
        // evaluates once after the key has been handled, and then with the key's character in the
        // text.
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("ab"));
        // Declared after the fixture, so it is destroyed first and restores the fixture's messages
        // in time.
        MessagesWithHook messages(f.services); // in place of the fixture's until the end of the test
        // −1 shows whether the hook ran at all. If no box opened, it stays −1 and the comparison
        // fails.
        int evaluationsWhileOpen = -1;
        messages.whileOpen = [&] {
            f.exercise.Evaluation().EvaluateOnTimeout();
            evaluationsWhileOpen = results_->Count();
        };
        clock_->Advance(60000);
        f.layouts.activeId = "00000405";
        TypeText(&f.view, QStringLiteral("c"));
        QCOMPARE(messages.texts, QStringList{kLayoutRefused});
        QCOMPARE(evaluationsWhileOpen, 0);
        QCOMPARE(results_->Count(), 1);
        // The 'c' that raised the box is in the evaluated text, so the held time-out ran after the
        // key was inserted.
        QCOMPARE(results_->entries.at(0).typedText, std::string("abc"));
        QVERIFY(!f.host.timerRunning);
    }

    // The third Enter comes while the layout message is open and the time
    // runs out meanwhile: the Enter evaluates, the held time-out is dropped.
    void aHeldTimeoutIsDroppedByTheThirdEnter() {
        // The third Enter raises the layout box, and the time-out arrives while it is open. The
        // Enter's own evaluation wins, exactly one result is logged, and the run's breaks are
        // gone, leaving "ab".
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("ab"));
        PressEnter(&f.view);
        PressEnter(&f.view);
        MessagesWithHook messages(f.services);
        // Only the time-out is triggered here; the hook records no count.
        messages.whileOpen = [&] { f.exercise.Evaluation().EvaluateOnTimeout(); };
        f.layouts.activeId = "00000405";
        PressEnter(&f.view);
        QCOMPARE(messages.texts, QStringList{kLayoutRefused});
        QCOMPARE(results_->Count(), 1);
        QCOMPARE(results_->entries.at(0).typedText, std::string("ab"));
    }

    // F3 leaves the caret where it was, F1 asks the host for help once, and neither key types
    // anything.
    void functionKeys() {
        auto& f = *fixture_;
        TypeText(&f.view, QStringLiteral("ab"));
        const int caret = f.view.textCursor().position();
        SendKey(&f.view, Qt::Key_F3);
        QCOMPARE(f.view.textCursor().position(), caret);
        SendKey(&f.view, Qt::Key_F1);
        QCOMPARE(f.host.helpRequests, 1);
        QCOMPARE(f.view.TextBytes(), std::string("ab"));
    }

  private:
    // Held by pointer so that init can make a fresh one for each test and cleanup can release them
    // in order.
    std::unique_ptr<zapis::FakeClock> clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
    std::unique_ptr<ResultLog> results_;
    // Created once with the test object, so every test loads its etalon into the same temporary
    // folder. The folder is removed when the object is destroyed.
    QTemporaryDir etalonFolder_;
};

// Creates the application and runs each private slot as a test, with init before and cleanup after
// every one.
QTEST_MAIN(TypingTest)
#include "tst_typing.moc"
