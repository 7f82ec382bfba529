#include "platform/localized_file_model.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace zapis {
namespace {

// Slovak counts bytes in three forms: 1 bajt, 2 to 4 bajty, else bajtov.
QString SlovakByteCount(const QLocale& locale, qint64 bytes) {
    const QLatin1StringView word = bytes == 1                 ? QLatin1StringView("bajt")
                                   : bytes >= 2 && bytes <= 4 ? QLatin1StringView("bajty")
                                                              : QLatin1StringView("bajtov");
    return locale.toString(bytes) + u' ' + word;
}

} // namespace

QString LocalizedFileModel::SizeText(qint64 bytes) {
    const QLocale locale;
    // The locale holds one word for bytes, whatever their count; larger sizes
    // are written with the units' symbols (KiB, MiB), which need no forms.
    if (locale.language() == QLocale::Slovak && bytes >= 0 && bytes < 1024) {
        return SlovakByteCount(locale, bytes);
    }
    return locale.formattedDataSize(bytes);
}

QString LocalizedFileModel::DateText(const QDateTime& modified) {
    return QLocale().toString(modified, QLocale::ShortFormat);
}

QVariant LocalizedFileModel::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (!files || role != Qt::DisplayRole || (column != kSizeColumn && column != kDateColumn)) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    if (column == kSizeColumn) {
        // A folder has no size to show.
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QVariant(SizeText(files->size(source)));
    }
    return DateText(files->lastModified(source));
}

} // namespace zapis
