#pragma once
// CViewTree: the tree of an explorer pane. The root item (bold) stands for
// the directory; below it the folders and files of a FileTreeNode. Each item
// keeps the real path of what it shows.

#include <QString>
#include <QTreeWidget>

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;

namespace zapis {

struct FileTreeNode;

class CViewTree final : public QTreeWidget {
    Q_OBJECT

  public:
    explicit CViewTree(QWidget* parent);

    // The directory the tree shows.
    void SetRootDir(const QString& directory);
    const QString& RootDir() const { return m_strRootDir; }
    // The root item's text: the directory's last part, ".\" with no directory,
    // "." when the directory has no last part (the file system's root).
    QString GetRootName() const;

    // Replaces every item with the root item and `tree` below it; only the
    // root is expanded.
    void Fill(const FileTreeNode& tree);

    // The real path of the selected file. With a folder (or the root)
    // selected, that is expanded and shown instead and the path is empty;
    // with nothing selected it is empty too.
    QString GetSelectedFile();
    // Collapses the selected folder and answers 0; 1 when no folder is selected.
    int CollapseSelected();

    QTreeWidgetItem* RootItem() const { return topLevelItem(0); }
    QTreeWidgetItem* SelectedItem() const;
    // The item of `path` (a file's or a folder's real path), else nullptr.
    QTreeWidgetItem* FindItem(const QString& path) const;
    static QString ItemPath(const QTreeWidgetItem* item);
    static bool IsFolder(const QTreeWidgetItem* item);

  Q_SIGNALS:
    // A double click, or Enter: the pane opens what is selected.
    void openRequested();
    // The pane's menu is wanted at `globalPos`; a right click has selected the item hit.
    void menuRequested(const QPoint& globalPos);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QString m_strRootDir;
};

} // namespace zapis
