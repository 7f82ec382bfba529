// The displays after an evaluation, as the editor follows the session: the
// evaluated text, and the typed text with or without its header.

#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "support/session_test_access.h"
#include "support/view_setting.h"
#include "view/view_in_frame_support.h"

#include "evaluation/clock.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/typed_text_header.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using zapis::ViewSettings;
using zapis::testing::SetViewSetting;
using zapis::testing::ViewInFrame;

namespace {

// The rule line of a timed header. The name between the dashes and the colon is what later checks
// expect at the front of a document title, as in "xy_Diktat_htx".
const std::string kRule = "----- xy: 2024/01/31 10:20:30 -----";
// A body of two lines with CRLF endings. Every typed-text display is expected to end in exactly
// these bytes.
const std::string kBody = "Ahoj svet\r\nDruhy riadok";
// A typed file with its header: the time line, the rule, an empty line, then the body. The opened
// rows expect this same prefix back byte for byte.
const std::string kTimedFile = "Doba: 12.3 [s]\r\n" + kRule + "\r\n\r\n" + kBody;

// The clock of the frame's services fixed for the object's lifetime.
class FixedClock {
  public:
    // The constructor sets a fixed "now" and installs it into the services. The services are held
    // by reference, so they must outlive this object; in each test the frame is declared first, so
    // this holds.
    explicit FixedClock(zapis::testing::TestServices& services) : services_(services) {
        // Titles, PDF titles and headers built during the test all show this moment, so their
        // expected strings can be written out in full.
        clock_.SetNow({2024, 5, 17, 13, 45, 9, 0});
        services_.Use(clock_);
    }
    // Destruction switches the services back to the system clock, so a later use of the same
    // services does not keep reading the fixed time.
    ~FixedClock() { services_.UseSystemClock(); }

  private:
    zapis::testing::TestServices& services_;
    zapis::FakeClock clock_;
};

void OpenText(ViewInFrame& f, const std::string& bytes) {
    // The bytes are written as "typed.txt" in the frame's file folder and then opened as the
    // document, the way a student's saved text would be.
    f.doc->OpenDocumentFile(f.Write(QStringLiteral("typed.txt"), bytes));
}

// One display line "abc" typed as "axc", evaluated against the etalon "abc"
// of "Diktat.txt", which is then forgotten, as after an etalon chosen for
// this evaluation only.
void FillResult(ViewInFrame& f) {
    // The etalon is opened for the next evaluation only. If it did not open, the comparison below
    // would have no reference.
    QCOMPARE(
        f.session.OpenEtalon(f.Write(QStringLiteral("Diktat.txt"), "abc"), zapis::EtalonUse::nextEvaluation),
        zapis::EtalonOpening::opened);
    // The order matters: the typed text must be kept and prepared before it is compared, and
    // compared before a result is computed. The etalon texts are forgotten only after that, so the
    // result and display lines survive without them.
    f.session.KeepTypedText("axc");
    f.session.PrepareTypedText();
    f.session.CompareWithReference();
    f.session.ComputeResult(etCharacter, false);
    f.session.ForgetEtalonTexts();
    // The three-character text gives exactly one display line; the expected composition below is
    // built from that same line.
    QCOMPARE(f.session.DisplayLines().textLines.size(), std::size_t{1});
}

} // namespace

