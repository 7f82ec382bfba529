// The evaluation of the exercise: the typed text taken and normalised, the
// comparison with the reference text, the display lines with their counts,
// speed and grade, the report lines and the evaluated text.

#include "session/exercise_session.h"

#include "evaluation/grading.h"
#include "evaluation/statistics.h"
#include "evaluation/text_normalization.h"
#include "platform/text_codec.h"

namespace zapis {

void ExerciseSession::EndTypingAt(std::int64_t firstEnterMs) {
    const auto elapsed = static_cast<std::int32_t>(firstEnterMs - m_keyStats.startTime);
    m_keyStats.elapsedMs = elapsed <= 0 ? 1 : elapsed;
}

void ExerciseSession::CutSavedHeader(std::string& text) {
    CutTypedTextHeader(text, m_lineWrapper.savedHeaderLine1, m_lineWrapper.savedHeaderLine2);
}

std::string ExerciseSession::SavedHeaderLines() const {
    return m_lineWrapper.savedHeaderLine1 + "\r\n" + m_lineWrapper.savedHeaderLine2;
}

void ExerciseSession::PrepareTypedText() {
    m_evaluator.typedText = m_lineWrapper.rawTypedText;
    TrimTextEnd(m_evaluator.typedText);
    NormalizeText(m_evaluator.typedText);
}

const QString& ExerciseSession::ShownTitle() const {
    return m_bCompared ? m_strResultTitle : m_etalonFiles.title;
}

void ExerciseSession::CompareWithReference() {
    m_strResultTitle = m_etalonFiles.title;
    m_bCompared = true;
    m_evaluator.referenceText = ReferenceText();
    m_evaluator.Compare();
    m_evaluator.MergeSubstitutions();
}

void ExerciseSession::ComputeResult(int evalType, bool again) {
    m_lineWrapper.Wrap(m_evaluator);
    if (again) {
        // Each pass counts the substituted characters again.
        m_keyStats.ClearErrors();
    }
    ComputeStatistics(m_result, m_keyStats, m_lineWrapper, m_typed.keyboardLayout, evalType);
    ClassifyGrade(m_result.gradeThresholds, m_result.speed, m_result.countedErrors, m_result.strokes);
    Q_EMIT resultReady();
}

void ExerciseSession::BuildReportLines(const ReportInputs& inputs, ResultDialogTexts& texts) {
    zapis::BuildReportLines(m_result, m_result.gradeThresholds, inputs, texts);
}

const std::string& ExerciseSession::ComposeEvaluatedText(EvaluatedTextSettings settings) {
    settings.elapsedMs = m_keyStats.elapsedMs;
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
    source.editorLineChars = m_lineWrapper.editorLineChars;
    return BuildTypedTextHeader(m_result.report, source, m_services.clock());
}

} // namespace zapis
