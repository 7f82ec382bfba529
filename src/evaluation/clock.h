#pragma once
// The program's only source of time. Durations come from a steady clock; the
// date and time of day printed in reports come from the same seam, so tests fix
// both with `FakeClock`. The program's clock is handed to whoever reads it.

#include <cstdint>

namespace zapis {

struct LocalDateTime {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds of a steady clock; only differences mean anything.
    virtual std::int64_t SteadyMs() const = 0;
    // The local date and time of day.
    virtual LocalDateTime Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    std::int64_t SteadyMs() const override;
    LocalDateTime Now() const override;
};

// A clock that moves only when told to.
class FakeClock final : public Clock {
  public:
    std::int64_t SteadyMs() const override { return steadyMs_; }
    LocalDateTime Now() const override { return now_; }

    void Advance(std::int64_t ms) { steadyMs_ += ms; }
    void SetSteadyMs(std::int64_t ms) { steadyMs_ = ms; }
    void SetNow(const LocalDateTime& now) { now_ = now; }

  private:
    std::int64_t steadyMs_ = 1'000'000;
    LocalDateTime now_{};
};

} // namespace zapis
