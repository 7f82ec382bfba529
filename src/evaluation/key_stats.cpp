/*
 * Collects per-byte typing statistics for one session and picks the three slowest and the three
 * most often wrong bytes from them. Each of the 256 bytes has a keystroke count, a sum of
 * intervals and an error count, timed by the injected clock. StartAt sets the time origin, AddKey
 * charges each key the time since the previous key or error, and Stop fixes the elapsed time. The
 * slot helpers fill and order three byte slots, in which 0 means empty.
 */
#include "evaluation/key_stats.h"

#include "evaluation/clock.h"
#include "evaluation/mark_char.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr unsigned char kCaron = 0xA1;       // ˇ
constexpr unsigned char kAcuteAccent = 0xB4; // ´
// The start is set 2 ms back, so a first key or a stop in the same millisecond as the start still
// gets a nonzero time.
constexpr std::int64_t kStartLeadMs = 2;

// Milliseconds from `earlier` to `later`, kept within an int.
int DiffMs(std::int64_t later, std::int64_t earlier) {
    const std::int64_t diff = later - earlier;
    return static_cast<int>(
        std::clamp<std::int64_t>(diff, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatingAdd(int total, int amount) {
    const std::int64_t sum = std::int64_t{total} + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CKeyStats::CKeyStats(const zapis::Clock& clock) : clock_(&clock) {
    Reset();
}

void CKeyStats::Reset() {
    chars.fill(CharRecord{});
    deadKeyPending = 0;
}

void CKeyStats::Clear() {
    Reset();
}

void CKeyStats::ClearErrors() {
    for (CharRecord& record : chars) {
        record.errors = 0;
    }
    deadKeyPending = 0;
}

void CKeyStats::Start() {
    StartAt(NowMs());
}

void CKeyStats::StartAt(std::int64_t nowMs) {
    startTime = nowMs - kStartLeadMs;
    prevKeyTime = startTime;
}

void CKeyStats::AddKey(unsigned char c) {
    if (c == kCaron || c == kAcuteAccent) {
        // The accent and the letter after it count as one interval, halved.
        deadKeyPending = 1;
        return;
    }
    const std::int64_t now = NowMs();
    // Example: an accent 100 ms after the previous key and the letter 200 ms after the accent give
    // 300 ms, stored as 150 for the letter.
    int interval = DiffMs(now, prevKeyTime);
    prevKeyTime = now;
    if (deadKeyPending) {
        interval /= 2;
        deadKeyPending = 0;
    }
    CharRecord& record = chars[c];
    record.count = SaturatingAdd(record.count, 1);
    record.timeMs = SaturatingAdd(record.timeMs, interval);
}

void CKeyStats::AddError(unsigned char reference) {
    CharRecord& record = chars[reference];
    record.errors = SaturatingAdd(record.errors, 1);
    // Restarting the interval here keeps the time spent on the error out of the next key's
    // interval.
    prevKeyTime = NowMs();
}

int CKeyStats::Stop() {
    stopTime = NowMs();
    // Kept at least 1 ms, so the speed division never sees 0.
    elapsedMs = std::max(DiffMs(stopTime, startTime), 1);
    return elapsedMs;
}

std::int64_t CKeyStats::NowMs() const {
    return clock_->SteadyMs();
}

namespace zapis {
namespace {

// Orders the three slots by descending `key`, in two passes of two
// neighbour comparisons; equal keys keep their order. An empty slot is
// compared by the record of byte 0.
template <typename Key>
void OrderSlotsDescending(const CKeyStats& stats, std::span<unsigned char, 3> slots, Key key) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 2; ++i) {
            if (key(stats.chars[slots[i]]) < key(stats.chars[slots[i + 1]])) {
                std::swap(slots[i], slots[i + 1]);
            }
        }
    }
}

// Puts `c` into the first empty slot; false when every slot is taken.
bool TakeEmptySlot(std::span<unsigned char, 3> slots, unsigned char c) {
    for (unsigned char& slot : slots) {
        if (slot == 0) {
            slot = c;
            return true;
        }
    }
    return false;
}

// Replaces the slot whose value is strictly the smallest of the four, if any.
template <typename Value>
void ReplaceWeakestSlot(const CKeyStats& stats, std::span<unsigned char, 3> slots, unsigned char c,
                        Value value) {
    // Position 0 means the candidate is itself the smallest value or ties with it, so the slots
    // stay as they are.
    const int position = FindWeakestSlot(value(stats.chars[c]), value(stats.chars[slots[0]]),
                                         value(stats.chars[slots[1]]), value(stats.chars[slots[2]]));
    if (position > 0) {
        slots[position - 1] = c;
    }
}

} // namespace

void FindSlowestChars(const CKeyStats& stats, std::span<unsigned char, 3> slots) {
    const auto average = [](const CKeyStats::CharRecord& r) {
        // The count is at least 1 here, because the loop skips bytes that were never typed.
        return static_cast<float>(r.timeMs) / static_cast<float>(r.count);
    };
    // Bytes below 0x20 and mcLineEnd never compete. The slots keep the largest averages and are
    // then ordered by total time, not by average.
    for (int byte = 0x20; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        if (stats.chars[c].count < 1 || c == mcLineEnd) {
            continue;
        }
        if (!TakeEmptySlot(slots, c)) {
            ReplaceWeakestSlot(stats, slots, c, average);
        }
    }
    OrderSlotsDescending(stats, slots, [](const CKeyStats::CharRecord& r) { return r.timeMs; });
}

void FindWrongChars(const CKeyStats& stats, std::span<unsigned char, 3> slots) {
    const auto ratio = [](const CKeyStats::CharRecord& r) {
        return static_cast<float>(r.errors) / static_cast<float>(r.count);
    };
    const auto typed = [&stats](unsigned char c) { return stats.chars[c].count > 0; };
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        // Empty slots are filled first, in byte order and without any comparison.
        if (stats.chars[c].errors < 1 || TakeEmptySlot(slots, c)) {
            continue;
        }
        // A ratio needs a count: a character never typed neither competes nor can be displaced.
        if (!typed(c) || !typed(slots[0]) || !typed(slots[1]) || !typed(slots[2])) {
            continue;
        }
        ReplaceWeakestSlot(stats, slots, c, ratio);
    }
    OrderSlotsDescending(stats, slots, [](const CKeyStats::CharRecord& r) { return r.errors; });
}

// Strict comparisons keep the earliest of equal values: a candidate of 5 against slots 5, 3, 3
// gives position 2.
int FindWeakestSlot(float candidate, float slot0, float slot1, float slot2) {
    float smallest = candidate;
    int position = 0;
    if (slot0 < smallest) {
        smallest = slot0;
        position = 1;
    }
    if (slot1 < smallest) {
        smallest = slot1;
        position = 2;
    }
    if (slot2 < smallest) {
        position = 3;
    }
    return position;
}

} // namespace zapis
