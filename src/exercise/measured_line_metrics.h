#pragma once
// The line metrics the typing editor gives now: its width and font with the
// student's line format. They are measured whenever a text is laid out (an
// evaluation, the evaluated text, the typed text's header, the etalon pane),
// so that nothing has to be refreshed by hand when the width, the font or the
// format changes.

class CZapisEditorView;

namespace zapis {

struct LineMetricsState;
struct ViewSettings;

LineMetricsState MeasureLineMetrics(const CZapisEditorView& editor, const ViewSettings& settings);

} // namespace zapis
