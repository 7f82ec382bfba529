#pragma once
// The PDF kit: the flat drawing and saving operations the PDF writer needs.
// One document at a time: created, drawn, saved or released. Sizes and
// coordinates are in points (1/72 inch); once the origin is at the top left,
// y grows downwards and a text's y is its baseline.

#include <QString>

#include <string_view>

namespace zapis {

class PdfKit {
  public:
    virtual ~PdfKit() = default;

    // Starts an empty document; a document not yet saved is dropped.
    virtual void CreateDocument() = 0;
    // Drops the document, saved or not.
    virtual void ReleaseDocument() = 0;

    // The size of the current page and of every page added later.
    virtual void SetPageSize(double width, double height) = 0;
    // Selects a TrueType face, embedded in the file, for all later text (on
    // new pages too). False when the name resolves to no fixed-pitch face.
    virtual bool AddTrueTypeFont(const QString& faceName) = 0;
    // The advance of `character` in the selected face, in thousandths of the text size.
    virtual double CharacterWidth(char16_t character) = 0;
    virtual void SetTextSize(double size) = 0;
    // The height of a line of the selected face at the current size.
    virtual double TextHeight() = 0;
    virtual void SetOriginTopLeft() = 0;

    virtual void DrawText(double x, double y, std::u16string_view text) = 0;
    // A straight line with the current dash setting.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // The dash pattern of the lines drawn afterwards, on this and later pages.
    virtual void SetLineDash(double dash, double gap) = 0;
    // Appends a page of the same size and draws on it from now on.
    virtual void NewPage() = 0;

    // Ends the document and writes it to `path` all or nothing. True only when
    // the whole file was written; a failure leaves an older file whole. Nothing
    // can be drawn afterwards.
    virtual bool Save(const QString& path) = 0;
};

} // namespace zapis
