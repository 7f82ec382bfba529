#include "panes/file_tree.h"

#include "panes/file_finder.h"
#include "panes/folder_links.h"

#include <sys/stat.h>

#include <deque>
#include <numeric>
#include <optional>
#include <tuple>

namespace zapis {

namespace {

// The paths come from the file system, where only '/' separates: a name
// may hold a backslash or end in one.

// The last component of a path (without a trailing '/').
std::string LastComponent(const std::string& path) {
    const std::string::size_type separator = path.rfind('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string WithoutTrailingSlash(const std::string& path) {
    return path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
}

std::string Child(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

// A file's name without its extension (from its last dot), as the item
// shows it; a name such as ".txt" has nothing before its dot and shows whole.
std::string FileTitle(const std::string& path) {
    const std::string name = LastComponent(path);
    const std::string title = name.substr(0, name.rfind('.'));
    return title.empty() ? name : title;
}

std::optional<FileTreeBuilder::FolderId> RealFolder(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileTreeBuilder::FolderId{status.st_dev, status.st_ino};
}

} // namespace

int FileTreeNode::FileCount() const {
    if (!folder) {
        return 1;
    }
    return std::accumulate(children.begin(), children.end(), 0,
                           [](int total, const FileTreeNode& child) { return total + child.FileCount(); });
}

void FileTreeBuilder::MapFolders(const std::string& folder, const FolderId& id, int depth,
                                 const FolderLinkRule& links, FolderMap& folders) {
    std::deque<std::tuple<std::string, FolderId, int>> waiting{{folder, id, depth}};
    folders.level[id] = depth;
    while (!waiting.empty()) {
        const auto [path, folderId, level] = waiting.front();
        waiting.pop_front();
        // The subfolders of the deepest level would all be left out: not listed at all.
        if (level >= kMaxFolderLevel) {
            continue;
        }
        // The path is listed again only now: whoever may write where it leads
        // could have put a link to another folder in its place meanwhile.
        if (RealFolder(path) != folderId) {
            continue;
        }
        CFileFinder finder;
        const int found = finder.FindFolders(path.c_str(), "*");
        std::vector<FolderMap::Subfolder>& subfolders = folders.subfolders[folderId];
        for (int index = 0; index < found; ++index) {
            const std::string subfolder = WithoutTrailingSlash(finder.GetFilePath(index));
            if (!links.MayEnter(path, subfolder)) {
                continue;
            }
            const std::optional<FolderId> subId = RealFolder(subfolder);
            if (!subId) {
                continue;
            }
            subfolders.push_back({LastComponent(subfolder), *subId});
            if (folders.level.emplace(*subId, level + 1).second) {
                waiting.emplace_back(subfolder, *subId, level + 1);
            }
        }
    }
}

FileTreeNode FileTreeBuilder::Build(const std::string& directory) const {
    FileTreeNode root;
    root.path = WithoutTrailingSlash(directory);
    root.folder = true;
    const std::optional<FolderId> id = directory.empty() ? std::nullopt : RealFolder(directory);
    if (id) {
        FolderMap folders;
        MapFolders(directory, *id, 0, FolderLinkRule(directory), folders);
        folders.shown.insert(*id);
        AddFolders(directory, *id, root, 0, folders);
    }
    return root;
}

int FileTreeBuilder::AddFolders(const std::string& folder, const FolderId& id, FileTreeNode& parent,
                                int depth, FolderMap& folders) const {
    int total = 0;
    for (const FolderMap::Subfolder& subfolder : folders.subfolders[id]) {
        if (folders.level[subfolder.id] != depth + 1 || !folders.shown.insert(subfolder.id).second) {
            continue;
        }
        FileTreeNode item;
        item.path = Child(folder, subfolder.name);
        item.text = subfolder.name;
        item.folder = true;
        const int files = AddFolders(item.path, subfolder.id, item, depth + 1, folders);
        if (files > 0) {
            parent.children.push_back(std::move(item));
            total += files;
        }
    }
    return total + AddFiles(folder, "*", parent);
}

int FileTreeBuilder::AddFiles(const std::string& folder, const std::string& pattern,
                              FileTreeNode& parent) const {
    CFileFinder finder;
    const int found = finder.FindFiles(Extension(), folder.c_str(), pattern);
    for (int index = 0; index < found; ++index) {
        FileTreeNode item;
        item.path = finder.GetFilePath(index);
        item.text = FileTitle(item.path);
        parent.children.push_back(std::move(item));
    }
    return found;
}

} // namespace zapis
