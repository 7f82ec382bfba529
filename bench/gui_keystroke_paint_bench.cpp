// A keystroke with its painting: the program's own frame with a 14400-byte
// etalon and its pane shown; the student has typed the first 12800 bytes and
// types the next 1000 keys of the etalon. Each key is timed from the key event
// to the end of the editor's paint it causes; the counters give the median
// and the 90th percentile over the 1000 keys, in wall and processor time.
// Argument 0: the etalon in lines of about 60 characters (Enter ends each);
// 1: one paragraph, the editor wrapping it.
// BM_BareEditorKeystroke times the same keys in a bare QPlainTextEdit of the
// same size and font: what Qt and the display take for a key and its paint.

#include "document/editor_text.h"
#include "exercise_texts.h"
#include "paint_wait.h"
#include "program_exercise.h"

#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zapis::bench;

constexpr size_t kTypedBefore = 12800;
constexpr int kKeys = 1000;

std::string OneParagraph(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.replace(at, 2, "  ");
    }
    return text;
}

std::string EtalonOf(const benchmark::State& state) {
    const std::string lines = MakeReference(11);
    return state.range(0) == 0 ? lines : OneParagraph(lines);
}

// Types the 1000 keys after the first `kTypedBefore` bytes of `etalon`, each
// with `type`, timing it to the end of the paint of `painted`.
template <typename TypeKey>
void TimeKeys(benchmark::State& state, const std::string& etalon, QWidget& painted, TypeKey type,
              const std::function<void()>& begin) {
    PaintWatch paint(painted);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        begin();
        double total = 0;
        size_t next = kTypedBefore;
        for (int key = 0; key < kKeys; ++key) {
            const char byte = etalon[next];
            next += byte == '\r' ? 2 : 1;
            paint.Arm();
            const double cpuStart = ThreadCpuSeconds();
            const double wallStart = WallSeconds();
            type(byte);
            if (!paint.WaitForPaint()) {
                state.SkipWithError("a key was not painted");
                return;
            }
            wall.push_back(WallSeconds() - wallStart);
            cpu.push_back(ThreadCpuSeconds() - cpuStart);
            total += wall.back();
        }
        state.SetIterationTime(total / kKeys);
    }
    state.counters["median_us"] = Quantile(wall, 0.5) * 1e6;
    state.counters["p90_us"] = Quantile(wall, 0.9) * 1e6;
    state.counters["cpu_median_us"] = Quantile(cpu, 0.5) * 1e6;
}

void BM_KeystrokeWithPaint(benchmark::State& state) {
    const std::string etalon = EtalonOf(state);
    ProgramExercise exercise(etalon);
    if (!exercise.ready) {
        state.SkipWithError("the frame with its etalon pane could not be made");
        return;
    }
    TimeKeys(
        state, etalon, *exercise.view->viewport(), [&](char byte) { exercise.Type(byte); },
        [&] { exercise.BeginTyped(etalon.substr(0, kTypedBefore)); });
}

void BM_BareEditorKeystroke(benchmark::State& state) {
    const std::string etalon = EtalonOf(state);
    QApplication::setCursorFlashTime(0);
    QMainWindow window;
    auto* editor = new QPlainTextEdit(&window);
    window.setCentralWidget(editor);
    window.statusBar()->showMessage(QStringLiteral("Pripravené"));
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(20);
    font.setBold(true);
    editor->setFont(font);
    window.resize(1100, 750);
    window.show();
    editor->setFocus();
    TimeKeys(
        state, etalon, *editor->viewport(), [&](char byte) { DeliverKey(window.windowHandle(), byte); },
        [&] {
            editor->setPlainText(zapis::EditorTextFromBytes(etalon.substr(0, kTypedBefore)));
            editor->moveCursor(QTextCursor::End);
            ProgramExercise::Settle();
        });
}
// Lines and one paragraph, 1000 keys timed once, three times over.
void KeystrokeRuns(benchmark::internal::Benchmark* runs) {
    runs->ArgName("paragraph")
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(1)
        ->Repetitions(3);
}
BENCHMARK(BM_KeystrokeWithPaint)->Apply(KeystrokeRuns);
BENCHMARK(BM_BareEditorKeystroke)->Apply(KeystrokeRuns);

} // namespace
