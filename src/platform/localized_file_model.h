#pragma once
// LocalizedFileModel: the file dialog's view of its file system model with the
// sizes and modification times written in the program's locale, QLocale().
// Qt's model writes them in the system's locale, which need not be the
// program's. Everything else, sorting included, is the model's own.

#include <QIdentityProxyModel>

class QDateTime;

namespace zapis {

class LocalizedFileModel final : public QIdentityProxyModel {
    Q_OBJECT

  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of the file system model that this model writes anew.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;

    // A file's size as the size column shows it: "1 bajt", "3 bajty",
    // "36 bajtov", "1,95 KiB".
    static QString SizeText(qint64 bytes);
    // A modification time as the date column shows it: "5. 3. 2024 14:07".
    static QString DateText(const QDateTime& modified);

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace zapis
