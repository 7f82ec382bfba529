/*
 * Computes the timed-exercise clock: the limit from a menu index, and per tick either a percentage
 * of the limit in whole seconds or, untimed, a looping animation step.
 */
#include "session/timed_writing.h"

namespace zapis {
namespace {

constexpr int kMsPerMinute = 60000;
constexpr int kStepAfterLast = 90; // the animation starts again above this

} // namespace

// Index 0 gives 60000 ms, and index 9 gives 600000 ms.
int TimeLimitMs(int limitIndex) {
    return (limitIndex + 1) * kMsPerMinute;
}

bool StartTimedWriting(TimedWritingState& state, std::int64_t nowMs, int limitIndex) {
    if (state.timedWriting) {
        state.timeLimitMs = TimeLimitMs(limitIndex);
        if (state.timeLimitMs < 1) {
            return false;
        }
    }
    state.startMs = nowMs;
    state.timerRunning = true;
    return true;
}

TimedWritingTick TickTimedWriting(TimedWritingState& state, std::int64_t nowMs, int limitIndex) {
    if (!state.timedWriting) {
        // Untimed ticks advance by 2, and once past 90 the step restarts. For example, 92 becomes
        // 2 and then 4.
        if (state.progressStep > kStepAfterLast) {
            state.progressStep = 2;
        }
        state.progressStep += 2;
        return {state.showProgress ? state.progressStep : 0, false};
    }
    state.nowMs = nowMs;
    // Whole seconds on both sides, as a clock of seconds would give them.
    state.elapsedMs = static_cast<int>((state.nowMs / 1000 - state.startMs / 1000) * 1000);
    state.timeLimitMs = TimeLimitMs(limitIndex);
    // For example, 30000 ms of a 60000 ms limit shows 50. Reaching the limit shows 100 and reports
    // the time as over.
    if (state.elapsedMs < state.timeLimitMs) {
        const auto percent =
            static_cast<float>(static_cast<double>(state.elapsedMs) / state.timeLimitMs * 100.0);
        return {state.showProgress ? static_cast<int>(percent) : 0, false};
    }
    return {100, true};
}

} // namespace zapis
