/*
 * Works out the width a window needs for its title, then widens the window through its layout
 * where it has one.
 */
#include "platform/title_width.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace zapis {
namespace {

// The window icon, the minimise, maximise and close buttons and the title's
// own margins of a common window manager's title bar.
constexpr int kTitleBarDecorations = 160;

} // namespace

int TitleFittingWidth(const QString& title) {
    // The title is measured in both the title-bar font and the application font, both bold, and
    // the wider result is taken.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    QFont plain = QApplication::font();
    plain.setBold(true);
    const int text =
        std::max(QFontMetrics(font).horizontalAdvance(title), QFontMetrics(plain).horizontalAdvance(title));
    // A title 200 pixels wide gives 360.
    return text + kTitleBarDecorations;
}

void FitWidthToTitle(QWidget& window) {
    const int width = TitleFittingWidth(window.windowTitle());
    // Nothing is added when the minimum width already covers the title.
    if (window.minimumWidth() >= width) {
        return;
    }
    QLayout* layout = window.layout();
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    // The strut or spacer sits inside the layout's margins, so they are subtracted to make the
    // window's total width the target.
    const int inner = width - margins.left() - margins.right();
    if (auto* box = qobject_cast<QBoxLayout*>(layout);
        box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        // In a vertical box, a strut sets the least width.
        box->addStrut(inner);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // In a grid, a fixed-width spacer in a new row spans every column, at least one.
        grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, std::max(grid->columnCount(), 1));
    } else if (layout) {
        // Other layouts get the minimum width set on the window directly.
        window.setMinimumWidth(width);
    } else {
        window.setMinimumWidth(width);
        // Without a layout the maximum is raised too, so it never falls below the new minimum.
        window.setMaximumWidth(std::max(window.maximumWidth(), width));
    }
}

} // namespace zapis
