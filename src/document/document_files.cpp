#include "document/document_files.h"

#include "document/editor_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace zapis {

DocumentReadStatus ReadDocumentBytes(const QString& path, std::string& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return DocumentReadStatus::cannotOpen;
    }
    // One byte more than the limit tells a file that is too long.
    const QByteArray data = file.read(kEditorTextLimit + 1);
    if (data.size() > kEditorTextLimit) {
        return DocumentReadStatus::tooLong;
    }
    if (file.error() != QFileDevice::NoError) {
        return DocumentReadStatus::cannotOpen;
    }
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return DocumentReadStatus::ok;
}

bool WriteDocumentBytes(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in
    // write()'s answer; buffered, it can pass unnoticed into commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString SaveNameFromTitle(const QString& title) {
    QString name = title == kUntitledTitle ? QStringLiteral("*") : title;
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[#%;/\\\\]")));
    if (cut >= 0) {
        name.truncate(cut);
    }
    return name;
}

bool IsEvaluatedTextName(const QString& name) {
    return name.size() > 3 &&
           (name.endsWith(QStringLiteral("_VTX")) || name.endsWith(QStringLiteral("_vtx")));
}

} // namespace zapis
