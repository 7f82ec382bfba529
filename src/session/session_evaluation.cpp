// The evaluation of the exercise: the typed text taken and normalised, the
// comparison with the reference text, the display lines with their counts,
// speed and grade, the report lines and the evaluated text.

#include "session/exercise_session.h"

#include "evaluation/grading.h"
#include "evaluation/statistics.h"
#include "evaluation/text_normalization.h"
#include "platform/text_codec.h"

namespace zapis {

// Turns the typed text and the reference text into a graded result, in a fixed order.
// TakeTypedText checks and strips the header, stores the raw text and normalises it into
// m_evaluator. Evaluate then compares it with the reference, and CountResult wraps it into display
// lines through CutAndCount, counts and grades it, and builds the report. LayOutResultAgain
// repeats only the wrapping and counting, for a new line width. The steps share m_lineWrapper,
// m_evaluator, m_keyStats and m_result, so ComposeEvaluatedText and TypedTextHeader only make
// sense after a count.
std::string ExerciseSession::SavedHeaderLines() const {
    return m_lineWrapper.savedHeaderLine1 + "\r\n" + m_lineWrapper.savedHeaderLine2;
}

QString ExerciseSession::HeaderAuthor() const {
    return m_typed.headerKind == hkTimed ? m_strHeaderAuthor : QString();
}

// Only the first pass, before anything is evaluated or shown, checks the header and stores the raw
// text. Later passes check only that the text is not empty, then normalise the stored rawTypedText
// again, so the argument's content is not used.
TypedTextTaken ExerciseSession::TakeTypedText(std::string& text) {
    if (text.empty()) {
        return TypedTextTaken::empty;
    }
    // An earlier attempt that stopped before evaluating (the etalon choice was
    // cancelled) has already taken the header out of the editor.
    const bool headerRemoved = m_typed.headerKind == hkTimed;
    const bool first = !IsEvaluatedOrShown();
    if (m_typed.openedFromFile && first && !CheckOpenedTextHeader(text)) {
        return TypedTextTaken::badHeader;
    }
    TypedTextTaken taken = TypedTextTaken::ready;
    if (first) {
        // headerRemoved was read before the check, so the header is cut only when this call's
        // check has just set the kind to timed. If the kind was already timed, the header left the
        // editor earlier and is not cut twice.
        if (m_typed.headerKind == hkTimed && !headerRemoved) {
            CutTypedTextHeader(text, m_lineWrapper.savedHeaderLine1, m_lineWrapper.savedHeaderLine2);
            taken = TypedTextTaken::headerTakenOut;
        }
        m_lineWrapper.rawTypedText = text;
    }
    PrepareTypedText();
    return taken;
}

// The timing fields are copied out, updated by the free check and written back, so the session
// sees what the header says about measured and later-evaluated time. Only hkBad is refused.
bool ExerciseSession::CheckOpenedTextHeader(const std::string& text) {
    OpenedTextTiming timing{m_typed.timeMeasured, m_typed.evaluatedLater, m_keyStats.elapsedMs};
    // A header already taken out of the editor is read again from its kept lines.
    const std::string checked = m_typed.headerKind == hkTimed ? SavedHeaderLines() : text;
    const auto header = zapis::CheckOpenedTextHeader(checked, IsTyping(), timing);
    m_typed.headerKind = header.kind;
    m_typed.timeMeasured = timing.timeMeasured;
    m_typed.evaluatedLater = timing.evaluatedLater;
    m_keyStats.elapsedMs = timing.elapsedMs;
    // The header names the author of this text; the open profile stays as it is.
    m_strHeaderAuthor = header.kind == hkTimed ? FromWindows1250(header.authorName) : QString();
    return header.kind != hkBad;
}

void ExerciseSession::PrepareTypedText() {
    m_evaluator.typedText = m_lineWrapper.rawTypedText;
    TrimTextEnd(m_evaluator.typedText);
    NormalizeText(m_evaluator.typedText);
}

const QString& ExerciseSession::ShownTitle() const {
    return m_bCompared ? m_strResultTitle : m_etalonFiles.title;
}

// The result title is copied at comparison time, so ShownTitle keeps naming the compared etalon
// even if the etalon title is later cleared or changed.
void ExerciseSession::CompareWithReference() {
    m_strResultTitle = m_etalonFiles.title;
    m_bCompared = true;
    m_evaluator.referenceText = ReferenceText();
    m_evaluator.Compare();
    m_evaluator.MergeSubstitutions();
}

void ExerciseSession::ComputeResult(EvalType evalType, bool again) {
    CutAndCount(evalType, again);
    Q_EMIT resultReady();
}

// With again set, the error counts are cleared before counting. Otherwise a second wrap, for
// example after a line width change, would add its substituted characters on top of the first
// count.
void ExerciseSession::CutAndCount(EvalType evalType, bool again) {
    m_lineWrapper.Wrap(m_evaluator);
    if (again) {
        // Each pass counts the substituted characters again.
        m_keyStats.ClearErrors();
    }
    ComputeStatistics(m_result, m_keyStats, m_lineWrapper, m_typed.keyboardLayout, evalType);
    ClassifyGrade(m_result.gradeThresholds, m_result.speed, m_result.countedErrors, m_result.strokes);
}

void ExerciseSession::UseLayout(const LineMetricsState& layout) {
    m_lineWrapper.editorLineChars = layout.editorLineChars;
    m_lineWrapper.lineWidth = layout.lineWidth;
}

// Without a usable reference the result is default-constructed and nothing changes. resultShown is
// reset here and becomes true only when ShowEvaluatedText runs.
EvaluationResult ExerciseSession::Evaluate(const EvaluationOptions& options, const LineMetricsState& layout) {
    if (!HasReferenceText()) {
        return {};
    }
    if (IsEvaluatedOrShown()) {
        m_keyStats.ClearErrors(); // the errors of the previous evaluation
    }
    m_typed.resultShown = false;
    SetTypingState(TypingState::tsEvaluated);
    CompareWithReference();
    return CountResult(options, layout);
}

EvaluationResult ExerciseSession::CountResult(const EvaluationOptions& options,
                                              const LineMetricsState& layout) {
    UseLayout(layout);
    ComputeResult(options.evalType, false);
    const std::string etalonPath = ToWindows1250(m_etalonFiles.etalonPath);
    ReportInputs inputs;
    inputs.etalonPath = etalonPath;
    inputs.timeMeasured = m_typed.timeMeasured;
    inputs.evaluatedLater = m_typed.evaluatedLater;
    inputs.openedFromFile = m_typed.openedFromFile;
    inputs.evalType = options.evalType;
    inputs.pasteOrigin = options.pasteOrigin;
    EvaluationResult evaluation;
    evaluation.outcome = EvaluationOutcome::evaluated;
    zapis::BuildReportLines(m_result, m_result.gradeThresholds, inputs, evaluation.dialogTexts);
    return evaluation;
}

const CResultRecord& ExerciseSession::LayOutResultAgain(EvalType evalType, const LineMetricsState& layout) {
    UseLayout(layout);
    ComputeResult(evalType, true);
    return m_result;
}

// The caller's elapsedMs and openedFromFile are overwritten with the session's own values. The PDF
// lines and title are kept for SaveArchive.
const std::string& ExerciseSession::ComposeEvaluatedText(EvaluatedTextSettings settings) {
    settings.elapsedMs = m_keyStats.elapsedMs;
    settings.openedFromFile = m_typed.openedFromFile;
    zapis::EvaluatedText composed = zapis::ComposeEvaluatedText(
        m_lineWrapper.textLines, m_lineWrapper.markLines, m_result, settings, m_services.clock());
    m_evaluatedLines = std::move(composed.pdfLines);
    m_strPdfTitle = FromWindows1250(composed.pdfTitle);
    m_strEvaluatedText = std::move(composed.text);
    return m_strEvaluatedText;
}

std::string ExerciseSession::TypedTextHeader(TypedTextHeaderSource source) {
    source.savedLine1 = m_lineWrapper.savedHeaderLine1;
    source.savedLine2 = m_lineWrapper.savedHeaderLine2;
    source.elapsedMs = m_keyStats.elapsedMs;
    return BuildTypedTextHeader(m_result.report, source, m_services.clock());
}

} // namespace zapis
