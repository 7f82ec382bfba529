/*
 * Implements the PDF kit on Qt. CreateDocument puts a QPdfWriter at 7200 dots per inch and zero
 * margins over a QBuffer that fills bytes_ in memory. Every drawing call goes through Painter(),
 * which begins a QPainter on first use and hands it the current font_ and pen_. Font and dash
 * changes are kept in those fields and passed to the painter only when it exists. Save ends the
 * painter and drops the writer, writes bytes_ whole to the path, and releases the document;
 * coordinates in points become dots through Dots.
 */
#include "platform/pdf_kit_qt.h"

#include "platform/whole_file.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zapis {
namespace {

// Qt sets text at whole device pixels: at 7200 dots per inch, a hundredth of
// a point, fine enough for the fitted sizes. Coordinates are scaled to match.
constexpr int kDotsPerInch = 7200;
// 100 dots per point, so a point at (72, 36) becomes (7200, 3600) in dots.
constexpr double kDotsPerPoint = kDotsPerInch / 72.0;
// One point, 100 dots; SetLineDash divides dash lengths by it.
constexpr double kLineWidth = 1.0 * kDotsPerPoint;
// The size at which the width of a character is measured.
constexpr double kMeasuringSize = 10.0;

QPointF Dots(double x, double y) {
    return {x * kDotsPerPoint, y * kDotsPerPoint};
}

// Flat caps end a line exactly at its end points rather than half a width beyond them.
QPen SolidPen() {
    QPen pen(Qt::black, kLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

QtPdfKit::QtPdfKit() : pen_(SolidPen()) {}

QtPdfKit::~QtPdfKit() {
    ReleaseDocument();
}

void QtPdfKit::CreateDocument() {
    // Ends any painter of an earlier document before its writer and buffer go.
    ReleaseDocument();
    bytes_.clear();
    // The buffer writes into bytes_, so bytes_ must outlive buffer_; ReleaseDocument drops the
    // buffer before clearing it.
    buffer_ = std::make_unique<QBuffer>(&bytes_);
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(kDotsPerInch);
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setCreator(QStringLiteral("ZapisEditor"));
    // A new document starts from the default font and a solid pen, not the previous document's
    // size or dash.
    font_ = QFont();
    pen_ = SolidPen();
}

void QtPdfKit::ReleaseDocument() {
    // The painter goes before the writer it paints on, and the writer before the buffer it writes
    // to.
    painter_.reset();
    writer_.reset();
    buffer_.reset();
    bytes_.clear();
}

void QtPdfKit::SetPageSize(double width, double height) {
    if (writer_) {
        writer_->setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
    }
}

// Only a fixed-pitch face is taken, at the current size; for any other face the result is false
// and the current font stays.
bool QtPdfKit::AddTrueTypeFont(const QString& faceName) {
    QFont font(faceName);
    font.setHintingPreference(QFont::PreferNoHinting); // metrics as designed, not fitted to pixels
    font.setKerning(false);
    font.setPointSizeF(font_.pointSizeF());
    if (!QFontInfo(font).fixedPitch()) {
        return false;
    }
    font_ = font;
    if (painter_) {
        painter_->setFont(font_);
    }
    return true;
}

// Measured at 10 points, turned from dots into points, then into thousandths of the size: 600 dots
// give 6 points, and 6 / 10 × 1000 = 600.
double QtPdfKit::CharacterWidth(char16_t character) {
    QFont font = font_;
    font.setPointSizeF(kMeasuringSize);
    const double advance =
        QFontMetricsF(font, writer_.get()).horizontalAdvance(QChar(character)) / kDotsPerPoint;
    return advance / kMeasuringSize * 1000;
}

void QtPdfKit::SetTextSize(double size) {
    font_.setPointSizeF(size);
    if (painter_) {
        painter_->setFont(font_);
    }
}

// The line height of the current font at its set size, in points.
double QtPdfKit::TextHeight() {
    return QFontMetricsF(font_, writer_.get()).height() / kDotsPerPoint;
}

void QtPdfKit::SetOriginTopLeft() {
    // Qt's pages count from the top left already.
}

// Qt places the point at the text's baseline; without a document, or when the painter cannot
// begin, nothing is drawn.
void QtPdfKit::DrawText(double x, double y, std::u16string_view text) {
    if (QPainter* painter = Painter()) {
        painter->drawText(Dots(x, y), QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    }
}

void QtPdfKit::DrawLine(double x1, double y1, double x2, double y2) {
    if (QPainter* painter = Painter()) {
        painter->drawLine(Dots(x1, y1), Dots(x2, y2));
    }
}

// Qt counts dashes in pen widths; with a one-point pen, a 3-point dash and a 2-point gap give {3,
// 2}.
void QtPdfKit::SetLineDash(double dash, double gap) {
    pen_.setDashPattern(
        {dash * kDotsPerPoint / kLineWidth, gap * kDotsPerPoint / kLineWidth}); // in pen widths
    if (painter_) {
        painter_->setPen(pen_);
    }
}

// Painter() begins the first page when needed, so a call before anything is drawn leaves that
// first page empty.
void QtPdfKit::NewPage() {
    if (Painter()) {
        writer_->newPage();
    }
}

bool QtPdfKit::Save(const QString& path) {
    // Painter() also begins a painter for a document with nothing drawn, so the writer still ends
    // with one page.
    if (!Painter()) {
        return false;
    }
    const bool ended = painter_->end();
    painter_.reset();
    writer_.reset();
    // Bytes are written only when the painter ended well; ReleaseDocument clears them either way.
    const bool written = ended && ReplaceFileWhole(path, bytes_);
    ReleaseDocument();
    return written;
}

QPainter* QtPdfKit::Painter() {
    if (!writer_) {
        return nullptr;
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        // A painter that fails to begin is dropped, so a later call tries again.
        if (!painter_->begin(writer_.get())) {
            painter_.reset();
            return nullptr;
        }
        painter_->setFont(font_);
        painter_->setPen(pen_);
    }
    return painter_.get();
}

} // namespace zapis
