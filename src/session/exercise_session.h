#pragma once
// ExerciseSession: the one exercise the program works on, below every widget.
// It owns the loaded etalon and answer, the opened archived text, the state of
// the typed text (typing state and its flags) and the timed-writing state;
// the frame and the view ask it and follow its signals. Every signal is
// emitted where the change happens, on the calling thread, so whoever follows
// it runs before the caller goes on.
// What the editor shows of the typed text after an evaluation follows
// typingStateChanged and resultReady.
//
// It also owns the evaluation: the keystroke statistics, the comparison of
// the typed text with the reference text, the display lines (cut at the
// layout each evaluation is given), the result record and the evaluated text
// composed from them; results leave it as values.
//
// Implementation files: exercise_session.cpp (typing state, keyboard layout),
// session_etalon.cpp (choosing, reading and closing the etalon),
// session_archive.cpp (the archived text), session_typing.cpp (the start and
// end of the typing), session_evaluation.cpp (the typed text, the comparison,
// the result and the evaluated text), session_display.cpp (the displays of
// the typed text), timed_writing.* (the clock of a timed exercise).

#include "evaluation/eval_type.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/evaluator.h"
#include "evaluation/key_stats.h"
#include "evaluation/line_wrapper.h"
#include "evaluation/paste_origin.h"
#include "evaluation/report_lines.h"
#include "evaluation/result_record.h"
#include "evaluation/typed_text_header.h"
#include "platform/services.h"
#include "session/timed_writing.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CZapisEditorDoc;
class QWidget;

namespace zapis {
class FileDialogs;
class Messages;
class ShellOpener;
struct SignatureCheck;
namespace testing {
struct SessionTestAccess;
} // namespace testing
} // namespace zapis

// The document state of the typed text.
enum class TypingState {
    tsEmpty,
    tsTyping,
    tsEvaluated,
    tsTypedWithHeader,
    tsTypedNotEvaluated,
};

namespace zapis {

// What an opened etalon is for.
enum class EtalonUse {
    exercise,       // "Otvoriť etalón" and the texts pane: the one "Zatvoriť" closes
    nextEvaluation, // chosen anew before an evaluation: kept, "Zatvoriť" left as it was
    thisEvaluation, // an evaluation without an etalon: nothing of it stays when it fails
};

// How an opening ended.
enum class EtalonOpening {
    opened,
    cancelled,  // no file chosen: the etalon before stays
    unreadable, // a text could not be read (the user was told why)
};

// How the opening of an archived text ended.
enum class ArchiveOpening {
    opened,
    cancelled,      // no file chosen
    handedToViewer, // a PDF, shown by the desktop's program
    unreadable,     // nothing could be read (the user was told why)
};

// What "Uložiť archív" writes, and how it went.
enum class ArchiveType { text, pdf };
enum class ArchiveSaving { saved, failed };
// What taking the typed text for an evaluation gave.
enum class TypedTextTaken {
    ready,          // kept for the comparison
    headerTakenOut, // kept; the saved header was taken out of the text, which is to be shown without it
    empty,          // there is nothing to evaluate
    badHeader,      // an opened text whose header is not one the program writes
};

// How an evaluation counts and reports: the error unit and where pasted text
// came from.
struct EvaluationOptions {
    EvalType evalType = etCharacter;
    PasteOrigin pasteOrigin = PasteOrigin::nothing;
};

enum class EvaluationOutcome {
    evaluated,
    noReferenceText, // neither an etalon nor an answer to compare with
};

// One evaluation as it left the session: the texts of the result dialog (the
// result record itself is the session's, Result()).
struct EvaluationResult {
    EvaluationOutcome outcome = EvaluationOutcome::noReferenceText;
    ResultDialogTexts dialogTexts;
};

// The flags of the typed text that travel with it, reset whenever the
// document is replaced.
struct TypedTextState {
    TypingState typingState = TypingState::tsEmpty;
    bool openedFromFile = false;
    int headerKind = 0;   // HeaderKind of an opened text, 0 before it was read
    int timeMeasured = 0; // 1 measured, 0 not, -1 refused
    bool evaluatedLater = false;
    bool typingStarted = false;
    bool resultShown = false;
    int keyboardLayout = 0; // KeyboardLayoutIndex captured for the text
};

// The layout of the texts: what the editor's width and font give with the
// student's line format (characters per editor line, the size of one
// character in pixels and the width of an evaluated line). It is measured
// when needed and handed to what lays a text out.
struct LineMetricsState {
    int editorLineChars = 0;
    int charWidth = 0;
    int charHeight = 0;
    int lineWidth = 0;
};

// An etalon as chosen: its file, the answer file of a grammar exercise (empty
// otherwise) and the title shown for it.
struct EtalonFilesState {
    QString etalonPath;
    QString answerPath;
    QString title;
};

class ExerciseSession final : public QObject {
    Q_OBJECT

