#pragma once
// The clock of a timed exercise: a limit of one to ten minutes counted in
// whole seconds from the first keystroke, and the progress it shows. Plain
// arithmetic over the steady milliseconds of the program clock; the frame's
// one-second timer drives it.

#include <cstdint>

namespace zapis {

struct TimedWritingState {
    bool timedWriting = false; // "Písanie v trvaní"
    bool showProgress = true;  // "Zobraziť postup"
    bool timerRunning = false;
    int timeLimitMs = 0;
    std::int64_t startMs = 0;
    std::int64_t nowMs = 0;
    int elapsedMs = 0;
    int progressStep = 0; // the continuous animation without a limit
};

// What one tick shows: the progress bar's position, or the end of the time.
struct TimedWritingTick {
    int progressPos = 0;
    bool timeOut = false;
};

// The limit of the choice at `limitIndex` (0 for one minute).
int TimeLimitMs(int limitIndex);

// Starts the clock at `nowMs`; false (nothing started) when a timed
// exercise has no positive limit.
bool StartTimedWriting(TimedWritingState& state, std::int64_t nowMs, int limitIndex);

// One tick of the running clock.
TimedWritingTick TickTimedWriting(TimedWritingState& state, std::int64_t nowMs, int limitIndex);

} // namespace zapis
