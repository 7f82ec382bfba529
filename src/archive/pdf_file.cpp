/*
 * Writes an evaluated text as a PDF. The title is converted to Windows-1250 to match the lines,
 * and CPdfWriter does the layout on the kit it is given. WriteEvaluatedPdf supplies a Qt kit that
 * lives only for the call.
 */
#include "archive/pdf_file.h"

#include "archive/pdf_writer.h"
#include "platform/pdf_kit_qt.h"
#include "platform/text_codec.h"

namespace zapis {

int WritePdf(PdfKit& kit, const QString& path, const std::vector<std::string>& lines, const QString& title) {
    CPdfWriter writer(kit);
    return writer.WriteLines(lines, path, ToWindows1250(title));
}

int WriteEvaluatedPdf(const QString& path, const std::vector<std::string>& lines, const QString& title) {
    QtPdfKit kit;
    return WritePdf(kit, path, lines, title);
}

} // namespace zapis