  public:
    // `services` is not owned and outlives the session.
    explicit ExerciseSession(const Services& services, QObject* parent = nullptr);
    ~ExerciseSession() override;

    // The window that owns the program's dialogs, messages and file choosers:
    // the one parent every part of the exercise gives them (not owned).
    void SetDialogParent(QWidget* parent) { m_pDialogParent = parent; }
    QWidget* DialogParent() const { return m_pDialogParent; }

    // ---- the typed text ------------------------------------------------------
    // The typing state changes only here, by the verbs below (typing begun,
    // evaluated, shown, replaced); typingStateChanged announces each change,
    // and each display asked for (session_display.cpp).
    const TypedTextState& TypedText() const { return m_typed; }
    TypingState GetTypingState() const { return m_typed.typingState; }
    // The student is typing (tsTyping).
    bool IsTyping() const { return m_typed.typingState == TypingState::tsTyping; }
    // An evaluation ended the typing: the text was evaluated, or is shown as
    // typed text with or without its header; it is not typed into any more.
    bool IsEvaluatedOrShown() const;
    // The evaluated text is the display of the typed text (tsEvaluated): shown,
    // or about to be at the first display of a result.
    bool ShowsEvaluatedText() const { return m_typed.typingState == TypingState::tsEvaluated; }
    // The typed text has a result whose evaluated text can be shown: it is
    // evaluated, or shown as typed text since its result was shown. A typed
    // text shown with its header while evaluation was off has none.
    bool HasResult() const;
    // Nothing was typed into the text since it was new or opened.
    bool IsUntouched() const;
    // A new (`openedFromFile` false) or opened text that nobody typed into
    // yet; the keyboard layout in use is captured for it.
    void ResetTypedText(bool openedFromFile);
    // Follows the document's New and Open (not owned).
    void FollowDocument(CZapisEditorDoc* doc);
    // A new or opened document is shown: no typing time is measured for it.
    void NewDocumentShown() { m_keyStats.elapsedMs = CKeyStats::kNotMeasured; }
    // The name in the header of an opened typed text that has a timed one;
    // empty otherwise.
    QString HeaderAuthor() const;
    // Takes the keyboard layout in use (Czech QWERTZ when it is none the
    // program knows) and selects its stroke table.
    void CaptureKeyboardLayout();
    // -1 when the layout in use is not the text's; an empty text adopts it
    // when `allowAdopt`.
    int CheckKeyboardLayout(bool allowAdopt);

    // ---- typing and keystrokes (session_typing.cpp) ---------------------------
    // Every change of the text by the student: the typing state becomes
    // tsTyping, and the first change since the text was new, opened or emptied
    // starts the timing at `nowMs` (steady milliseconds): the keyboard layout
    // is captured, the keystroke statistics start and the typing time is
    // measured again. True when this call started the timing.
    bool BeginTyping(std::int64_t nowMs);
    void RecordKey(unsigned char c) { m_keyStats.AddKey(c); }
    // The student emptied the text: the next change starts the timing anew.
    void TypedTextEmptied() { m_typed.typingStarted = false; }
    // Ends the typing going on (typing state tsTyping): the typing time ends at
    // `firstEnterMs` (the first of the three Enters, steady milliseconds), or
    // now; at least 1 ms. False, and nothing changed, when no typing was going on.
    bool FinishTyping(std::optional<std::int64_t> firstEnterMs = std::nullopt);
    // An evaluation asked for with nothing typed: no time was measured.
    void RefuseNothingTyped();

