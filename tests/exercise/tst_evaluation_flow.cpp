// The evaluation's start: the typed text taken from the editor, with the
// header of a saved typed text read and removed, and the end of the writing
// time with nothing typed.

#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "exercise/typed_text_display.h"
#include "support/etalon_files.h"
#include "support/session_test_access.h"
#include "view/typing_test_support.h"
#include "view/view_in_frame_support.h"

#include "document/editor_text.h"
#include "evaluation/clock.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/key_stats.h"
#include "evaluation/report_field.h"
#include "evaluation/text_normalization.h"
#include "evaluation/typed_text_header.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using zapis::TypedTextPrepared;
using zapis::testing::ResultLog;
using zapis::testing::ViewInFrame;
using zapis::testing::ViewWithSeams;

namespace {

// The typed text taken for an evaluation, as every trigger takes it.
TypedTextPrepared PrepareTypedText(ViewInFrame& f) {
    // The tests read the outcome from f.session and f.view afterwards, so the call goes through
    // the exercise the frame holds, which works on that same session and view.
    return f.frame->Exercise()->Evaluation().PrepareTypedText();
}

// The second header line: dashes, the author name ending in a colon, a time stamp and dashes. The
// name, here xy, is what the display later reports as the text author.
const std::string kRule = "----- xy: 2024/01/31 10:20:30 -----";
const std::string kBody = "Ahoj svet\r\nDruhy riadok";
// A saved typed text as the tests expect it: the time line, the dashed line, one empty line, then
// the body, with a CR LF pair between lines. Preparing it leaves only kBody in the editor.
const std::string kTimedFile = "Doba: 12.3 [s]\r\n" + kRule + "\r\n\r\n" + kBody;
// The one refusal message expected for every malformed header, whatever part of it is wrong.
const QString kBadHeader = QStringLiteral("Text na vyhodnotenie má nesprávnu hlavičku");

// Writes the bytes to typed.txt through the fixture and opens that file as the document, so the
// text arrives as an opened file rather than as typing.
void OpenText(ViewInFrame& f, const std::string& bytes) {
    f.doc->OpenDocumentFile(f.Write(QStringLiteral("typed.txt"), bytes));
}

// Builds the text the comparison is expected to hold on a copy taken by value: the end is trimmed
// first, then the text is normalised.
std::string Normalised(std::string text) {
    zapis::TrimTextEnd(text);
    zapis::NormalizeText(text);
    return text;
}

} // namespace

class EvaluationFlowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void emptyEditorIsRefused() {
        ViewInFrame f;
        // With nothing in the editor the preparation is refused, and exactly one error box is
        // shown, which the message list and its title confirm.
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::refused);
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Text na vyhodnotenie je prázdny")});
        QCOMPARE(f.messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
    }

    void textTypedInANewDocumentIsTakenAsItIs() {
        ViewInFrame f;
        // Lines that look like a saved header, typed into a new document, stay part of the text:
        // the kind is hkNotExamined and the raw text keeps every byte, including the trailing
        // space and break.
        f.view->SetTextBytes("Doba: 12.3 [s]\r\n" + kRule + "\r\nabc \r\n");
        zapis::testing::SetTypingState(f.session, TypingState::tsTyping);
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);
        QCOMPARE(f.session.TypedText().headerKind, int(hkNotExamined));
        QCOMPARE(f.session.DisplayLines().rawTypedText, f.view->TextBytes());
        QCOMPARE(f.session.TypedTextForComparison(), Normalised(f.view->TextBytes()));
    }

    void openedTextWithHeader() {
        ViewInFrame f;
        OpenText(f, kTimedFile);
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);

        QCOMPARE(f.session.TypedText().headerKind, int(hkTimed));
        // 1 because the opened text was not typed into; the timed_header_typed_into row expects 0
        // for the same file.
        QCOMPARE(f.session.TypedText().timeMeasured, 1);
        QCOMPARE(int(f.session.TypedText().evaluatedLater), 1);
        // The header's 12.3 s becomes 12.3 × 1000 = 12300 ms.
        QCOMPARE(f.session.KeyStats().elapsedMs, 12300);
        // The two header lines and the empty line after them are gone from the editor, while the
        // body keeps its inner CR LF.
        QCOMPARE(f.view->TextBytes(), kBody);
        QCOMPARE(f.session.DisplayLines().rawTypedText, kBody);
        QCOMPARE(f.session.DisplayLines().savedHeaderLine1, std::string("Doba: 12.3 [s]"));
        QCOMPARE(f.session.DisplayLines().savedHeaderLine2, kRule);
        QCOMPARE(f.session.TypedTextForComparison(), Normalised(kBody));
        // The header names the author of the text; the open profile stays.
        QCOMPARE(f.frame->Exercise()->Display().TextAuthor(), QStringLiteral("xy"));
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("ZapisEditor"));
        QVERIFY(f.messages.shown.empty());
    }

    void openedTexts_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("typedInto");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("timeMeasured");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<QByteArray>("left"); // the editor text afterwards
        QTest::addColumn<QString>("author");
        const QByteArray timed = QByteArray::fromStdString(kTimedFile);
        const QByteArray body = QByteArray::fromStdString(kBody);
        QTest::newRow("timed_header")
            << timed << false << int(hkTimed) << 1 << 12300 << body << QStringLiteral("xy");
        // Typing into an opened text still reads its header time, but the time no longer counts as
        // measured, so timeMeasured is 0.
        QTest::newRow("timed_header_typed_into")
            << timed << true << int(hkTimed) << 0 << 12300 << body << QStringLiteral("xy");
        // The header the program writes when no time was measured.
        QTest::newRow("no_time_header")
            << QByteArray::fromStdString("Doba: 0.0 [s]\r\n" + kRule + "\r\n\r\n" + kBody) << false
            << int(hkTimed) << 0 << CKeyStats::kNotMeasured << body << QStringLiteral("xy");
        // A one-letter name before the colon is still a valid author; 2.0 s gives 2000 ms.
        QTest::newRow("one_letter_name")
            << QByteArray::fromStdString("Doba: 2.0 [s]\r\n----- J: 2024/01/31 10:20:30 -----\r\n\r\n" +
                                         kBody)
            << false << int(hkTimed) << 1 << 2000 << body << QStringLiteral("J");
        // Without a header nothing is removed, the kind is hkNone, no time is known and the author
        // stays the default student name.
        QTest::newRow("no_header") << body << false << int(hkNone) << 0 << CKeyStats::kNotMeasured << body
                                   << QStringLiteral("ZapisEditor");
    }

    void openedTexts() {
        QFETCH(QByteArray, file);
        QFETCH(bool, typedInto);
        QFETCH(int, kind);
        QFETCH(int, timeMeasured);
        QFETCH(int, elapsedMs);
        QFETCH(QByteArray, left);
        QFETCH(QString, author);
        ViewInFrame f;
        OpenText(f, file.toStdString());
        if (typedInto) {
            zapis::testing::SetTypingState(f.session, TypingState::tsTyping);
        }
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);
        QCOMPARE(f.session.TypedText().headerKind, kind);
        QCOMPARE(f.session.TypedText().timeMeasured, timeMeasured);
        QCOMPARE(f.session.KeyStats().elapsedMs, elapsedMs);
        QCOMPARE(QByteArray::fromStdString(f.view->TextBytes()), left);
        QCOMPARE(f.frame->Exercise()->Display().TextAuthor(), author);
    }

    void badHeaderIsRefusedAndLeftInTheEditor_data() {
        QTest::addColumn<QByteArray>("file");
        // Each row breaks one part of the header: a time with no number, a time of 0.0004 s (that
        // is 0.4 ms, under one millisecond), and a dashed line with no name.
        QTest::newRow("no_number") << QByteArray::fromStdString("Doba: x [s]\r\n" + kRule + "\r\n\r\nabc");
        QTest::newRow("below_a_millisecond")
            << QByteArray::fromStdString("Doba: 0.0004 [s]\r\n" + kRule + "\r\n\r\nabc");
        QTest::newRow("no_name") << QByteArray("Doba: 1.0 [s]\r\n----- 2024/01/31\r\n\r\nabc");
    }

    void badHeaderIsRefusedAndLeftInTheEditor() {
        QFETCH(QByteArray, file);
        ViewInFrame f;
        OpenText(f, file.toStdString());
        // A bad header refuses the evaluation with hkBad, and the editor keeps the opened bytes
        // untouched, header included.
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::refused);
        QCOMPARE(f.messages.Texts(), QStringList{kBadHeader});
        QCOMPARE(f.session.TypedText().headerKind, int(hkBad));
        QCOMPARE(QByteArray::fromStdString(f.view->TextBytes()), file);
    }

    void headerLinesWiderThanTheWindowAreRemovedWhole() {
        ViewInFrame f;
        f.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        // 300 letters of name make the dashed line far wider than the shown window.
        const std::string longRule = "----- " + std::string(300, 'n') + ": 2024/01/31 10:20:30 -----";
        OpenText(f, "Doba: 12.3 [s]\r\n" + longRule + "\r\n\r\n" + kBody);
        // The dashed line takes several lines on screen.
        QVERIFY(zapis::WrappedLineCount(*f.view->document()) > 5);
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);
        // The header is removed by text lines, not by screen lines, so the whole wrapped dashed
        // line goes and the body is left.
        QCOMPARE(f.view->TextBytes(), kBody);
        QCOMPARE(f.session.DisplayLines().savedHeaderLine2, longRule);
    }

    // The first attempt removed the header, then stopped before evaluating (the
    // etalon choice was cancelled): the next attempt still has the header's
    // time and author, and removes nothing more from the editor.
    void attemptAfterAnAbandonedOneKeepsTheHeader_data() {
        QTest::addColumn<bool>("typedIntoMeanwhile");
        QTest::addColumn<int>("timeMeasured");
        QTest::newRow("untouched") << false << 1;
        QTest::newRow("typed_into_meanwhile") << true << 0;
    }

    void attemptAfterAnAbandonedOneKeepsTheHeader() {
        QFETCH(bool, typedIntoMeanwhile);
        QFETCH(int, timeMeasured);
        ViewInFrame f;
        OpenText(f, kTimedFile);
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);
        // The abandoned attempt leaves the typing state empty, although the header is already gone
        // from the editor.
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEmpty);
        if (typedIntoMeanwhile) {
            zapis::testing::SetTypingState(f.session, TypingState::tsTyping);
        }

        // The editor now holds only kBody, yet the second attempt reports the header that the
        // first attempt read.
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);
        QCOMPARE(f.session.TypedText().headerKind, int(hkTimed));
        // Typing between the attempts clears the time flag, as it does for an opened text typed
        // into before its first attempt.
        QCOMPARE(f.session.TypedText().timeMeasured, timeMeasured);
        QCOMPARE(int(f.session.TypedText().evaluatedLater), 1);
        QCOMPARE(f.session.KeyStats().elapsedMs, 12300);
        QCOMPARE(f.frame->Exercise()->Display().TextAuthor(), QStringLiteral("xy"));
        QCOMPARE(f.view->TextBytes(), kBody);
        QCOMPARE(f.session.DisplayLines().rawTypedText, kBody);
        QCOMPARE(f.session.DisplayLines().savedHeaderLine1, std::string("Doba: 12.3 [s]"));
        QCOMPARE(f.session.DisplayLines().savedHeaderLine2, kRule);
        QVERIFY(f.messages.shown.empty());
    }

    void reEvaluationUsesTheTextOfTheFirst() {
        ViewInFrame f;
        OpenText(f, kTimedFile);
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);
        // The state is set as after an evaluation, and the editor is then changed, to show that
        // the second preparation ignores the editor.
        zapis::testing::SetTypingState(f.session, TypingState::tsEvaluated);
        f.view->SetTextBytes("the evaluated text");
        QCOMPARE(f.session.TypedText().headerKind, int(hkTimed)); // taken out at the first
        QVERIFY(PrepareTypedText(f) == TypedTextPrepared::ready);
        // The raw text is still the body taken at the first preparation, and the editor's new text
        // is left as it is.
        QCOMPARE(f.session.DisplayLines().rawTypedText, kBody);
        QCOMPARE(f.view->TextBytes(), std::string("the evaluated text"));
        QVERIFY(f.messages.shown.empty());
    }

    // The time ran out before the first key.
    void timeoutWithNothingTypedIsRefused() {
        zapis::FakeClock clock;
        ViewWithSeams f;
        f.services.Use(clock);
        const ResultLog results(f.session);
        QTemporaryDir etalonFolder;
        // An etalon of abc is loaded from a temporary folder, so the timeout has an etalon to
        // evaluate against.
        QVERIFY(zapis::testing::LoadEtalonBytes(f.session, etalonFolder.path(), "abc"));
        f.dialogs.answers = {QDialog::Accepted};
        f.exercise.Evaluation().EvaluateOnTimeout();
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Nebol napísaný ani jeden znak")});
        // No result is recorded, the elapsed time stays not measured and timeMeasured is -1, apart
        // from the 0 and 1 that opened texts give.
        QCOMPARE(results.Count(), 0);
        QCOMPARE(f.session.KeyStats().elapsedMs, CKeyStats::kNotMeasured);
        QCOMPARE(f.session.TypedText().timeMeasured, -1);
    }
};

QTEST_MAIN(EvaluationFlowTest)
#include "tst_evaluation_flow.moc"
