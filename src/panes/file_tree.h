#pragma once
// The tree an explorer pane shows: a directory's subfolders down to five
// levels below it, with their etalon (".txt") or archived PDF (".pdf") files,
// found case-insensitively. A folder is kept only when such a file lies in it
// or in a kept folder below it. Within a folder the subfolders come first,
// then the files, each group in listing order.
//
// Every node keeps the real path of what it shows, so opening an item never
// has to rebuild a path from the texts on screen.
//
// Links to folders within the directory are followed (folder_links.h: a link
// out of it, or onto another file system, is left out), but each real folder
// (device and inode) is listed once and shown once per fill, at the level
// nearest the directory where it is found (the first in listing order among
// equals). A link back to a folder above it therefore leads nowhere, and many
// links to one folder cannot multiply the work.

#include "panes/folder_links.h"

#include <sys/types.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zapis {

struct FileTreeNode {
    std::string text; // what the item shows: a folder's whole name, a file's name without extension
    std::string path; // the real path; a folder's without a trailing '/'
    bool folder = false;
    std::vector<FileTreeNode> children;

    // The number of files in this node and below it.
    int FileCount() const;
};

// The deepest folder level shown below the directory.
inline constexpr int kMaxFolderLevel = 5;

class FileTreeBuilder {
  public:
    // Lists ".pdf" files when `showPdf` is true, ".txt" files otherwise.
    explicit FileTreeBuilder(bool showPdf) : m_bShowPdf(showPdf) {}

    using FolderId = std::pair<dev_t, ino_t>;

    // The real folders below the directory, each listed once.
    struct FolderMap {
        struct Subfolder {
            std::string name;
            FolderId id;
        };
        std::map<FolderId, int> level;                         // the nearest level found
        std::map<FolderId, std::vector<Subfolder>> subfolders; // of the folders above the deepest level
        std::set<FolderId> shown;
    };

    // The tree below `directory` (a folder node of that path, its text left
    // empty). A directory that cannot be listed gives a node without children.
    FileTreeNode Build(const std::string& directory) const;

    // Lists into `folders` the subfolders of `folder` (the real folder `id`,
    // `depth` levels below the directory) and of every real folder
    // below it once, level by level, so that each is known by the level
    // nearest the directory. Only the links that `links` lets the walk enter
    // are followed, and a folder whose path no longer leads to the real
    // folder found there is not listed.
    static void MapFolders(const std::string& folder, const FolderId& id, int depth,
                           const FolderLinkRule& links, FolderMap& folders);
    // Adds the kept subfolders of `folder` (the real folder `id`, at `depth`
    // levels below the directory) to `parent`, then its files; returns the
    // number of files added in and below it. Only a subfolder not shown yet
    // and at its nearest level is added.
    int AddFolders(const std::string& folder, const FolderId& id, FileTreeNode& parent, int depth,
                   FolderMap& folders) const;
    // Adds the files of `folder` matching the pattern and the extension to
    // `parent`; returns how many.
    int AddFiles(const std::string& folder, const std::string& pattern, FileTreeNode& parent) const;

    const char* Extension() const { return m_bShowPdf ? ".pdf" : ".txt"; }

  private:
    bool m_bShowPdf;
};

} // namespace zapis
