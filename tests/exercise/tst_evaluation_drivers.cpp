// The road of one exercise: an etalon is opened, typed with two errors and
// evaluated by three Enters, by "Vyhodnotiť" or by the end of the writing
// time; the result dialog, "Náhľad" and the signed evaluated text; an
// evaluation without an etalon and one with evaluation switched off.

#include "evaluation/key_stats.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "platform/command_router.h"
#include "platform/text_codec.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon_controls.h"
#include "support/frame_parts.h"
#include "support/view_setting.h"
#include "view/exercise_support.h"
#include "view/typing_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTest>

using namespace zapis;
using namespace zapis::testing;

namespace {

// 300 strokes of lower-case letters and blanks, one line.
const QString kEtalon = QStringLiteral("mama ma emu ocko pije kavu teta pecie kolac dedo cita noviny "
                                       "mama ma emu ocko pije kavu teta pecie kolac dedo cita noviny "
                                       "mama ma emu ocko pije kavu teta pecie kolac dedo cita noviny "
                                       "mama ma emu ocko pije kavu teta pecie kolac dedo cita noviny "
                                       "mama ma emu ocko pije kavu teta pecie kolac dedo cita ma");

// The same with two wrong letters: "kavi" and "pacie".
const QString kTyped = QStringLiteral("mama ma emu ocko pije kavi teta pecie kolac dedo cita noviny "
                                      "mama ma emu ocko pije kavu teta pecie kolac dedo cita noviny "
                                      "mama ma emu ocko pije kavu teta pacie kolac dedo cita noviny "
                                      "mama ma emu ocko pije kavu teta pecie kolac dedo cita noviny "
                                      "mama ma emu ocko pije kavu teta pecie kolac dedo cita ma");

// 300 strokes less ten for each of the two errors, in 112 seconds: 150 a minute.
constexpr int kTypingMs = 112'000;
// The stopwatch starts 2 ms before the first key.
constexpr int kStopwatchLead = 2;

// Exact label and report line expected for kTyped against kEtalon. Both numbers are 2, one for
// each wrong letter. The spacing must match, since VerifyResultDialog compares with QCOMPARE and
// VerifyEvaluatedTextShown searches for it with contains().
const QString kErrorsLine = QStringLiteral("Počet chýb (započítaný):  2 (2)");
// The expected figure equals (300 − 2) / 300 as a percentage to three places: the two wrong
// letters out of the 300 strokes of kEtalon.
const QString kAccuracyLine = QStringLiteral("Presnosť:   99.333  percent");
// Checked both as CResultDlg's grade (4) and as a line inside the evaluated text, so the dialog
// and the composed text must agree.
const QString kGradeLine = QStringLiteral("Orientačná známka: 4");

// Builds the speed label for a given net speed. The tests pass 150 for the 112-second run and 279
// for the one-minute time-out.
QString SpeedLine(int speed) {
    return QStringLiteral("Rýchlosť:   %1 čistých úderov za minútu").arg(speed);
}

// The test's fake clock in use, counting how often the date and time are read.
class DateTimeReadings final : public Clock {
  public:
    // Installs itself as the services' clock on construction. Every time read through the services
    // from then on comes here until destruction.
    DateTimeReadings(TestServices& services, FakeClock& clock) : services_(services), clock_(clock) {
        services_.Use(*this);
    }
    // Puts the plain fake clock back. As a local in a test, this runs before cleanup() destroys
    // the fixture that owns services_.
    ~DateTimeReadings() override { services_.Use(clock_); }
    // Steady time is passed through uncounted, so only date-and-time reads, one per composition,
    // add to count.
    std::int64_t SteadyMs() const override { return clock_.SteadyMs(); }
    LocalDateTime Now() const override {
        // Now() is const, so the counter is mutable. Each call adds one before delegating to the
        // fake clock.
        ++count;
        return clock_.Now();
    }

    // Read by the tests after the action they measure. It starts at zero because the object is
    // constructed after typing, so earlier reads are not counted.
    mutable int count = 0;

  private:
    TestServices& services_;
    FakeClock& clock_;
};

// Decodes the editor's Windows-1250 bytes so they can be compared with the QString constants
// kTyped and kEtalon.
QString Shown(const CZapisEditorView& view) {
    return FromWindows1250(view.TextBytes());
}

} // namespace

