#pragma once
// CKeyStats: the stopwatch and the per-character record of one typing exercise.
// The typing view hands it every typed character (time since the previous key,
// an accent key halving the next interval); the stroke counter hands it every
// substituted reference character. Nothing is allocated per keystroke.

#include <array>
#include <cstdint>
#include <span>

namespace zapis {
class Clock;
}

class CKeyStats {
  public:
    struct CharRecord {
        int count = 0;  // times typed
        int timeMs = 0; // milliseconds spent on it
        int errors = 0; // times another character was typed in its place
    };

    // 100000000 in `elapsedMs` means that no time was measured.
    static constexpr int kNotMeasured = 100000000;

    // `clock` is not owned.
    explicit CKeyStats(const zapis::Clock& clock);

    // Empty every record and clear the pending accent.
    void Reset();
    void Clear();
    // Zero the error counts only (before a text is evaluated again).
    void ClearErrors();

    // Starts the stopwatch, 2 ms early (at `nowMs`, steady milliseconds, or
    // now).
    void Start();
    void StartAt(std::int64_t nowMs);
    // Records one typed byte (everything but Enter).
    void AddKey(unsigned char c);
    // Counts one error against the reference byte.
    void AddError(unsigned char reference);
    // Stops the stopwatch; stores and returns `elapsedMs` (at least 1).
    int Stop();

    std::array<CharRecord, 256> chars{};
    std::int64_t startTime = 0;   // steady milliseconds
    std::int64_t stopTime = 0;    // steady milliseconds
    std::int64_t prevKeyTime = 0; // steady milliseconds
    int deadKeyPending = 0;
    int elapsedMs = 0;

  private:
    std::int64_t NowMs() const;

    const zapis::Clock* clock_;
};

namespace zapis {

// Fill `slots` (set to 0 by the caller; 0 = empty slot) with the three slowest
// characters by average time, listed by descending total time.
void FindSlowestChars(const CKeyStats& stats, std::span<unsigned char, 3> slots);

// Fill `slots` (set to 0 by the caller) with the three characters with the
// highest error ratio, listed by descending error count.
void FindWrongChars(const CKeyStats& stats, std::span<unsigned char, 3> slots);

// Position (0..3) of the smallest of the four ratios; ties go to the earlier
// one, 0 standing for the candidate.
int FindWeakestSlot(float candidate, float slot0, float slot1, float slot2);

} // namespace zapis
