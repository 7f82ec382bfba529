// "Náhľad" to the evaluated text on screen: a 14400-byte exercise typed with
// about 5 % errors is evaluated in the program's own frame (etalon pane
// shown), "Náhľad" is chosen in the result dialog, and the time runs from that
// choice to the end of the editor's first paint that holds the evaluated text.

#include "exercise_texts.h"
#include "paint_wait.h"
#include "program_exercise.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace zapis::bench;

void BM_PreviewToEvaluatedTextOnScreen(benchmark::State& state) {
    const std::string etalon = MakeReference(7);
    const std::string typed = MakeTypedCopy(etalon, 8).substr(0, kMaxTextBytes);
    ProgramExercise exercise(etalon);
    if (!exercise.ready) {
        state.SkipWithError("the frame with its etalon pane could not be made");
        return;
    }
    PaintWatch paint(*exercise.view->viewport());
    double wallStart = 0;
    double cpuStart = 0;
    exercise.dialogs.beforeClick = [&](const QString& button) {
        if (button == QStringLiteral("previewButton")) {
            paint.Arm();
            cpuStart = ThreadCpuSeconds();
            wallStart = WallSeconds();
        }
    };
    std::vector<double> cpu;
    for (auto _ : state) {
        exercise.BeginTyped(typed);
        exercise.dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("previewButton")};
        wallStart = 0;
        exercise.frame->Commands().Execute(zapis::cmd::Evaluate);
        if (wallStart == 0 || !paint.WaitForPaint()) {
            state.SkipWithError("no evaluated text was painted");
            return;
        }
        state.SetIterationTime(WallSeconds() - wallStart);
        cpu.push_back(ThreadCpuSeconds() - cpuStart);
    }
    if (exercise.view->TextBytes().find("Podpis: ") == std::string::npos) {
        state.SkipWithError("the editor does not show the evaluated text");
    }
    state.counters["cpu_ms"] = Quantile(cpu, 0.5) * 1e3;
    state.counters["shown_bytes"] = static_cast<double>(exercise.view->TextBytes().size());
}
BENCHMARK(BM_PreviewToEvaluatedTextOnScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3);

} // namespace
