#pragma once
// Timing up to the end of a paint: the events are processed until a widget
// has had a paint event and the pass that delivered it has ended (on xcb the
// window's backing store is flushed to the server in the same pass).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace zapis::bench {

class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }

    // Forgets the paints so far: the next wait is for a paint after this.
    void Arm() { painted_ = false; }

    // Processes events until a paint since Arm() has ended; false after
    // `timeoutMs` without one.
    bool WaitForPaint(int timeoutMs = 5000) {
        QElapsedTimer waited;
        waited.start();
        while (!painted_ && waited.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return painted_;
    }

    bool Painted() const { return painted_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ = true;
        }
        return false;
    }

  private:
    bool painted_ = false;
};

// The thread's processor time, to tell work from waiting.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The value below which `share` of the samples lie (0.5: the median).
inline double Quantile(std::vector<double> samples, double share) {
    if (samples.empty()) {
        return 0;
    }
    const auto at =
        samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

} // namespace zapis::bench
