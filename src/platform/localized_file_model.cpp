#include "platform/localized_file_model.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace zapis {
namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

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
                                    : QVariant(QLocale().formattedDataSize(files->size(source)));
    }
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
}

} // namespace zapis