class TestEvaluationDrivers : public QObject {
    Q_OBJECT

  private:
    // A fresh exercise fixture for each test function: created in init() and destroyed in
    // cleanup(), so no state carries from one test to the next.
    std::unique_ptr<Exercise> ex_;

    EvaluationFlow& Flow() { return ex_->frame->Exercise()->Evaluation(); }

    // The path is queued in the fake file dialog before the command runs, because the command
    // takes its file from that dialog. The default argument lets chooseOtherKeepsTheNewEtalon open
    // kTyped as a wrong etalon instead.
    void OpenEtalon(const QString& text = kEtalon) {
        ex_->fileDialogs.paths.push_back(ex_->Write(QStringLiteral("lekcia.txt"), ToWindows1250(text)));
        ex_->frame->Commands().Execute(cmd::OpenEtalon);
        // A failed open would leave etalonPath empty and stop the test here, rather than later in
        // a confusing result check.
        QVERIFY(!ex_->session.EtalonFiles().etalonPath.isEmpty());
    }

    // Types the text quickly, then waits until `typingMs` after the stopwatch
    // started.
    void TypeExercise(int typingMs) {
        // The keys take no fake time; all the elapsed time is added at once afterwards.
        TypeText(ex_->view, kTyped);
        // Advancing 2 ms less than typingMs makes the measured elapsedMs come out at exactly
        // typingMs. For example, 112,000 − 2 = 111,998 ms after the keys, plus the 2 ms lead,
        // gives the elapsedMs of 112,000 checked in the tests.
        ex_->clock.Advance(typingMs - kStopwatchLead);
    }

    void ThreeEnters() {
        PressEnter(ex_->view);
        PressEnter(ex_->view);
        PressEnter(ex_->view);
    }

    // Looks only at the last CResultDlg asked. Tests that show more dialogs first still check the
    // result of the evaluation they just ran.
    void VerifyResultDialog(int speed) {
        const AskedDialog* result = ex_->dialogs.Last(QStringLiteral("CResultDlg"));
        QVERIFY(result);
        QCOMPARE(result->title, QStringLiteral("Výsledky snímky"));
        QCOMPARE(result->labels.value(QStringLiteral("etalonText")), QStringLiteral("lekcia.txt"));
        QCOMPARE(result->labels.value(QStringLiteral("errorsText")), kErrorsLine);
        QCOMPARE(result->labels.value(QStringLiteral("speedText")), SpeedLine(speed));
        QCOMPARE(result->labels.value(QStringLiteral("accuracyText")), kAccuracyLine);
        QCOMPARE(result->grade, 4);
    }

