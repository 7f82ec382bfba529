#include "panes/etalon_pane_wnd.h"

#include "platform/editor_font.h"
#include "platform/text_codec.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

CEtalonList::CEtalonList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("1"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
}

CEtalonPaneWnd::CEtalonPaneWnd(FontSource editorFont, QWidget* parent)
    : QWidget(parent), m_editorFont(std::move(editorFont)), m_wndList(new CEtalonList(this)) {
    m_wndList->setGeometry(rect());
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
    }
}

void CEtalonPaneWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_wndList->resize(event->size());
    UpdateHorizontalExtent();
}

void CEtalonPaneWnd::UpdateHorizontalExtent() {
    const QFontMetrics metrics(m_listFont);
    int widest = 0;
    for (int row = 0; row < m_wndList->count(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(m_wndList->item(row)->text()));
    }
    m_nHorizontalExtent = widest;
}
