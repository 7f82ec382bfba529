// Keystroke handling in the typing view: one key event through the whole
// handler (layout guard, keystroke statistics, etalon pane, insertion within
// the limit) while the editor already holds 14000 characters.

#include "shown_view.h"
#include "support/etalon_files.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 14000 characters of exercise text in lines of about 60.
std::string ExerciseText() {
    const std::string line = "Vzorov\xfd text na p\xed"
                             "sanie, ktor\xfd \x9atudent op\xed\x9a"
                             "e za min\xfa"
                             "tu";
    std::string text;
    while (text.size() + line.size() + 2 < 14000) {
        text += line + "\r\n";
    }
    text.append(14000 - text.size(), 'a');
    return text;
}

void BM_KeystrokeInFullEditor(benchmark::State& state) {
    zapis::bench::ShownView shown;
    shown.host.etalonPaneVisible = true;
    CZapisEditorView& view = shown.view;
    const std::string text = ExerciseText();
    QTemporaryDir etalonFolder;
    if (!zapis::testing::LoadEtalonBytes(shown.session, etalonFolder.path(), text)) {
        state.SkipWithError("the etalon could not be loaded");
        return;
    }

    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáčďéíľňóôšťúýž ");
    int next = 0;
    int typed = 0;
    for (auto _ : state) {
        if (typed == 0) {
            state.PauseTiming();
            view.SetTextBytes(text);
            QTextCursor cursor = view.textCursor();
            cursor.setPosition(cursor.document()->characterCount() / 2); // typing in the middle
            view.setTextCursor(cursor);
            state.ResumeTiming();
        }
        const QString ch(letters[next]);
        next = (next + 1) % letters.size();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(&view, &press);
        typed = (typed + 1) % 400; // stay below the limit
        if (typed == 0) {
            shown.host.selectedLines.clear();
        }
    }
    benchmark::DoNotOptimize(shown.host.selectedLines.data());
}
BENCHMARK(BM_KeystrokeInFullEditor)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
