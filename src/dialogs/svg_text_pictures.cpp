#include "dialogs/svg_text_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

#include <cmath>

namespace zapis {

namespace {

// The picture as an image, for one that is not SVG.
QImage ImageOf(const QVariant& data) {
    if (data.userType() == QMetaType::QImage) {
        return data.value<QImage>();
    }
    if (data.userType() == QMetaType::QPixmap) {
        return data.value<QPixmap>().toImage();
    }
    return QImage::fromData(data.toByteArray());
}

// The bytes of the file at `address`, or none.
QByteArray FileAt(const QUrl& address) {
    QString path;
    if (address.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + address.path();
    } else if (address.isLocalFile()) {
        path = address.toLocalFile();
    } else {
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `rect` moved so that its top left falls on a device pixel: at a fractional
// scale of the screen a picture placed between two pixels has every edge
// smeared over both.
QRectF OnDevicePixels(const QPainter& painter, const QRectF& rect) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        return rect;
    }
    const QPointF corner = toDevice.map(rect.topLeft());
    const QPointF snapped(std::round(corner.x()), std::round(corner.y()));
    return rect.translated(toDevice.inverted().map(snapped) - rect.topLeft());
}

} // namespace

void SvgTextPictures::Install(QTextDocument& document, const QUrl& base) {
    document.documentLayout()->registerHandler(QTextFormat::ImageObject,
                                               new SvgTextPictures(base, &document));
}

SvgTextPictures::SvgTextPictures(const QUrl& base, QObject* parent) : QObject(parent), base_(base) {}

SvgTextPictures::~SvgTextPictures() = default;

// The document's own resources are no help here: Qt turns a picture's bytes
// into a bitmap of its nominal size as it loads them.
QSvgRenderer* SvgTextPictures::Renderer(const QString& name) {
    auto found = renderers_.constFind(name);
    if (found == renderers_.constEnd()) {
        const QByteArray bytes = name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
                                     ? FileAt(base_.resolved(QUrl(name)))
                                     : QByteArray();
        auto renderer = std::make_shared<QSvgRenderer>(bytes);
        found = renderers_.insert(name, renderer->isValid() ? renderer : nullptr);
    }
    return found->get();
}

// The size the text gives the picture, or its own; one side given keeps the
// picture's proportions.
QSizeF SvgTextPictures::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    const QTextImageFormat image = format.toImageFormat();
    QSizeF own;
    if (QSvgRenderer* renderer = Renderer(image.name())) {
        own = renderer->defaultSize();
    } else {
        own = ImageOf(document->resource(QTextDocument::ImageResource, QUrl(image.name()))).size();
    }
    const qreal width = image.width();
    const qreal height = image.height();
    if (width > 0 && height > 0) {
        return {width, height};
    }
    if (own.isEmpty()) {
        return {width, height};
    }
    if (width > 0) {
        return {width, own.height() * width / own.width()};
    }
    if (height > 0) {
        return {own.width() * height / own.height(), height};
    }
    return own;
}

void SvgTextPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                 const QTextFormat& format) {
    const QString name = format.toImageFormat().name();
    if (QSvgRenderer* renderer = Renderer(name)) {
        renderer->render(painter, OnDevicePixels(*painter, rect));
        return;
    }
    const QImage image = ImageOf(document->resource(QTextDocument::ImageResource, QUrl(name)));
    if (!image.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(rect, image);
        painter->restore();
    }
}

} // namespace zapis
