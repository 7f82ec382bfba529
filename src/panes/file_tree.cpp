#include "panes/file_tree.h"

#include "panes/file_finder.h"
#include "panes/path.h"

#include <numeric>

namespace zapis {

namespace {

// The last component of a path (without a trailing separator).
std::string LastComponent(const std::string& path) {
    const std::string::size_type separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

int FileTreeNode::FileCount() const {
    if (!folder) {
        return 1;
    }
    return std::accumulate(children.begin(), children.end(), 0,
                           [](int total, const FileTreeNode& child) { return total + child.FileCount(); });
}

FileTreeNode FileTreeBuilder::Build(const std::string& directory) const {
    FileTreeNode root;
    root.path = RemoveTrailingSlash(directory);
    root.folder = true;
    if (!directory.empty()) {
        AddFolders(directory, "*", root, 0);
    }
    return root;
}

int FileTreeBuilder::AddFolders(const std::string& folder, const std::string& pattern, FileTreeNode& parent,
                                int depth) const {
    int total = 0;
    // The subfolders of the deepest level would all be left out: not listed at all.
    if (depth < kMaxFolderLevel) {
        CFileFinder finder;
        const int found = finder.FindFolders(folder.c_str(), pattern);
        for (int index = 0; index < found; ++index) {
            FileTreeNode item;
            item.path = RemoveTrailingSlash(finder.GetFilePath(index));
            item.text = LastComponent(item.path);
            item.folder = true;
            const int files = AddFolders(item.path, pattern, item, depth + 1);
            if (files > 0) {
                parent.children.push_back(std::move(item));
                total += files;
            }
        }
    }
    return total + AddFiles(folder, pattern, parent);
}

int FileTreeBuilder::AddFiles(const std::string& folder, const std::string& pattern,
                              FileTreeNode& parent) const {
    CFileFinder finder;
    const int found = finder.FindFiles(Extension(), folder.c_str(), pattern);
    for (int index = 0; index < found; ++index) {
        FileTreeNode item;
        item.path = finder.GetFilePath(index);
        item.text = CPath(item.path).GetFileTitle();
        if (item.text.empty()) {
            item.text = LastComponent(item.path); // a name such as ".txt" has nothing before its dot
        }
        parent.children.push_back(std::move(item));
    }
    return found;
}

} // namespace zapis
