// The refresh of every command's state that follows each key press and click:
// all update handlers of the real main frame with its typing view.

#include "platform/command_router.h"
#include "app/zapis_editor_view_factory.h"
#include "frame/main_frame.h"
#include "session/exercise_session.h"


#include <benchmark/benchmark.h>

namespace {

void BM_RefreshAllCommands(benchmark::State& state) {
    zapis::ExerciseSession session;
    CMainFrame frame(session);
    if (!frame.LoadFrame(&zapis::MakeZapisEditorView)) {
        state.SkipWithError("the main frame could not be created");
        return;
    }
    for (auto _ : state) {
        frame.Commands().RefreshAll();
    }
    state.counters["commands"] = static_cast<double>(frame.Commands().Ids().size());
}

BENCHMARK(BM_RefreshAllCommands)->Unit(benchmark::kMicrosecond);

} // namespace
