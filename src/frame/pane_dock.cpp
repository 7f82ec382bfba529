#include "frame/pane_dock.h"

#include <utility>

namespace zapis {

PaneDock::PaneDock(const QString& caption, QWidget* parent) : QDockWidget(caption, parent) {}

void PaneDock::SetContentsMaker(std::function<void()> make) {
    make_ = std::move(make);
}

void PaneDock::MakeContents() {
    if (std::function<void()> make = std::exchange(make_, nullptr)) {
        make();
    }
}

// Made before the pane shows, so that they show and lay out with it.
void PaneDock::setVisible(bool visible) {
    if (visible) {
        MakeContents();
    }
    QDockWidget::setVisible(visible);
}

} // namespace zapis
