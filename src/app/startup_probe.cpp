/*
 * Measures start-up only when the probe variable holds a parsable number. An event filter on the
 * main window waits for its first paint and writes the milliseconds since that start time to
 * standard error. Two seconds later it writes the resident memory and ends the event loop with
 * code 0. The probe is a child of the window, so it is deleted with it.
 */
#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace zapis {

namespace {

constexpr int kMemoryDelayMs = 2000;

qint64 MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Nanoseconds from the monotonic clock's own origin, the same clock whose reading the variable
    // is expected to carry.
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QByteArray ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        // "?" is written in place of the size when /proc cannot be read.
        return "?";
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            // A line such as "VmRSS:    12345 kB" yields "12345": the six-character label is cut,
            // the rest is trimmed, and the first word is kept.
            return line.mid(6).trimmed().split(' ').value(0);
        }
    }
    return "?";
}

// Waits for the window's first paint event; the paint of the whole window
// ends before the event loop runs the next zero timer.
class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QWidget& window, qint64 startNs) : QObject(&window), window_(window), startNs_(startNs) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            // The filter is removed at once, so later paints are not measured.
            window_.removeEventFilter(this);
            // The zero timer fires only after the current paint has been handled, so the time
            // includes the whole window's paint. Returning false lets the window paint as usual.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

  private:
    void Report() {
        std::fprintf(stderr, "first-paint-ms %.3f\n", static_cast<double>(MonotonicNs() - startNs_) / 1e6);
        QTimer::singleShot(kMemoryDelayMs, this, [] {
            std::fprintf(stderr, "vmrss-kb %s\n", ResidentKb().constData());
            std::fflush(stderr);
            QCoreApplication::exit(0);
        });
    }

    QWidget& window_;
    qint64 startNs_;
};

} // namespace

void InstallStartupProbe(QWidget& window) {
    bool ok = false;
    // An unset or non-numeric variable leaves ok false, and then nothing is installed.
    const qint64 start = qgetenv(kStartupProbeVariable).toLongLong(&ok);
    if (ok) {
        new FirstPaintProbe(window, start);
    }
}

} // namespace zapis
