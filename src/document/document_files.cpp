/*
 * Reads and writes document files as raw bytes and derives the save dialog's names. Reading stops
 * one byte past kEditorTextLimit to tell too long from fitting. Writing hands the bytes to
 * ReplaceFileWhole. The name helpers turn a title into a default file name and recognise
 * evaluated-text names.
 */
#include "document/document_files.h"

#include "document/editor_text.h"
#include "platform/regular_file.h"
#include "platform/whole_file.h"

#include <QFile>
#include <QRegularExpression>

namespace zapis {

DocumentReadStatus ReadDocumentBytes(const QString& path, std::string& bytes) {
    bytes.clear();
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return DocumentReadStatus::cannotOpen;
    }
    // One byte more than the limit tells a file that is too long.
    const QByteArray data = file.read(kEditorTextLimit + 1);
    if (data.size() > kEditorTextLimit) {
        return DocumentReadStatus::tooLong;
    }
    // A read error is checked only after the length test, so an overlong file reports tooLong even
    // when it failed to read.
    if (file.error() != QFileDevice::NoError) {
        return DocumentReadStatus::cannotOpen;
    }
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return DocumentReadStatus::ok;
}

bool WriteDocumentBytes(const QString& path, const std::string& bytes) {
    return ReplaceFileWhole(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString SaveNameFromTitle(const QString& title) {
    // The untitled title becomes "*" rather than a real name.
    QString name = title == kUntitledTitle ? QStringLiteral("*") : title;
    // The class holds '#', '%', ';', '/' and '\'; everything from the first of them on is dropped.
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[#%;/\\\\]")));
    if (cut >= 0) {
        name.truncate(cut);
    }
    return name;
}

bool IsEvaluatedTextName(const QString& name) {
    // Only the two exact cases match; "_Vtx" does not.
    return name.size() > 3 &&
           (name.endsWith(QStringLiteral("_VTX")) || name.endsWith(QStringLiteral("_vtx")));
}

} // namespace zapis
