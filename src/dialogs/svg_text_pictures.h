#pragma once
// The pictures of a rich text (its <img> elements) drawn from their SVG
// source at the painter's own resolution, so that they stay sharp at every
// scale of the screen: Qt's own handler renders a picture once at its size in
// pixels and enlarges that. A picture that is not SVG is drawn as an image.

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>
#include <QUrl>

#include <memory>

class QSvgRenderer;
class QTextDocument;

namespace zapis {

class SvgTextPictures final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    // Draws the pictures of `document` from now on, for as long as it lives;
    // their names are relative to `base` (a "qrc:" or "file:" address).
    static void Install(QTextDocument& document, const QUrl& base);

    ~SvgTextPictures() override;

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

  private:
    SvgTextPictures(const QUrl& base, QObject* parent);

    // The picture `name` as SVG, or null when it is none.
    QSvgRenderer* Renderer(const QString& name);

    QUrl base_;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_; // null: not SVG
};

} // namespace zapis
