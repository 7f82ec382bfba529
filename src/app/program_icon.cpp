/*
 * Renders the SVG logo from the resources into a square pixmap of each listed size, all gathered
 * in one icon.
 */
#include "app/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace zapis {

namespace {

const QString kLogo = QStringLiteral(":/icons/app_logo.svg");
constexpr int kSizes[] = {16, 20, 22, 24, 32, 40, 48, 64, 96, 128, 256};

} // namespace

QIcon ProgramWindowIcon() {
    QSvgRenderer renderer(kLogo);
    QIcon icon;
    // An unreadable logo gives an empty icon.
    if (!renderer.isValid()) {
        return icon;
    }
    for (const int size : kSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // Cleared first, because a new QImage's pixels are undefined, and transparent parts of the
        // logo would otherwise show leftover memory.
        image.fill(0);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace zapis
