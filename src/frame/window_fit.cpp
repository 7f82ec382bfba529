#include "frame/window_fit.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace zapis {

namespace {

// The start of a span of `length` at `start` moved into the span of
// `areaLength` at `areaStart`; a span longer than the area starts with it.
int MovedInto(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// Watches a window until it is first exposed on the screen, then has it
// fitted once more and goes.
class FitWhenExposed final : public QObject {
  public:
    FitWhenExposed(QWidget& window, std::function<void()> fit)
        : QObject(&window), window_(window), size_(window.size()), fit_(std::move(fit)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* handle = window_.windowHandle();
        if (watched == &window_ && event->type() == QEvent::Show && handle) {
            window_.removeEventFilter(this);
            handle->installEventFilter(this);
        } else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
            // Before the window is painted, so that nothing is laid out twice;
            // a size set meanwhile is someone's choice and stays.
            handle->removeEventFilter(this);
            if (window_.size() == size_) {
                fit_();
            }
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    QSize size_; // as fitted before the window was shown
    std::function<void()> fit_;
};

} // namespace

void FitAgainWhenShown(QWidget& window, std::function<void()> fit) {
    new FitWhenExposed(window, std::move(fit));
}

QRect FitIntoArea(const QRect& geometry, const QMargins& frame, const QRect& available,
                  const QSize& minimum) {
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = geometry.size().boundedTo(room).expandedTo(minimum);
    const QRect framed = QRect(geometry.topLeft(), size).marginsAdded(frame);
    const QPoint corner(MovedInto(framed.left(), framed.width(), available.left(), available.width()),
                        MovedInto(framed.top(), framed.height(), available.top(), available.height()));
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

} // namespace zapis
