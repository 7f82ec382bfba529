#pragma once
// The document's files: reading a text file into the editor (refused when
// longer than the editor holds), writing one all or nothing, and the names the
// save dialog offers.

#include <QString>

#include <string>

namespace zapis {

// The document file's bytes; nothing when the file cannot be read.
enum class DocumentReadStatus { ok, cannotOpen, tooLong };
DocumentReadStatus ReadDocumentBytes(const QString& path, std::string& bytes);

// Writes `bytes` through a temporary file that replaces `path` whole.
bool WriteDocumentBytes(const QString& path, const std::string& bytes);

// The save dialog's default name: the title ("*" for "Bez názvu") cut before
// the first of "#%;/\".
QString SaveNameFromTitle(const QString& title);
// Whether a name is an evaluated text's ("_vtx" or "_VTX" at its end).
bool IsEvaluatedTextName(const QString& name);

inline const QString kUntitledTitle = QStringLiteral("Bez názvu");

} // namespace zapis
