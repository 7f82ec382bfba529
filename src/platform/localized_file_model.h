#pragma once
// LocalizedFileModel: the file dialog's view of its file system model with the
// sizes and modification times written in the program's locale, QLocale().
// Qt's model writes them in the system's locale, which need not be the
// program's. Everything else, sorting included, is the model's own.

#include <QIdentityProxyModel>

namespace zapis {

class LocalizedFileModel final : public QIdentityProxyModel {
    Q_OBJECT

  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace zapis
