// The main() of the benchmarks of the program library: an offscreen
// application, user settings in test mode, then the benchmarks. The
// benchmarks that time painting run on a private X server (Xvnc) when it can
// be started.

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#ifdef ZAPIS_BENCH_ON_XVNC
#include "support/private_x_server.h"
#endif

int main(int argc, char** argv) {
#ifdef ZAPIS_BENCH_ON_XVNC
    zapis::testing::PrivateXServer display;
    if (!display.StartAndUse()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A window's repaint is not held back for the next frame: the time to the
    // end of a paint is work, not a timer's wait.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