// These tests cover two displays: the evaluated text built from a result, and the typed text shown
// with or without a header. In each, the view's bytes, the session's typing state, the document
// title and read-only mode are checked together.
class EvaluatedTextDisplayTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // ---- the evaluated text ----------------------------------------------------

    void evaluatedTextIsShownAsComposed() {
        // The frame is declared before the clock, so FixedClock's destructor runs while its
        // services still exist.
        ViewInFrame f;
        FixedClock clock(f.services);
        // 12300 ms elapsed is the same value given as settings.elapsedMs below, so both
        // compositions see one duration.
        zapis::testing::SetElapsedMs(f.session, 12300);
        // The evaluation unit is set before the result is filled, and the expected composition
        // uses the same unit.
        SetViewSetting(*f.frame->Exercise(), &ViewSettings::evalType, etSixGroup);
        FillResult(f);

        f.session.ShowEvaluatedText();

        // The expected text is composed independently from the same display and mark lines, result
        // record, settings and clock. Equality therefore shows that ShowEvaluatedText composes
        // from exactly these inputs.
        CResultRecord expectedRecord = f.session.Result();
        zapis::EvaluatedTextSettings settings;
        settings.authorName = "ZapisEditor";
        settings.elapsedMs = 12300;
        settings.evalType = etSixGroup;
        const zapis::EvaluatedText expected = zapis::ComposeEvaluatedText(
            f.session.DisplayLines().textLines, f.session.DisplayLines().markLines, expectedRecord, settings,
            f.services.Context().clock());
        QCOMPARE(f.session.EvaluatedText(), expected.text);
        QCOMPARE(f.view->TextBytes(), expected.text);
        QVERIFY(f.session.EvaluatedLines() == expected.pdfLines);
        // The PDF title is the author name and the fixed time, padded with one space on each side.
        QCOMPARE(f.session.PdfTitle(), QStringLiteral(" ZapisEditor: 2024/05/17 13:45:09 "));
        QCOMPARE(f.session.GetTypingState(), TypingState::tsEvaluated);
        // The title joins the author, the etalon title and "vtx". The empty path name means the
        // evaluated text belongs to no file on disk.
        QCOMPARE(f.doc->GetTitle(), QStringLiteral("ZapisEditor_Diktat_vtx"));
        QVERIFY(f.doc->GetPathName().isEmpty());
        QVERIFY(f.view->isReadOnly());
    }

    // Shown again (a category switch, the result laid out again) the text is
    // composed anew and put into the editor, whatever the editor showed
    // meanwhile; the editor ends at the start of the evaluated text.
    void evaluatedTextComposedAgain_data() {
        // Each row does something different between two calls to ShowEvaluatedText; the second
        // call must rewrite the editor whatever happened in between.
        QTest::addColumn<QString>("between");
        QTest::newRow("nothing in between") << QString();
        QTest::newRow("caret moved") << QStringLiteral("caret");
        QTest::newRow("other text shown") << QStringLiteral("other");
        QTest::newRow("other unit of evaluation") << QStringLiteral("unit");
    }

    void evaluatedTextComposedAgain() {
        QFETCH(QString, between);
        ViewInFrame f;
        FixedClock clock(f.services);
        FillResult(f);
        f.session.ShowEvaluatedText();
        if (between == QStringLiteral("caret")) {
            // Only the caret moves here; the text is left unchanged.
            f.view->moveCursor(QTextCursor::End);
        } else if (between == QStringLiteral("other")) {
            f.view->SetTextBytes("abc");
        } else if (between == QStringLiteral("unit")) {
            // Changing the evaluation unit between the calls means the second composition may
            // differ from the first.
            SetViewSetting(*f.frame->Exercise(), &ViewSettings::evalType, etSixGroup);
        }
        // The counter is connected only after the first show, so only edits made by the second
        // show count. Signals that neither remove nor add characters are ignored, so even the
        // "nothing in between" row must see the text actually put in again.
        int changes = 0;
        connect(f.view->document(), &QTextDocument::contentsChange, this,
                [&](int, int removed, int added) { changes += removed + added > 0 ? 1 : 0; });

        f.session.ShowEvaluatedText();

        QVERIFY(changes > 0);
        QCOMPARE(f.view->TextBytes(), f.session.EvaluatedText());
        // After the rewrite the caret is at position 0, with no selection, and the document is
        // unmodified.
        QCOMPARE(f.view->textCursor().position(), 0);
        QVERIFY(!f.view->textCursor().hasSelection());
        QVERIFY(!f.view->document()->isModified());
    }

    void evaluatedTextOfAnOpenedTextNamesItsAuthor() {
        ViewInFrame f;
        FixedClock clock(f.services);
        OpenText(f, kTimedFile);
        // Preparing the opened file reads its header. The rule's author then takes the title's
        // first part in place of the settings name, while the settings name itself stays
        // unchanged.
        QVERIFY(f.frame->Exercise()->Evaluation().PrepareTypedText() == zapis::TypedTextPrepared::ready);
        FillResult(f);
        f.session.ShowEvaluatedText();
        QCOMPARE(f.doc->GetTitle(), QStringLiteral("xy_Diktat_vtx"));
        // The evaluated text names the rule's author together with the fixed clock time, not the
        // time written in the opened file.
        QVERIFY(f.view->TextBytes().find(" xy: 2024/05/17 13:45:09 ") != std::string::npos);
        QCOMPARE(f.frame->Exercise()->Settings().studentName, QStringLiteral("ZapisEditor"));
    }

    // ---- the typed text with or without its header ------------------------------

    void typedTextIsNotShownWhileTyping() {
        // While the state is tsTyping, ShowTypedText must change nothing: the view keeps "typing",
        // the title is unchanged and the view stays editable, even with other text kept in the
        // session.
        ViewInFrame f;
        f.view->SetTextBytes("typing");
        zapis::testing::SetTypingState(f.session, TypingState::tsTyping);
        const QString title = f.doc->GetTitle();
        f.session.KeepTypedText("kept");
        f.session.ShowTypedText(true);
        QCOMPARE(f.view->TextBytes(), std::string("typing"));
        QCOMPARE(f.doc->GetTitle(), title);
        QVERIFY(!f.view->isReadOnly());
    }

    void typedTextDisplays_data() {
        QTest::addColumn<int>("withHeader");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("typedInto");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<TypingState>("state");
        QTest::addColumn<QString>("title");
        // For a new text the header is built here: 12300 ms is written as "12.3 [s]", followed by
        // a rule with the author and the fixed time, then an empty line.
        const QByteArray newHeader = "Doba: 12.3 [s]\r\n----- ZapisEditor: 2024/05/17 13:45:09 -----\r\n\r\n";
        // withHeader 1 leads to tsTypedWithHeader and the title suffix "htx"; withHeader 0 leads
        // to tsTypedNotEvaluated, "ntx" and no header bytes.
        QTest::newRow("new_text_with_header")
            << 1 << false << false << newHeader << TypingState::tsTypedWithHeader
            << QStringLiteral("ZapisEditor_Diktat_htx");
        QTest::newRow("new_text_without_header")
            << 0 << false << false << QByteArray() << TypingState::tsTypedNotEvaluated
            << QStringLiteral("ZapisEditor_Diktat_ntx");
        // An opened file that was not typed into gets its own header back unchanged, including its
        // recorded time and its rule's author.
        QTest::newRow("opened_keeps_its_header")
            << 1 << true << false << QByteArray::fromStdString("Doba: 12.3 [s]\r\n" + kRule + "\r\n\r\n")
            << TypingState::tsTypedWithHeader << QStringLiteral("xy_Diktat_htx");
        // Typed into after opening: the old time is not written again.
        QTest::newRow("opened_typed_into")
            << 1 << true << true << QByteArray::fromStdString("Doba: 0.0 [s]\r\n" + kRule + "\r\n\r\n")
            << TypingState::tsTypedWithHeader << QStringLiteral("xy_Diktat_htx");
    }

    void typedTextDisplays() {
        QFETCH(int, withHeader);
        QFETCH(bool, opened);
        QFETCH(bool, typedInto);
        QFETCH(QByteArray, header);
        QFETCH(TypingState, state);
        QFETCH(QString, title);
        ViewInFrame f;
        FixedClock clock(f.services);
        // The etalon is opened here only to supply "Diktat" for the title.
        f.session.OpenEtalon(f.Write(QStringLiteral("Diktat.txt"), "abc"),
                             zapis::EtalonUse::nextEvaluation); // the title
        if (opened) {
            OpenText(f, kTimedFile);
        } else {
            f.view->SetTextBytes(kBody);
            zapis::testing::SetElapsedMs(f.session, 12300);
        }
        // Before preparing, the state is tsTyping for a new text or a file typed into, and tsEmpty
        // for an opened file left untouched. For example, the "opened_typed_into" row takes
        // tsTyping and expects "0.0 [s]" in the header.
        zapis::testing::SetTypingState(f.session,
                                       typedInto || !opened ? TypingState::tsTyping : TypingState::tsEmpty);
        // Typing is marked as started; in the without-header case the check below expects this
        // flag back at 0.
        zapis::testing::SetTypingStarted(f.session, 1);
        QVERIFY(f.frame->Exercise()->Evaluation().PrepareTypedText() == zapis::TypedTextPrepared::ready);
        // The state is forced to evaluated because ShowTypedText changes nothing while typing, as
        // typedTextIsNotShownWhileTyping checks.
        zapis::testing::SetTypingState(f.session, TypingState::tsEvaluated);

        f.session.ShowTypedText(withHeader);

        // The view must hold the row's header followed directly by the body; the header is empty
        // in the without-header row.
        QCOMPARE(QByteArray::fromStdString(f.view->TextBytes()), header + QByteArray::fromStdString(kBody));
        QCOMPARE(f.session.GetTypingState(), state);
        QCOMPARE(f.doc->GetTitle(), title);
        QVERIFY(f.view->isReadOnly());
        if (!withHeader) {
            // Showing the text without a header resets typingStarted to 0 and leaves the caret at
            // the end.
            QCOMPARE(int(int(f.session.TypedText().typingStarted)), 0);
            QVERIFY(f.view->textCursor().atEnd());
        }
    }

    void savedTypedTextCanBeEvaluatedLater_data() {
        QTest::addColumn<bool>("typedInto");
        QTest::addColumn<int>("timeMeasured");
        // Resaving an untouched opened file keeps its measured time, so timeMeasured is 1; a text
        // typed into gets the "0.0" header, so timeMeasured is 0.
        QTest::newRow("opened_and_saved_again") << false << 1;
        QTest::newRow("typed_into_and_saved") << true << 0;
    }

    // What the typed-text display shows, saved and opened again, reads back.
    void savedTypedTextCanBeEvaluatedLater() {
        QFETCH(bool, typedInto);
        QFETCH(int, timeMeasured);
        ViewInFrame f;
        FixedClock clock(f.services);
        OpenText(f, kTimedFile);
        if (typedInto) {
            zapis::testing::SetTypingState(f.session, TypingState::tsTyping);
        }
        QVERIFY(f.frame->Exercise()->Evaluation().PrepareTypedText() == zapis::TypedTextPrepared::ready);
        zapis::testing::SetTypingState(f.session, TypingState::tsEvaluated);
        f.session.ShowTypedText(true);
        // The display's bytes stand for what a save would write; a second, independent frame opens
        // them below.
        const std::string saved = f.view->TextBytes();

        // This frame has no fixed clock. It only reads the bytes back, so nothing it composes
        // depends on the time.
        ViewInFrame later;
        OpenText(later, saved);
        QVERIFY(later.frame->Exercise()->Evaluation().PrepareTypedText() == zapis::TypedTextPrepared::ready);
        // Both rows read back a timed header. Only timeMeasured tells an unchanged time apart from
        // one written as zero.
        QCOMPARE(later.session.TypedText().headerKind, int(hkTimed));
        QCOMPARE(later.session.TypedText().timeMeasured, timeMeasured);
        // Once prepared, the view holds only the body, with the header taken off, and no message
        // was raised along the way.
        QCOMPARE(later.view->TextBytes(), kBody);
        QVERIFY(later.messages.shown.empty());
    }
};

QTEST_MAIN(EvaluatedTextDisplayTest)
#include "tst_editor_contents_evaluated.moc"
