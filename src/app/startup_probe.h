#pragma once
// A measuring aid for start-up: when the environment variable
// ZAPIS_STARTUP_PROBE holds the CLOCK_MONOTONIC time (nanoseconds) at which
// the program was started, the end of the window's first paint and, 2 s
// later, the resident memory are written to standard error
// ("first-paint-ms <ms>", "vmrss-kb <kB>") and the program quits.
// Without the variable nothing is installed.

class QWidget;

namespace zapis {

inline constexpr char kStartupProbeVariable[] = "ZAPIS_STARTUP_PROBE";

void InstallStartupProbe(QWidget& window);

} // namespace zapis