    const CKeyStats& KeyStats() const { return m_keyStats; }
    // The writing time going on now, counted from 1 over the session's life;
    // 0 while none runs (nothing typed yet, or the text was emptied).
    int WritingRun() const { return m_typed.typingStarted ? m_nWritingRun : 0; }
    void ClearKeyStats() { m_keyStats.Clear(); }
    // The typing time; CKeyStats::kNotMeasured when none was measured.
    int ElapsedMs() const { return m_keyStats.elapsedMs; }

    // ---- the typed text and the evaluation (session_evaluation.cpp) ------------
    // The typed text as taken for the evaluation (kept across re-evaluations).
    const std::string& RawTypedText() const { return m_lineWrapper.rawTypedText; }
    void KeepTypedText(std::string text) { m_lineWrapper.rawTypedText = std::move(text); }
    // Takes `text`, the editor's bytes, for the evaluation. Before the first
    // evaluation of the text the header of an opened text is checked (its
    // author, timing and kind are kept) and a saved header is taken out of
    // `text`; the text is kept. On a re-evaluation the editor shows a
    // display, so the text kept the first time is used. The kept text,
    // trimmed and normalised, is what gets compared.
    TypedTextTaken TakeTypedText(std::string& text);
    // The kept typed text, trimmed and normalised, is what gets compared.
    void PrepareTypedText();
    const std::string& TypedTextForComparison() const { return m_evaluator.typedText; }
    // Aligns the typed text with the reference text; the result takes the
    // etalon's title.
    void CompareWithReference();
    // The title of what the editor shows of the typed text: the title of the
    // etalon its result came from, or, before a comparison since the text was
    // new or opened, the etalon's.
    const QString& ShownTitle() const;
    // Display lines, counts, keystrokes, speed and grade in the unit
    // `evalType`; `again` when the same result is laid out once more.
    void ComputeResult(EvalType evalType, bool again);
    // Compares the kept typed text with the reference text (the typing state
    // becomes tsEvaluated; the errors of an earlier evaluation are forgotten),
    // cuts it into display lines at `layout`, counts, grades and writes the
    // report lines; announces resultReady. The result is shown afterwards
    // (ResultShown). Refused, with nothing changed, without a reference text.
    EvaluationResult Evaluate(const EvaluationOptions& options, const LineMetricsState& layout);
    // Counts, grades and reports the last comparison once more at `layout`,
    // as at its first display; announces resultReady.
    EvaluationResult CountResult(const EvaluationOptions& options, const LineMetricsState& layout);
    // Lays the result out again at `layout` (a resize, a font, a line format,
    // a display switch); its report lines stay. Announces resultReady.
    const CResultRecord& LayOutResultAgain(EvalType evalType, const LineMetricsState& layout);
    const CLineWrapper& DisplayLines() const { return m_lineWrapper; }
    const CResultRecord& Result() const { return m_result; }
    void SetGradeThresholds(const GradeThresholds& thresholds) { m_result.gradeThresholds = thresholds; }
    // Composes the evaluated text of the last result; the author name, margins
    // and switches come in `settings`, the typing time and where the text came
    // from are the session's.
    const std::string& ComposeEvaluatedText(EvaluatedTextSettings settings);
    const std::string& EvaluatedText() const { return m_strEvaluatedText; }
    const std::vector<std::string>& EvaluatedLines() const { return m_evaluatedLines; }
    const QString& PdfTitle() const { return m_strPdfTitle; }
    // The header of a typed text shown without evaluation; the rule is as
    // wide as `source.editorLineChars`.
    std::string TypedTextHeader(TypedTextHeaderSource source);

