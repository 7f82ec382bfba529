/*
 * Draws the key tips of one ribbon window as rounded labels on a widget that covers the whole host
 * and lets the mouse through. SetTips stores the tips, refits the overlay to the host and raises
 * it above the host's other children, and the event filter refits it on each resize of the host.
 * Each paint works out every tip's box anew from its widget's current geometry in TipRect. TipRect
 * sizes the box from the font, places it through Anchor or MenuEntryTip and clamps it inside the
 * overlay.
 */
#include "ribbon/ribbon_key_tip_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace zapis {

namespace {

// Blank space on each side of the keys.
constexpr int kPadding = 4;
// Where the tip of a small control stands: over its icon or check mark.
constexpr int kSmallControlMark = 10;
// Where an application menu entry's icon begins.
constexpr int kMenuIconInset = 4;
// Icon width used for a menu entry whose widget is not a tool button.
constexpr int kSmallIcon = 16;

// The fill runs as a vertical gradient from kTipTop to kTipBottom inside a one-pixel kTipBorder
// frame.
const QColor kTipTop(0xff, 0xff, 0xff);
const QColor kTipBottom(0xe4, 0xe9, 0xf1);
const QColor kTipBorder(0x6d, 0x76, 0x85);
const QColor kTipText(0x1b, 0x1f, 0x26);
const QColor kTipDisabledText(0x9a, 0x9f, 0xa8);

} // namespace

RibbonKeyTipOverlay::RibbonKeyTipOverlay(QWidget* host) : QWidget(host) {
    setObjectName(QStringLiteral("RibbonKeyTips"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The overlay is not in a layout, so its geometry is set by hand here, in SetTips and on each
    // resize of the host.
    setGeometry(host->rect());
    host->installEventFilter(this);
}

void RibbonKeyTipOverlay::SetTips(std::vector<ShownKeyTip> tips) {
    tips_ = std::move(tips);
    setGeometry(parentWidget()->rect());
    // Puts the overlay above siblings created after it, so the tips are not hidden under them.
    raise();
    update();
}

bool RibbonKeyTipOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

QPoint RibbonKeyTipOverlay::Anchor(const ShownKeyTip& tip, const QRect& area) const {
    switch (tip.place) {
    case KeyTipPlace::center:
        return area.center();
    case KeyTipPlace::bottom:
        return {area.center().x(), area.bottom()};
    case KeyTipPlace::smallControl:
        return {area.left() + kSmallControlMark, area.bottom()};
    case KeyTipPlace::menuEntry:
        // TipRect never asks for this place here; should it come, the centre is used.
        break; // placed by its size (MenuEntryTip)
    }
    return area.center();
}

// On the lower right of the entry's icon, clear of its text.
QRect RibbonKeyTipOverlay::MenuEntryTip(const ShownKeyTip& tip, const QRect& area, QSize size) const {
    const auto* button = qobject_cast<const QToolButton*>(tip.widget.data());
    const int icon = button ? button->iconSize().width() : kSmallIcon;
    QRect box(QPoint(0, 0), size);
    // With the area's left at 0 and a 16-pixel icon, the box's right edge is at 20, one pixel
    // above the area's bottom.
    box.moveBottomRight(QPoint(area.left() + kMenuIconInset + icon, area.bottom() - 1));
    return box;
}

QRect RibbonKeyTipOverlay::TipRect(std::size_t index) const {
    const ShownKeyTip& tip = tips_.at(index);
    // A tip whose widget has been destroyed gets an empty rect.
    if (!tip.widget) {
        return {};
    }
    // An empty area stands for the whole widget; its top left corner is mapped into the host's
    // coordinates and its size is kept.
    const QRect local = tip.area.isEmpty() ? tip.widget->rect() : tip.area;
    const QRect area(tip.widget->mapTo(parentWidget(), local.topLeft()), local.size());
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + 2;
    // A box is never narrower than it is high: with a font 14 high and keys 10 wide, it is max(16,
    // 10 + 8) = 18 wide and 16 high.
    const int width = std::max(height, metrics.horizontalAdvance(tip.keys) + 2 * kPadding);
    QRect box(0, 0, width, height);
    if (tip.place == KeyTipPlace::menuEntry) {
        box = MenuEntryTip(tip, area, box.size());
    } else {
        box.moveCenter(Anchor(tip, area));
    }
    // Whole on the window, also at its edges.
    box.moveLeft(std::clamp(box.left(), 0, std::max(0, this->width() - width)));
    box.moveTop(std::clamp(box.top(), 0, std::max(0, this->height() - height)));
    return box;
}

void RibbonKeyTipOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t index = 0; index < tips_.size(); ++index) {
        const ShownKeyTip& tip = tips_[index];
        // Skipped tips keep their index, so TipRect(index) still points at the matching entry of
        // tips_.
        if (!tip.widget || !tip.widget->isVisible()) {
            continue;
        }
        // The half-pixel inset puts the one-pixel border on whole pixels.
        const QRectF box = QRectF(TipRect(index)).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, kTipTop);
        fill.setColorAt(1, kTipBottom);
        painter.setPen(QPen(kTipBorder, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 2, 2);
        painter.setPen(tip.widget->isEnabled() ? kTipText : kTipDisabledText);
        painter.drawText(box, Qt::AlignCenter, tip.keys);
    }
}

} // namespace zapis
