// The refresh of every command's state that follows each key press and click:
// all update handlers of the real main frame with its typing view.

#include "app/program_services.h"
#include "app/zapis_editor_view_factory.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "session/exercise_session.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RefreshAllCommands(benchmark::State& state) {
    zapis::ProgramServices program;
    zapis::Services& services = program.Context();
    zapis::ExerciseSession session(services);
    CMainFrame frame(services, session);
    if (!frame.LoadFrame([&services](CMainFrame& shown, zapis::ExerciseSession& exercise) {
            return zapis::MakeZapisEditorView(services, shown, exercise);
        })) {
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