    // ---- the displays of the typed text (session_display.cpp) -----------------
    // Each display sets the typing state and announces it (typingStateChanged),
    // also when the text is in that state already: whoever shows the typed
    // text shows it anew.
    //
    // The first display of a result is done ("Náhľad" or "OK" in the result
    // dialog): it may be archived, and laying it out again shows it without
    // the dialog.
    void ResultShown() { m_typed.resultShown = true; }
    // The evaluated text of the result is shown (tsEvaluated), its first
    // display included. With `layout`, a result cut at another line length is
    // laid out at it first, in the unit `evalType`.
    void ShowEvaluatedText();
    void ShowEvaluatedText(EvalType evalType, const LineMetricsState& layout);
    // The typed text is shown with its header (tsTypedWithHeader) or without
    // it (tsTypedNotEvaluated; the next change of the text would start the
    // timing anew). False, and nothing changed, while nothing ended the typing.
    bool ShowTypedText(bool withHeader);
    // Evaluation is switched off: the typed text is shown with its header, to
    // be saved and evaluated later (tsTypedWithHeader).
    void ShowTypedTextUnevaluated();

    // ---- the etalon (session_etalon.cpp) -------------------------------------
    // Opens an etalon chosen in the file dialog, or the one at `path` (with
    // the answer file of a grammar exercise beside it): both texts read, the
    // caption its title. `use` says what stays of it; an etalon that cannot
    // be read (the user was told why) leaves none behind.
    EtalonOpening OpenEtalon(EtalonUse use);
    EtalonOpening OpenEtalon(const QString& path, EtalonUse use);
    // Closes the etalon: texts, paths, title, caption and the loaded flag.
    void CloseEtalon();
    // Forgets an etalon chosen for one evaluation only: texts, paths and
    // title. The result it gave keeps its own title (ResultTitle).
    void ForgetEtalonTexts();
    // Whether the etalon was opened for the exercise, so that "Zatvoriť" may
    // close it.
    void MarkEtalonLoaded() { m_bEtalonLoaded = true; }
    bool IsEtalonLoaded() const { return m_bEtalonLoaded; }
    // Whether an evaluation has a text to compare with: the etalon's, and the
    // answer's when the exercise has one.
    bool HasReferenceText() const;
    const EtalonFilesState& EtalonFiles() const { return m_etalonFiles; }
    const std::string& EtalonText() const { return m_strEtalonText; }       // trimmed and normalised
    const std::string& AnswerText() const { return m_strAnswerText; }       // trimmed and normalised
    const std::string& EtalonDisplay() const { return m_strEtalonDisplay; } // as read
    // The text typing is compared with: the answer's, else the etalon's.
    const std::string& ReferenceText() const;
    // The status bar's "ETALON: " caption.
    void SetEtalonCaption(const QString& title);
    const QString& EtalonCaption() const { return m_strEtalonCaption; }

    // ---- the archived text (session_archive.cpp) ------------------------------
    // An archived text is read whole up to this size (an evaluated text of the
    // longest exercise is far below it); a longer file is cut to it.
    static constexpr int kArchiveTextLimit = 1024 * 1024;

    bool IsArchiveShown() const { return m_bArchiveShown; }
    const std::string& ArchiveText() const { return m_strArchiveText; }
    const QString& ArchivePath() const { return m_strArchivePath; }
    const QString& ArchiveTitle() const { return m_strArchiveTitle; }
    // An archived text read from `path`, shown under `title`.
    void SetArchiveText(const QString& path, const QString& title, std::string text);
    // Forgets the archived text and its file; true when one was shown.
    bool CloseArchive();
    // Opens an archived text file chosen in the file dialog, or the one at
    // `path`: its bytes are the archived text shown, its name the title (a
    // file cut to the limit counts, the user was told so). A PDF chosen in
    // the dialog goes to the shell opener instead and nothing is kept (the
    // user is told where it is when no program shows it). A file that cannot
    // be read closes the archive (the user was told why).
    ArchiveOpening OpenArchive();
    ArchiveOpening OpenArchive(const QString& path);
    // Saves the evaluated text of the last result to `path`: its bytes as
    // composed, or its PDF, which then goes to the shell opener. The file is
    // replaced whole or not at all; the caller tells the user of a failure.
    ArchiveSaving SaveArchive(const QString& path, ArchiveType type);
    // Writes the PDF of an evaluated text; above 0 on success (the program's
    // own PDF file when none is set).
    using PdfWriter =
        std::function<int(const QString& path, const std::vector<std::string>& lines, const QString& title)>;
    void SetPdfWriter(PdfWriter writer) { m_writePdf = std::move(writer); }
    // The signature check of the archived text, with the bytes to show.
    SignatureCheck CheckArchiveSignature() const;

