#pragma once
// The tree an explorer pane shows: a directory's subfolders down to five
// levels below it, with their etalon (".txt") or archived PDF (".pdf") files,
// found case-insensitively. A folder is kept only when such a file lies in it
// or in a kept folder below it. Within a folder the subfolders come first,
// then the files, each group in listing order.
//
// Every node keeps the real path of what it shows, so opening an item never
// has to rebuild a path from the texts on screen.

#include <string>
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

    // The tree below `directory` (a folder node of that path, its text left
    // empty). A directory that cannot be listed gives a node without children.
    FileTreeNode Build(const std::string& directory) const;

    // Adds the kept subfolders of `folder` (itself at `depth` levels below
    // the directory) to `parent`, then its files; returns the number of files
    // added in and below it.
    int AddFolders(const std::string& folder, const std::string& pattern, FileTreeNode& parent,
                   int depth) const;
    // Adds the files of `folder` matching the pattern and the extension to
    // `parent`; returns how many.
    int AddFiles(const std::string& folder, const std::string& pattern, FileTreeNode& parent) const;

    const char* Extension() const { return m_bShowPdf ? ".pdf" : ".txt"; }

  private:
    bool m_bShowPdf;
};

} // namespace zapis
