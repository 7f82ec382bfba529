/*
 * Decides whether a directory walk enters an entry. A real directory is always entered. A link is
 * entered only when its target is a folder on the device of the folder holding it and its resolved
 * real path lies within the walk's real starting directory.
 */
#include "panes/folder_links.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace zapis {

namespace {

std::optional<std::string> RealPath(const std::string& path) {
    // With nullptr, realpath allocates the result, which the unique_ptr frees; a path that cannot
    // be resolved gives nullopt.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        return std::nullopt;
    }
    return std::string(real.get());
}

// Whether the real path `path` is `directory` (a real path too) or lies below it.
bool IsWithin(const std::string& path, const std::string& directory) {
    if (!path.starts_with(directory)) {
        return false;
    }
    // A prefix alone is not enough: "/a/bc" starts with "/a/b". The match must end at a '/' in the
    // path, at the path's end, or the directory must itself end in '/', as "/" does.
    return path.size() == directory.size() || directory.ends_with('/') || path[directory.size()] == '/';
}

} // namespace

FolderLinkRule::FolderLinkRule(const std::string& directory)
    : m_strRealDirectory(RealPath(directory).value_or(std::string())) {}

bool FolderLinkRule::MayEnter(const std::string& folder, const std::string& subfolder) const {
    struct stat entry {};
    // lstat reports the entry itself, so a link is told apart from the folder it points to.
    if (::lstat(subfolder.c_str(), &entry) != 0) {
        return false;
    }
    if (!S_ISLNK(entry.st_mode)) {
        return S_ISDIR(entry.st_mode);
    }
    struct stat target {};
    struct stat parent {};
    // An unresolved start directory leaves m_strRealDirectory empty, and then no link is followed.
    if (m_strRealDirectory.empty() || ::stat(subfolder.c_str(), &target) != 0 || !S_ISDIR(target.st_mode) ||
        ::stat(folder.c_str(), &parent) != 0 || target.st_dev != parent.st_dev) {
        return false;
    }
    const std::optional<std::string> real = RealPath(subfolder);
    return real && IsWithin(*real, m_strRealDirectory);
}

} // namespace zapis
