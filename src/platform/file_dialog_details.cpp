#include "platform/file_dialog_details.h"

#include "platform/localized_file_model.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

namespace zapis {
namespace {

// The width an entry of `view` needs to show `text` whole.
int EntryWidth(const QTreeView& view, const QString& text) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}

// Widens a column of the detail view to its heading and to the widest of
// `texts`; a column the user made wider stays so.
void FitColumn(QTreeView& view, int column, const QStringList& texts) {
    QHeaderView* header = view.header();
    int width = std::max(header->sectionSize(column), header->sectionSizeHint(column));
    for (const QString& text : texts) {
        width = std::max(width, EntryWidth(view, text));
    }
    header->resizeSection(column, width);
}

// Qt sizes the size and date columns for English texts ("128.88 GB",
// "10/29/81 02:02PM"); the program's are wider and would be cut.
void FitDetailColumns(QTreeView& view) {
    FitColumn(view, LocalizedFileModel::kSizeColumn,
              {LocalizedFileModel::SizeText(1023), LocalizedFileModel::SizeText((qint64(1) << 20) - 1),
               LocalizedFileModel::SizeText((qint64(1) << 30) - 1)});
    // Two-digit day, month and hour: the longest a date of the short format gets.
    FitColumn(view, LocalizedFileModel::kDateColumn,
              {LocalizedFileModel::DateText(QDateTime(QDate(2000, 12, 28), QTime(20, 58)))});
}

// When the dialog is first shown, with its layout done, widens it by what the
// detail view lacks to show every column, as far as the screen allows. Only
// its size changes: the dialog places itself after this, centred over its
// parent, and a position set here would keep it from doing so.
class WidenForColumns final : public QObject {
  public:
    WidenForColumns(QFileDialog& dialog, QTreeView& view)
        : QObject(&dialog), m_dialog(dialog), m_view(&view) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            m_dialog.removeEventFilter(this);
            Widen();
        }
        return false;
    }

  private:
    void Widen() {
        if (!m_view || !m_view->isVisible()) {
            return; // the list view is shown, which has no columns
        }
        const int lacking = m_view->header()->length() - m_view->viewport()->width();
        const QScreen* screen = m_dialog.screen();
        if (lacking <= 0 || !screen) {
            return;
        }
        const int width = std::min(m_dialog.width() + lacking, screen->availableGeometry().width());
        if (width > m_dialog.width()) {
            m_dialog.resize(width, m_dialog.height());
        }
    }

    QFileDialog& m_dialog;
    QPointer<QTreeView> m_view;
};

} // namespace

void ShowDetailsInProgramLocale(QFileDialog& dialog) {
    dialog.setProxyModel(new LocalizedFileModel(&dialog));
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        FitDetailColumns(*view);
        new WidenForColumns(dialog, *view);
    }
}

} // namespace zapis
