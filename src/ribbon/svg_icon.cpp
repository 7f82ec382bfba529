#include "ribbon/svg_icon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <utility>

namespace zapis {

namespace {

class SvgIconEngine final : public QIconEngine {
  public:
    explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(path_); }
    QString key() const override { return QStringLiteral("svg"); }
    bool isNull() override { return path_.isEmpty(); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap rendered = pixmap(size, mode, state);
        return rendered.isNull() ? QSize() : rendered.size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device()) {
            size *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    // The picture has one drawing for both states, rendered once per size;
    // the modes other than Normal are derived from it by the style.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const auto key = std::make_pair(std::make_pair(size.width(), size.height()), int(mode));
        if (const auto found = rendered_.find(key); found != rendered_.end()) {
            return found->second;
        }
        QPixmap picture = mode == QIcon::Normal ? Render(size) : pixmap(size, QIcon::Normal, state);
        if (!picture.isNull() && mode != QIcon::Normal &&
            qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap derived = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!derived.isNull()) {
                picture = derived;
            }
        }
        rendered_.emplace(key, picture);
        return picture;
    }

  private:
    // The document is read for each size anew: few sizes are drawn, and
    // keeping it would hold its tree for the application's lifetime.
    QPixmap Render(const QSize& size) const {
        QSvgRenderer renderer(path_);
        if (!renderer.isValid()) {
            return QPixmap();
        }
        QSize fitted = renderer.defaultSize();
        if (!fitted.isNull()) {
            fitted.scale(size, Qt::KeepAspectRatio);
        }
        if (fitted.isEmpty()) {
            return QPixmap();
        }
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }

    QString path_;
    std::map<std::pair<std::pair<int, int>, int>, QPixmap> rendered_; // by size and mode
};

// The icons live no longer than the application, as pixmaps must.
// The icons made so far, kept by the application object.
class IconCache final : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;
    QIcon Icon(const QString& path) {
        auto found = icons_.constFind(path);
        if (found == icons_.constEnd()) {
            found = icons_.insert(path, QIcon(new SvgIconEngine(path)));
        }
        return *found;
    }

  private:
    QHash<QString, QIcon> icons_;
};

} // namespace

QIcon SvgIcon(const QString& path) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        return QIcon(new SvgIconEngine(path));
    }
    auto* cache = application->findChild<IconCache*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cache) {
        cache = new IconCache(application);
    }
    return cache->Icon(path);
}

} // namespace zapis

#include "svg_icon.moc"
