#pragma once
// Which links to folders a walk below a directory follows: the explorer
// panes' trees and a file search through subfolders.
//
// A texts or archive folder may be shared, and whoever can write in it can
// plant a link to "/" or to /proc there. Walking into one lists the whole
// machine, or other processes' folders, on the GUI thread. So a link is
// followed only when it leads to a folder on the file system of the folder
// it stands in, and within the directory the walk started in: there it can
// only reach folders the walk would list anyway. A link that is not followed
// is left out as if it were not there. A real subfolder is always entered,
// also one where a file system is mounted.

#include <string>

namespace zapis {

class FolderLinkRule {
  public:
    // A rule that follows no link.
    FolderLinkRule() = default;
    // The rule of a walk that starts in `directory`.
    explicit FolderLinkRule(const std::string& directory);

    // Whether the walk enters `subfolder`, an entry of `folder` that names a
    // folder, itself or through a link.
    bool MayEnter(const std::string& folder, const std::string& subfolder) const;

  private:
    std::string m_strRealDirectory; // links followed; empty when it cannot be resolved
};

} // namespace zapis
