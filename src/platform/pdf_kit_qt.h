#pragma once
// The PDF kit on QPdfWriter and QPainter: pages drawn into memory and written
// whole when saved (whole_file.h). Fonts are embedded (as subsets) by Qt.

#include "platform/pdf_kit.h"

#include <QByteArray>
#include <QFont>
#include <QPen>

#include <memory>

class QBuffer;
class QPainter;
class QPdfWriter;

namespace zapis {

class QtPdfKit final : public PdfKit {
  public:
    QtPdfKit();
    ~QtPdfKit() override;

    void CreateDocument() override;
    void ReleaseDocument() override;
    void SetPageSize(double width, double height) override;
    bool AddTrueTypeFont(const QString& faceName) override;
    double CharacterWidth(char16_t character) override;
    void SetTextSize(double size) override;
    double TextHeight() override;
    void SetOriginTopLeft() override;
    void DrawText(double x, double y, std::u16string_view text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void SetLineDash(double dash, double gap) override;
    void NewPage() override;
    bool Save(const QString& path) override;

  private:
    // The painter of the document, begun (on the first page) when first needed.
    QPainter* Painter();

    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_; // ends before the writer goes
    QFont font_;
    QPen pen_;
};

} // namespace zapis
