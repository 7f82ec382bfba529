#include "panes/etalon_pane_wnd.h"

#include "panes/etalon_row_box.h"
#include "panes/etalon_wrap.h"
#include "platform/editor_font.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws an item's text from the very left of its row, without the style's
// text margins and never elided: the pane's lines are cut as wide as the
// editor's, so every character of them must show, and what does not fit is
// clipped at the right edge. The text runs left to right in every layout.
// A row is as high as the font's characters reach with their accents and
// descenders (etalon_row_box.h), so that each is drawn whole inside its own
// row and its highlight band.
class EtalonLineDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(RowBox(option).height);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const bool selected = item.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setClipRect(item.rect);
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setLayoutDirection(Qt::LeftToRight);
        painter->drawText(QPointF(item.rect.left(), item.rect.top() + RowBox(item).baseline), text);
        painter->restore();
    }

  private:
    // The row box of the view's font on the view's screen, measured again
    // only when either changes.
    zapis::EtalonRowBox RowBox(const QStyleOptionViewItem& option) const {
        const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : qApp->devicePixelRatio();
        if (option.font != font_ || ratio != ratio_) {
            font_ = option.font;
            ratio_ = ratio;
            box_ = zapis::EtalonRowBoxOf(font_, ratio_);
        }
        return box_;
    }

    mutable QFont font_;
    mutable qreal ratio_ = 0;
    mutable zapis::EtalonRowBox box_;
};

} // namespace

CEtalonList::CEtalonList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("1"));
    // Like the list box it stands for: no frame, a vertical scroll bar only
    // when the lines need one, no horizontal one.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new EtalonLineDelegate(this));
    // The etalon's lines read left to right also in the right-to-left layout.
    setLayoutDirection(Qt::LeftToRight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    // Scrolled by whole items: with a viewport a whole number of rows high no
    // row is ever cut at the top or the bottom.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int CEtalonList::RowHeight() const {
    if (count() > 0) {
        return std::max(1, sizeHintForRow(0));
    }
    return zapis::EtalonRowBoxOf(font(), devicePixelRatioF()).height;
}

CEtalonPaneWnd::CEtalonPaneWnd(FontSource editorFont, QWidget* parent)
    : QWidget(parent), m_editorFont(std::move(editorFont)), m_wndList(new CEtalonList(this)) {
    // The strip below the last whole row looks like the list's own background.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    FillList();
}

void CEtalonPaneWnd::FillList() {
    // A Qt font always exists: a face the system lacks is drawn in a substitute.
    m_listFont = zapis::EditorQFont(m_editorFont ? m_editorFont() : zapis::DefaultEditorFont());
    m_wndList->setFont(m_listFont);
    m_wndList->clear();
    for (const std::string& line : m_arrLines) {
        m_wndList->addItem(zapis::FromWindows1250(line));
    }
    FitListToWholeRows();
    UpdateHorizontalExtent();
}

void CEtalonPaneWnd::SelectLine(int line) {
    if (line < 0) {
        m_wndList->setCurrentRow(-1);
        m_wndList->clearSelection();
        return;
    }
    const int count = m_wndList->count();
    line = std::min(line, count);
    if (line + 2 < count) {
        m_wndList->setCurrentRow(line + 2); // scrolls far enough to show two lines below
        m_wndList->scrollToItem(m_wndList->item(line + 2));
    }
    if (line < count) {
        m_wndList->setCurrentRow(line);
        m_wndList->scrollToItem(m_wndList->item(line));
        SelectWholeEtalonLine(line);
    }
}

// An etalon line cut into several pane lines is highlighted on all of them,
// the pane line of the caret being the current one.
void CEtalonPaneWnd::SelectWholeEtalonLine(int line) {
    if (static_cast<int>(m_arrLines.size()) != m_wndList->count()) {
        return; // the lines are not the ones shown: the caret's line alone stays selected
    }
    const zapis::EtalonLineRows rows = zapis::EtalonLineRowsOf(m_arrLines, line);
    const QItemSelection selection(m_wndList->model()->index(rows.first, 0),
                                   m_wndList->model()->index(rows.last, 0));
    m_wndList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CEtalonPaneWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitListToWholeRows();
    UpdateHorizontalExtent();
}

// The list takes the pane's width and as many whole rows of its height as fit,
// so that the last row shown is never cut through; a pane lower than one row
// gives the list all of it.
void CEtalonPaneWnd::FitListToWholeRows() {
    const int rowHeight = m_wndList->RowHeight();
    const int rows = height() / rowHeight;
    m_wndList->setGeometry(0, 0, width(), rows > 0 ? rows * rowHeight : height());
}

void CEtalonPaneWnd::UpdateHorizontalExtent() {
    const QFontMetrics metrics(m_listFont);
    int widest = 0;
    for (int row = 0; row < m_wndList->count(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(m_wndList->item(row)->text()));
    }
    m_nHorizontalExtent = widest;
}
