/*
 * Turns a FileTreeNode into QTreeWidget items, keeping each item's real path and folder flag in
 * data roles. Lookups and opening then go by those roles, never by the shown text. Double clicks,
 * Enter and context-menu requests become the openRequested and menuRequested signals that the pane
 * handles.
 */
#include "panes/view_tree.h"

#include "panes/file_tree.h"
#include "platform/native_path.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zapis {

namespace {

// The path is stored as a QString and the folder flag as a bool; ItemPath, IsFolder and FindItem
// read them back.
constexpr int kPathRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;
constexpr int kIconSize = 16;

// The function-local statics load each icon once, on first use, and share it among all items.
const QIcon& FolderIcon() {
    static const QIcon icon(QStringLiteral(":/icons/pane_folder.svg"));
    return icon;
}

const QIcon& FileIcon() {
    static const QIcon icon(QStringLiteral(":/icons/pane_file.svg"));
    return icon;
}

bool IsSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QTreeWidgetItem* MakeItem(const QString& text, const QString& path, bool folder) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kPathRole, path);
    item->setData(0, kFolderRole, folder);
    item->setIcon(0, folder ? FolderIcon() : FileIcon());
    return item;
}

void AddChildren(QTreeWidgetItem& parent, const FileTreeNode& node) {
    QList<QTreeWidgetItem*> children;
    // Each item's own children are built first, depth-first, and each level is then added in one
    // addChildren call, keeping the node order.
    children.reserve(static_cast<qsizetype>(node.children.size()));
    for (const FileTreeNode& child : node.children) {
        // The text is only shown; the path keeps every byte of the name.
        QTreeWidgetItem* item =
            MakeItem(QString::fromUtf8(child.text), PathFromNative(child.path), child.folder);
        AddChildren(*item, child);
        children.append(item);
    }
    parent.addChildren(children);
}

} // namespace

CViewTree::CViewTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("4"));
    setColumnCount(1);
    header()->hide();
    // Long names are shown whole, with a horizontal scroll bar when needed.
    header()->setStretchLastSection(false);
    // Without stretching, the column follows the widest text, so long names make a horizontal
    // scroll bar rather than being cut.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(kIconSize, kIconSize));
    // Expansion on double click is off because mouseDoubleClickEvent emits openRequested, and
    // GetSelectedFile does the expanding.
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setFrameShape(QFrame::NoFrame);
}

void CViewTree::SetRootDir(const QString& directory) {
    m_strRootDir = directory;
}

QString CViewTree::GetRootName() const {
    if (m_strRootDir.isEmpty()) {
        return QStringLiteral(".\\");
    }
    QString rest = m_strRootDir;
    // One trailing separator is dropped first, so "/data/texts/" gives "texts". For "/" the text
    // ends up empty and the root reads ".".
    if (IsSeparator(rest.back())) {
        rest.chop(1);
    }
    qsizetype start = rest.size();
    // This walks back to the last '/' or '\': "C:\texts" gives start 3 and the name "texts".
    while (start > 0 && !IsSeparator(rest.at(start - 1))) {
        --start;
    }
    QString name = rest.mid(start);
    // The drive check applies only when no separator precedes the name: "C:" or "C:\" leave the
    // name "C:", which is cleared, so the root reads ".".
    if (start == 0 && name.size() == 2 && name.at(1) == QLatin1Char(':')) {
        name.clear(); // a drive such as "C:" has no name of its own
    }
    return name.isEmpty() ? QStringLiteral(".") : name;
}

void CViewTree::Fill(const FileTreeNode& tree) {
    // clear deletes every earlier item, so any item pointer taken before a fill is dangling
    // afterwards.
    clear();
    QTreeWidgetItem* root = MakeItem(GetRootName(), m_strRootDir, true);
    QFont bold = font();
    bold.setBold(true);
    root->setFont(0, bold);
    // The whole subtree is built under the root before the root enters the widget, so the view
    // takes it in one insertion.
    AddChildren(*root, tree);
    addTopLevelItem(root);
    root->setExpanded(true);
}

QTreeWidgetItem* CViewTree::SelectedItem() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QString CViewTree::ItemPath(const QTreeWidgetItem* item) {
    return item ? item->data(0, kPathRole).toString() : QString();
}

bool CViewTree::IsFolder(const QTreeWidgetItem* item) {
    return item && item->data(0, kFolderRole).toBool();
}

QTreeWidgetItem* CViewTree::FindItem(const QString& path) const {
    // QTreeWidgetItemIterator needs a non-const widget. The scan goes in pre-order over all items
    // and returns the first whose stored path equals `path`.
    for (QTreeWidgetItemIterator it(const_cast<CViewTree*>(this)); *it; ++it) {
        if (ItemPath(*it) == path) {
            return *it;
        }
    }
    return nullptr;
}

QString CViewTree::GetSelectedFile() {
    QTreeWidgetItem* item = SelectedItem();
    if (!item || IsFolder(item)) {
        // A folder with children is expanded and scrolled into view. An empty folder, or no
        // selection, just gives an empty path.
        if (item && item->childCount() > 0) {
            item->setExpanded(true);
            scrollToItem(item);
        }
        return {};
    }
    return ItemPath(item);
}

int CViewTree::CollapseSelected() {
    QTreeWidgetItem* item = SelectedItem();
    // A selected file, a folder without children or no selection all answer 1, and nothing is
    // collapsed.
    if (!item || item->childCount() == 0) {
        return 1;
    }
    item->setExpanded(false);
    scrollToItem(item);
    return 0;
}

void CViewTree::mouseDoubleClickEvent(QMouseEvent* event) {
    // Other buttons keep the tree's default double-click handling.
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Not the tree's own handling: a double click opens, and on a folder it
    // expands but never collapses.
    event->accept();
    Q_EMIT openRequested();
}

void CViewTree::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only plain Return or keypad Enter opens; any other key, or Enter with another modifier, goes
    // to the default handling.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // As a double click on the item with the keyboard's mark, which the
    // arrows may have moved without selecting it.
    if (QTreeWidgetItem* current = currentItem(); current && !current->isSelected()) {
        // Making the item current again selects it in single-selection mode, so GetSelectedFile
        // sees the item the keyboard points at.
        setCurrentItem(current);
    }
    event->accept();
    Q_EMIT openRequested();
}

void CViewTree::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    // For a mouse request the item under the cursor becomes current and the menu appears at the
    // cursor. From the keyboard the menu is placed at the centre of the selected item, else at the
    // event's own position.
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (QTreeWidgetItem* hit = itemAt(event->pos())) {
            setCurrentItem(hit);
        }
    } else if (QTreeWidgetItem* current = SelectedItem()) {
        at = viewport()->mapToGlobal(visualItemRect(current).center());
    }
    setFocus(Qt::PopupFocusReason);
    event->accept();
    Q_EMIT menuRequested(at);
}

} // namespace zapis