    // ---- timed writing --------------------------------------------------------
    const TimedWritingState& TimedWriting() const { return m_timer; }
    void SetTimedWriting(bool on);
    void SetShowProgress(bool show);
    // The clock starts at `nowMs` with the limit at `limitIndex`; false when
    // nothing was started.
    bool StartWritingClock(std::int64_t nowMs, int limitIndex);
    void StopWritingClock() { m_timer.timerRunning = false; }
    // Timed writing off, no clock running, the animation at its start.
    void ResetWritingClock() { m_timer = TimedWritingState{}; }
    TimedWritingTick TickWritingClock(std::int64_t nowMs, int limitIndex);

  Q_SIGNALS:
    // The etalon's text changed (read, forgotten or closed): the pane follows.
    void etalonTextChanged();
    // An etalon's text was read (after etalonTextChanged).
    void etalonLoaded();
    // The etalon was closed (after etalonTextChanged and etalonCaptionChanged).
    void etalonClosed();
    void etalonCaptionChanged(const QString& caption);
    // The typing state changed (typing begun, the text replaced, evaluated,
    // shown), or a display of the typed text was asked for again in the state
    // it is in.
    void typingStateChanged(TypingState state);
    // An evaluation produced a result (counts and grade), or the result was
    // laid out again.
    void resultReady();

  private:
    friend struct testing::SessionTestAccess;

    // Announced only when it changes; a display announces it always.
    void SetTypingState(TypingState state);
    void ShowInState(TypingState state);
    // The display lines are cut at `layout` from now on.
    void UseLayout(const LineMetricsState& layout);
    // ComputeResult without announcing it.
    void CutAndCount(EvalType evalType, bool again);
    ArchiveOpening ReadArchive(const QString& path);
    bool LoadArchiveText();

    // What a chosen path names: nothing, an etalon alone, or an etalon with
    // its answer file.
    enum class EtalonChoice { none, etalonAlone, withAnswer };
    EtalonChoice ChooseEtalonFile();
    EtalonChoice SetEtalonFile(const QString& path);
    EtalonOpening OpenChosenEtalon(EtalonChoice choice, EtalonUse use);
    // Reading: true when read; an etalon that cannot be read is closed again.
    bool LoadEtalonText();
    bool LoadAnswerText();
    bool CheckOpenedTextHeader(const std::string& text);
    // The two kept header lines joined by CR LF.
    std::string SavedHeaderLines() const;
    void ClearEtalonTexts();
    void ResetArchive();

    const Services& m_services;
    QWidget* m_pDialogParent = nullptr;
    TypedTextState m_typed;
    int m_nWritingRun = 0;

    EtalonFilesState m_etalonFiles;
    std::string m_strEtalonText;
    std::string m_strAnswerText;
    std::string m_strEtalonDisplay;
    QString m_strEtalonCaption;
    bool m_bEtalonLoaded = false;

    bool m_bArchiveShown = false;
    std::string m_strArchiveText;
    QString m_strArchivePath;
    QString m_strArchiveTitle;
    PdfWriter m_writePdf;

    TimedWritingState m_timer;

    QString m_strHeaderAuthor; // the name in the header of an opened typed text
    QString m_strResultTitle;
    bool m_bCompared = false; // the typed text has a result of its own

    CKeyStats m_keyStats{m_services.clock()};
    CEvaluator m_evaluator;
    CLineWrapper m_lineWrapper;
    CResultRecord m_result;
    std::string m_strEvaluatedText; // Windows-1250, CR LF
    std::vector<std::string> m_evaluatedLines;
    QString m_strPdfTitle;
};

} // namespace zapis