    // Checks that the Výsledok category is active, the state is tsEvaluated, the title ends in
    // _vtx, and the editor is read-only. The signature carried in the shown bytes (32 long) must
    // equal the one computed from them, and the text must contain the errors and grade lines.
    void VerifyEvaluatedTextShown(const QString& etalonTitle) {
        QVERIFY(ex_->frame->IsCategoryActive(rcResult));
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsEvaluated);
        QCOMPARE(ex_->doc->GetTitle(), QStringLiteral("ZapisEditor_%1_vtx").arg(etalonTitle));
        QVERIFY(ex_->view->isReadOnly());
        const std::string shown = ex_->view->TextBytes();
        const SignatureDigests signature = SignatureDigestsOf(shown);
        QCOMPARE(signature.carried.size(), std::size_t{32});
        QCOMPARE(signature.carried, signature.computed);
        const QString text = FromWindows1250(shown);
        QVERIFY(text.contains(kErrorsLine));
        QVERIFY(text.contains(kGradeLine));
    }

  private Q_SLOTS:
    // A QVERIFY failure in init() skips the test function, so no test runs against a fixture that
    // did not load or has no view.
    void init() {
        ex_ = std::make_unique<Exercise>();
        QVERIFY(ex_->loaded);
        QVERIFY(ex_->view);
    }

    void cleanup() { ex_.reset(); }

    void etalonIsChosenWithTheTextDefaultExtension() {
        OpenEtalon();
        QCOMPARE(ex_->fileDialogs.lastCaption, QStringLiteral("Výber etalónu"));
        QCOMPARE(ex_->fileDialogs.lastDefaultSuffix, QStringLiteral("TXT"));
    }

    void threeEntersThenPreviewShowsTheSignedEvaluatedText() {
        OpenEtalon();
        TypeExercise(kTypingMs);
        // Answers are used in the order the dialogs are asked: the first confirms the etalon in
        // CCheckEtalonDlg, the second picks Náhľad in CResultDlg. They must be queued before the
        // Enters, because the third Enter asks both dialogs.
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ThreeEnters();

        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CCheckEtalonDlg", "CResultDlg"}));
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
        QCOMPARE(ex_->session.KeyStats().elapsedMs, kTypingMs);
        // Compared with kTyped itself, which holds no line break, so the three Enters must have
        // been removed from the typed text that was evaluated.
        QCOMPARE(ex_->session.DisplayLines().rawTypedText, ToWindows1250(kTyped)); // no line break left
        VerifyResultDialog(150);
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        QCOMPARE(Flow().IsPreviewRequested(), true);
        // resultShown is cast to int so QCOMPARE compares it as a number with 1.
        QCOMPARE(int(ex_->session.TypedText().resultShown), 1);
        QVERIFY(ex_->messages.shown.empty());
        // The evaluation came from keys, not a command: the ribbon still learns
        // that the result may now be archived.
        QTRY_VERIFY(ex_->frame->Commands().Action(cmd::SaveArchive)->isEnabled());
    }

    // Between the third Enter and "Uložiť archív" the evaluated text is
    // composed once: at "Náhľad", for the Výsledok category it opens. Neither
    // the window's layout that follows the category switch nor the saving
    // composes it again, unless the layout changes the editor's line: a text
    // too long for the window brings the editor's scroll bar, and the result
    // is laid out at the narrower line. Each composition takes the date and
    // time once.
    void theEvaluatedTextIsComposedOnceOnTheWayToTheArchive_data() {
        // windowHeight sets the frame's height; compositions is the number of date-and-time reads
        // expected between the third Enter and the end of the save.
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("compositions");
        QTest::newRow("the whole text in view") << 1000 << 1;
        QTest::newRow("the text needs a scroll bar") << 700 << 2;
    }
    void theEvaluatedTextIsComposedOnceOnTheWayToTheArchive() {
        QFETCH(int, windowHeight);
        QFETCH(int, compositions);
        // The width stays at 1000 and only the height varies. At 700 the text no longer fits, and
        // the editor's scroll bar narrows the line.
        ex_->frame->resize(1000, windowHeight);
        OpenEtalon();
        TypeExercise(kTypingMs);
        // Constructed after typing and before the Enters, so only the readings of the evaluation
        // and what follows are counted.
        DateTimeReadings readings(ex_->services, ex_->clock);
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ThreeEnters();
        // Posted events are delivered and the queue processed so that the layout after the
        // category switch has happened before the save. Without this, a recomposition could slip
        // past the count.
        QCoreApplication::sendPostedEvents(); // the panes switched, the editor laid out
        QCoreApplication::processEvents();
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        const std::string shown = ex_->view->TextBytes();
        const QString path = ex_->files.filePath(QStringLiteral("vysledok.txt"));
        // The fake save dialog answers with this path. Replacing the list drops any path left over
        // from OpenEtalon.
        ex_->fileDialogs.paths = {path};
        ex_->frame->Commands().Execute(cmd::SaveArchive);

        QCOMPARE(readings.count, compositions);
        // The line width stored in the session must equal a fresh measurement of the editor, so
        // the result was laid out at the line the window ended with.
        QCOMPARE(ex_->session.DisplayLines().editorLineChars,
                 MeasureLineMetrics(*ex_->view, ex_->frame->Exercise()->Settings()).editorLineChars);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file holds the same bytes the editor showed before saving, so saving wrote the shown
        // text and did not compose another one.
        QCOMPARE(saved.readAll().toStdString(), shown);
    }

    // Taking the settings of no profile while the evaluated text is shown lays
    // the result out at the new font once and composes it once.
    void profileDefaultsComposeTheShownResultOnce() {
        // A window tall enough for the whole text: by the data rows above, no scroll bar then
        // forces a second composition.
        ex_->frame->resize(1000, 1000);
        OpenEtalon();
        TypeExercise(kTypingMs);
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ThreeEnters();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        const std::string before = ex_->view->TextBytes();

        // Only the composition caused by ResetProfileDefaults is counted here; the evaluation's
        // own reading happened before.
        DateTimeReadings readings(ex_->services, ex_->clock);
        ex_->frame->Exercise()->Profiles().ResetProfileDefaults();

        QCOMPARE(readings.count, 1);
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        // After the new layout the shown bytes equal those from before the reset, so the state,
        // title and signature checked again are not all that stays the same.
        QCOMPARE(ex_->view->TextBytes(), before);
    }

    void theResultIsArchivedAsAPdfOfTheProgramsOwnWriter() {
        OpenEtalon();
        TypeExercise(kTypingMs);
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ThreeEnters();
        // The .pdf suffix of the answered path is what this test changes compared with the text
        // archive above.
        const QString path = ex_->files.filePath(QStringLiteral("vysledok.pdf"));
        ex_->fileDialogs.paths = {path};
        ex_->frame->Commands().Execute(cmd::SaveArchive);
        // The fake shell records each path it is asked to open; the archive is expected to be
        // opened once, right after saving.
        QCOMPARE(ex_->shell.opened, QStringList{path});
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with the bytes "%PDF-", so the first five bytes tell a PDF from a text
        // archive.
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(ex_->messages.shown.empty());
    }

    void evaluateCommandThenPreview() {
        OpenEtalon();
        TypeExercise(kTypingMs);
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        // The same run as with the three Enters, but started by the command. The same two answers
        // give the same two dialogs and the same result.
        ex_->frame->Commands().Execute(cmd::Evaluate);

        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CCheckEtalonDlg", "CResultDlg"}));
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
        QCOMPARE(ex_->session.KeyStats().elapsedMs, kTypingMs);
        VerifyResultDialog(150);
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
    }

    void evaluateCommandThenOkKeepsTheTypedText() {
        OpenEtalon();
        TypeExercise(kTypingMs);
        // okButton in CResultDlg closes the result without Náhľad: the editor keeps the typed
        // text, read-only, with the title ending in _ntx.
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("okButton")};
        ex_->frame->Commands().Execute(cmd::Evaluate);

        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CCheckEtalonDlg", "CResultDlg"}));
        VerifyResultDialog(150);
        QVERIFY(ex_->frame->IsCategoryActive(rcEditor));
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTypedNotEvaluated);
        QCOMPARE(ex_->doc->GetTitle(), QStringLiteral("ZapisEditor_lekcia_ntx"));
        QCOMPARE(Shown(*ex_->view), kTyped);
        QVERIFY(ex_->view->isReadOnly());
        QCOMPARE(Flow().IsPreviewRequested(), false);
    }

    void theTimeOutEvaluatesTheTypedText_data() {
        QTest::addColumn<bool>("etalonCategory");
        QTest::newRow("Editor category active") << false;
        QTest::newRow("Etalón category active") << true;
    }

    void theTimeOutEvaluatesTheTypedText() {
        QFETCH(bool, etalonCategory);
        OpenEtalon();
        // TimedWriting starts the countdown with the length chosen in the combo; typing follows so
        // that the timer is running during the keys.
        TimeCombo(*ex_->frame)->setCurrentIndex(0); // "1 min"
        ex_->frame->Commands().Execute(cmd::TimedWriting);
        TypeText(ex_->view, kTyped);
        QVERIFY(ex_->session.TimedWriting().timerRunning);
        if (etalonCategory) {
            ex_->frame->ActivateCategory(rcEtalon);
            QVERIFY(ex_->frame->IsCategoryActive(rcEtalon));
            // With the Etalón category active the editor shows kEtalon. The rest of the test
            // proves that the time-out still evaluates kTyped.
            QCOMPARE(Shown(*ex_->view), kEtalon); // the editor shows the etalon now
        }
        // After 59,999 ms of fake time a tick asks no dialog yet; only the next millisecond brings
        // the evaluation.
        ex_->clock.Advance(59'999);
        ex_->Tick();
        QVERIFY(ex_->dialogs.ClassNames().isEmpty());
        ex_->clock.Advance(1);
        // The answers are queued just before the tick that evaluates. The earlier tick asks
        // nothing, so it uses none of them.
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ex_->Tick();

        // The typed text is evaluated, never the etalon the other category showed.
        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CCheckEtalonDlg", "CResultDlg"}));
        QCOMPARE(ex_->session.KeyStats().elapsedMs, 60'000 + kStopwatchLead);
        // 280 × 60 / 60.002 = 279.99…, so the expected 279 means the speed is not rounded up.
        VerifyResultDialog(279); // 280 net strokes in 60.002 s
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
        // The progress bar of the timed writing is back at 0 once the time-out has evaluated.
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), 0);
    }

    void withoutAnEtalonOneIsChosenForThisEvaluationOnly() {
        // No etalon was opened, so Evaluate has to ask for one through the file dialog queued
        // below.
        TypeExercise(kTypingMs);
        ex_->fileDialogs.paths.push_back(ex_->Write(QStringLiteral("lekcia.txt"), ToWindows1250(kEtalon)));
        // Only one answer: with an etalon chosen for this evaluation alone there is no
        // CCheckEtalonDlg, just CResultDlg.
        ex_->dialogs.answers = {QStringLiteral("previewButton")};
        ex_->frame->Commands().Execute(cmd::Evaluate);

        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CResultDlg"})); // nothing to confirm
        VerifyResultDialog(150);
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        // The chosen etalon is not kept: path, text and answer path stay empty, and the caption
        // shows no title.
        QVERIFY(ex_->session.EtalonFiles().etalonPath.isEmpty());
        QVERIFY(ex_->session.EtalonText().empty());
        QVERIFY(ex_->session.EtalonFiles().answerPath.isEmpty());
        QCOMPARE(ex_->frame->EtalonCaption(), QStringLiteral("ETALON: "));

        // Laid out again (a wider window, another font) or shown again after
        // a visit to the Editor category: the result keeps its name.
        Flow().RunEvaluation();
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        ex_->frame->ActivateCategory(rcEditor);
        ex_->frame->ActivateCategory(rcResult);
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        QCOMPARE(ex_->frame->EtalonCaption(), QStringLiteral("ETALON: "));
    }

    // The title of an etalon chosen for one evaluation belongs to that result
    // only: a later, unrelated text evaluated without an etalon does not
    // carry it.
    void aTemporaryEtalonsTitleStaysWithItsResult() {
        // Runs the previous test's steps first, so a result with the temporary etalon's title is
        // shown when this test starts.
        withoutAnEtalonOneIsChosenForThisEvaluationOnly();
        ex_->frame->ActivateCategory(rcEditor);
        // A new document with an empty path, typed afresh with evaluation switched off, so the
        // header is composed without any etalon.
        ex_->doc->OpenDocumentFile(QString());
        SetViewSetting(*ex_->frame->Exercise(), &ViewSettings::evaluationOn, 0);
        TypeText(ex_->view, QStringLiteral("iny text"));
        ex_->dialogs.answers = {QStringLiteral("okButton")};
        ex_->frame->Commands().Execute(cmd::Evaluate);
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTypedWithHeader);
        // The empty part between the underscores shows that the earlier temporary title did not
        // reach this text.
        QCOMPARE(ex_->doc->GetTitle(), QStringLiteral("ZapisEditor__htx"));
    }

    void aCancelledEtalonChoiceEvaluatesNothing() {
        TypeExercise(kTypingMs);
        // An empty path is the fake file dialog's cancel. Evaluation stops before any dialog, and
        // the editor stays editable in tsTyping.
        ex_->fileDialogs.paths.push_back(QString());
        ex_->frame->Commands().Execute(cmd::Evaluate);

        QVERIFY(ex_->dialogs.ClassNames().isEmpty());
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTyping);
        QCOMPARE(Shown(*ex_->view), kTyped);
        QVERIFY(!ex_->view->isReadOnly());
        QVERIFY(ex_->session.EtalonFiles().etalonPath.isEmpty());
    }

    void checkDialogStornoEvaluatesNothing() {
        OpenEtalon();
        TypeExercise(kTypingMs);
        // Storno in CCheckEtalonDlg ends the evaluation there. The etalon stays loaded and the
        // typed text stays as it was.
        ex_->dialogs.answers = {QStringLiteral("cancelButton")};
        ex_->frame->Commands().Execute(cmd::Evaluate);

        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CCheckEtalonDlg"}));
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTyping);
        QCOMPARE(Shown(*ex_->view), kTyped);
        QVERIFY(!ex_->session.EtalonFiles().etalonPath.isEmpty()); // the etalon stays
    }

    void chooseOtherKeepsTheNewEtalon() {
        OpenEtalon(kTyped); // the wrong etalon: the typed text itself
        TypeExercise(kTypingMs);
        ex_->fileDialogs.paths.push_back(ex_->Write(QStringLiteral("ina.txt"), ToWindows1250(kEtalon)));
        // chooseOtherButton in CCheckEtalonDlg leads to the file dialog, which takes ina.txt.
        // okButton then closes CResultDlg.
        ex_->dialogs.answers = {QStringLiteral("chooseOtherButton"), QStringLiteral("okButton")};
        ex_->frame->Commands().Execute(cmd::Evaluate);

        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CCheckEtalonDlg", "CResultDlg"}));
        const AskedDialog* result = ex_->dialogs.Last(QStringLiteral("CResultDlg"));
        QCOMPARE(result->labels.value(QStringLiteral("etalonText")), QStringLiteral("ina.txt"));
        // Two errors means kTyped was compared with the newly chosen kEtalon, not with the first
        // etalon, which held the typed text itself.
        QCOMPARE(result->labels.value(QStringLiteral("errorsText")), kErrorsLine);
        QCOMPARE(ex_->session.EtalonFiles().title, QStringLiteral("ina"));
        QVERIFY(ex_->session.EtalonFiles().etalonPath.endsWith(QStringLiteral("ina.txt")));
        QCOMPARE(ex_->frame->EtalonCaption(), QStringLiteral("ETALON: ina"));
    }

    void evaluationSwitchedOff_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK shows the typed text with its header") << QStringLiteral("okButton");
        QTest::newRow("Storno leaves the editor") << QStringLiteral("cancelButton");
    }

    void evaluationSwitchedOff() {
        QFETCH(QString, answer);
        OpenEtalon();
        // With evaluationOn set to 0, Evaluate asks only CNoEvalDlg; CCheckEtalonDlg and
        // CResultDlg are never asked.
        SetViewSetting(*ex_->frame->Exercise(), &ViewSettings::evaluationOn, 0);
        TypeExercise(kTypingMs);
        ex_->dialogs.answers = {answer};
        ex_->frame->Commands().Execute(cmd::Evaluate);

        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CNoEvalDlg"}));
        const AskedDialog* notice = ex_->dialogs.Last(QStringLiteral("CNoEvalDlg"));
        QCOMPARE(notice->title, QStringLiteral("Vyhodnocovanie vypnuté"));
        QCOMPARE(notice->labels.value(QStringLiteral("notice")),
                 QStringLiteral("Napísaný text môžete uložiť do súboru a vyhodnotiť neskôr."));
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
        if (answer == QStringLiteral("okButton")) {
            QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTypedWithHeader);
            QCOMPARE(ex_->doc->GetTitle(), QStringLiteral("ZapisEditor_lekcia_htx"));
            QVERIFY(ex_->view->isReadOnly());
            const QString shown = Shown(*ex_->view);
            // 112.0 is kTypingMs in seconds. QVERIFY2 prints the first 40 characters on failure to
            // show what the header held instead.
            QVERIFY2(shown.startsWith(QStringLiteral("Doba: 112.0 [s]\r\n")), qPrintable(shown.left(40)));
            QVERIFY(shown.endsWith(kTyped));
        } else {
            QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTyping);
            QCOMPARE(Shown(*ex_->view), kTyped);
            QVERIFY(!ex_->view->isReadOnly());
        }
    }

    void nothingTypedIsRefusedAndTheNextExerciseIsTimedAgain() {
        OpenEtalon();
        // The bar is set away from 0 so that the check below shows the refused evaluation reset
        // it.
        ProgressBar(*ex_->frame)->SetPos(40);
        Flow().EvaluateFromMenu();
        // With nothing typed the only output is this critical message box: no dialog, elapsedMs
        // left at kNotMeasured and timeMeasured at -1.
        QCOMPARE(ex_->messages.Texts(), QStringList({QStringLiteral("Nebol napísaný ani jeden znak")}));
        QCOMPARE(ex_->messages.shown.front().title, QStringLiteral("ZAPIS: CHYBA"));
        QCOMPARE(ex_->messages.shown.front().icon, QMessageBox::Critical);
        QCOMPARE(ex_->session.KeyStats().elapsedMs, CKeyStats::kNotMeasured);
        QCOMPARE(ex_->session.TypedText().timeMeasured, -1);
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), 0);
        QVERIFY(ex_->dialogs.ClassNames().isEmpty());

        // The exercise typed afterwards has its time measured and graded.
        TypeExercise(kTypingMs);
        // Typing after the refusal sets timeMeasured to 1 again, so the refusal did not switch
        // time measuring off for the next exercise.
        QCOMPARE(ex_->session.TypedText().timeMeasured, 1);
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ThreeEnters();
        VerifyResultDialog(150);
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
    }

    void theCommandActsOnlyOnTextInTheEditorCategory() {
        QAction* evaluate = ex_->frame->Commands().Action(cmd::Evaluate);
        // The action's enabled state is checked after RefreshAll. Before an etalon is opened and
        // anything is typed, Evaluate is disabled.
        ex_->frame->Commands().RefreshAll();
        QVERIFY(!evaluate->isEnabled());
        OpenEtalon();
        TypeExercise(kTypingMs);
        ex_->frame->Commands().RefreshAll();
        QVERIFY(evaluate->isEnabled());

        for (const RibbonCategory category : {rcEtalon, rcResult}) {
            ex_->frame->ActivateCategory(category);
            // OnEvaluate is called directly, past the action's enabled state. In the Etalón and
            // Výsledok categories it asks nothing, and the typing and its timer go on.
            Flow().OnEvaluate();
            QVERIFY(ex_->dialogs.ClassNames().isEmpty());
            QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTyping);
            QVERIFY(ex_->session.TimedWriting().timerRunning);
        }
    }

    void anEvaluationInTheResultCategoryReportsItsOwnCounts() {
        OpenEtalon();
        TypeExercise(kTypingMs);
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ThreeEnters();
        VerifyEvaluatedTextShown(QStringLiteral("lekcia"));
        // Forgets the dialogs of the first evaluation, so the emptiness check below covers only
        // the second one.
        ex_->dialogs.Clear();

        // A new etalon that matches the typed text, evaluated while the
        // Výsledok category is active: no dialog, and the report says 0 errors.
        QCOMPARE(ex_->session.OpenEtalon(ex_->Write(QStringLiteral("presne.txt"), ToWindows1250(kTyped)),
                                         EtalonUse::nextEvaluation),
                 EtalonOpening::opened);
        // Evaluated while Výsledok is active, with the new etalon, which matches the typed text
        // exactly.
        Flow().EvaluateAgainstEtalon();

        QVERIFY(ex_->dialogs.ClassNames().isEmpty());
        const QString shown = Shown(*ex_->view);
        QVERIFY(shown.contains(QStringLiteral("Počet chýb (započítaný):  0 (0)")));
        // The report names the new etalon's file, and the text is signed again: the carried
        // signature matches the computed one.
        QVERIFY(shown.contains(QStringLiteral("/presne.txt\r\n"))); // report line 1
        const SignatureDigests signature = SignatureDigestsOf(ex_->view->TextBytes());
        QCOMPARE(signature.carried, signature.computed);
    }

    void layingTheResultOutAgainCountsEachErrorOnce() {
        OpenEtalon();
        TypeExercise(kTypingMs);
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        ThreeEnters();
        const auto errorsOf = [this](char c) {
            // The per-character table is indexed by the byte value, cast to unsigned char so it is
            // never negative. 'u' counts the "kavi" error and 'e' counts the "pacie" error.
            return ex_->session.KeyStats().chars[static_cast<unsigned char>(c)].errors;
        };
        QCOMPARE(errorsOf('u'), 1);
        QCOMPARE(errorsOf('e'), 1);
        // Two more layouts of the same result must not add the errors again: each stays at 1, and
        // the result's counted errors stay at 2.
        Flow().RunEvaluation();
        Flow().RunEvaluation();
        QCOMPARE(errorsOf('u'), 1);
        QCOMPARE(errorsOf('e'), 1);
        QCOMPARE(ex_->session.Result().countedErrors, 2);
    }
};

QTEST_MAIN(TestEvaluationDrivers)
#include "tst_evaluation_drivers.moc"
