#pragma once
// The PDF of an evaluated text, in the shape the document asks for: the path,
// the PDF lines (Windows-1250 bytes) and the title as the view shows it.
// Above 0 only when the file was written whole; otherwise nothing was written
// and an older file of that name is left as it was.

#include "platform/pdf_kit.h"

#include <QString>

#include <string>
#include <vector>

namespace zapis {

int WritePdf(PdfKit& kit, const QString& path, const std::vector<std::string>& lines, const QString& title);

// The same on the Qt kit: what the document is handed.
int WriteEvaluatedPdf(const QString& path, const std::vector<std::string>& lines, const QString& title);

} // namespace zapis
