// The explorer pane over a folder made from the input: names of any bytes
// (also bytes that are not UTF-8), folders down to and past the deepest
// level shown, and links to folders. Each line of the input is one entry:
//   "a/b/name"      the file "a/b/name.txt" (its folders made as needed);
//   "a/b/"          the folder "a/b";
//   "@a/link=../x"  a symbolic link "a/link" to a folder within the tree.
// Every file the pane shows opens by its item's path and is the file made
// there (its bytes are the path it was made under); no real file is shown
// twice; without links, every file made within the levels shown is shown.
#include "fuzz_support.h"
#include "panes/file_tree.h"
#include "panes/file_view.h"
#include "panes/view_tree.h"
#include "platform/native_path.h"
#include "platform/regular_file.h"

#include <QTreeWidgetItemIterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using zapis::fuzz::Check;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxEntries = 40;
constexpr std::size_t kMaxComponents = 8;
constexpr std::size_t kMaxNameBytes = 100;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The components of a relative path, or nothing when one is not a plain name.
bool Components(std::string_view path, std::vector<std::string_view>& components) {
    components = Split(path, '/');
    if (components.size() > kMaxComponents) {
        return false;
    }
    for (std::string_view name : components) {
        if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes ||
            name.find('\0') != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::string Join(const std::vector<std::string_view>& components, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count; ++i) {
        path += (i ? "/" : "");
        path += components[i];
    }
    return path;
}

// Whether the link target, taken from the folder of `depth` components, stays
// within the tree: only "..", "." and plain names, never above the top.
bool StaysWithin(std::string_view target, std::size_t depth) {
    if (target.empty() || target.front() == '/' || target.find('\0') != std::string_view::npos) {
        return false;
    }
    long level = static_cast<long>(depth);
    for (std::string_view name : Split(target, '/')) {
        if (name == "..") {
            if (--level < 0) {
                return false;
            }
        } else if (!name.empty() && name != ".") {
            ++level;
        }
    }
    return true;
}

// What was made below the root, by relative path.
struct Made {
    std::set<std::string> files;       // relative paths of the files made
    std::map<std::string, int> levels; // their folder levels below the root
    bool links = false;
};

bool MakeFolders(const std::string& root, const std::vector<std::string_view>& components,
                 std::size_t count) {
    std::error_code error;
    fs::create_directories(root + "/" + Join(components, count), error);
    return !error;
}

void MakeEntry(const std::string& root, std::string_view line, Made& made) {
    std::vector<std::string_view> components;
    if (line.starts_with('@')) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !Components(line.substr(1, equals - 1), components) ||
            !StaysWithin(line.substr(equals + 1), components.size() - 1) ||
            !MakeFolders(root, components, components.size() - 1)) {
            return;
        }
        const std::string link = root + "/" + Join(components, components.size());
        made.links |= ::symlink(std::string(line.substr(equals + 1)).c_str(), link.c_str()) == 0;
        return;
    }
    const bool folder = line.ends_with('/');
    if (!Components(folder ? line.substr(0, line.size() - 1) : line, components)) {
        return;
    }
    if (folder) {
        MakeFolders(root, components, components.size());
        return;
    }
    if (!MakeFolders(root, components, components.size() - 1)) {
        return;
    }
    const std::string relative = Join(components, components.size()) + ".txt";
    const QByteArray path = QByteArray::fromStdString(root + "/" + relative);
    // A name taken already (by a file, a folder or a link) stays as it is.
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0) {
        return;
    }
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const bool written =
        ::write(fd, relative.data(), relative.size()) == static_cast<ssize_t>(relative.size());
    ::close(fd);
    Check(written);
    made.files.insert(relative);
    made.levels[relative] = static_cast<int>(components.size()) - 1;
}

zapis::CFileView& Pane(QStringList& opened) {
    static zapis::CFileView* pane = [&opened] {
        auto* view = new zapis::CFileView;
        zapis::FilePaneActions actions;
        actions.openEtalon = [&opened](const QString& path) { opened << path; };
        view->SetActions(actions);
        view->resize(300, 400);
        view->show();
        return view;
    }();
    return *pane;
}

std::string_view LastName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    static int run = 0;
    const std::string root =
        zapis::NativePath(zapis::fuzz::ScratchFolder()).toStdString() + "/tree" + std::to_string(run++);
    Check(::mkdir(root.c_str(), 0700) == 0);

    Made made;
    const std::vector<std::string_view> lines =
        Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n');
    for (std::size_t i = 0; i < lines.size() && i < kMaxEntries; ++i) {
        MakeEntry(root, lines[i], made);
    }

    static QStringList opened;
    zapis::CFileView& pane = Pane(opened);
    pane.FillTree(zapis::fvmTexts, zapis::PathFromNative(QByteArray::fromStdString(root)));
    zapis::CViewTree& tree = *pane.Tree();
    Check(tree.RootItem() != nullptr);

    std::set<std::string> shown;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const std::string path = zapis::NativePath(zapis::CViewTree::ItemPath(item)).toStdString();
        Check(path == root || path.starts_with(root + "/"));
        if (zapis::CViewTree::IsFolder(item)) {
            std::error_code error;
            Check(fs::is_directory(path, error));
            Check(path == root || QString::fromUtf8(LastName(path)) == item->text(0));
            continue;
        }
        opened.clear();
        tree.setCurrentItem(item);
        pane.OnFileOpen();
        Check(opened.size() == 1 && opened.front() == zapis::CViewTree::ItemPath(item));
        QFile file;
        Check(zapis::OpenRegularFile(file, opened.front()));
        const std::string madeAs = file.readAll().toStdString();
        // The file made there, shown once, under its name without ".txt".
        Check(made.files.count(madeAs) == 1);
        Check(shown.insert(madeAs).second);
        Check(LastName(path) == LastName(madeAs));
        const std::string_view name = LastName(madeAs);
        Check(item->text(0) == QString::fromUtf8(name.substr(0, name.size() - 4)));
    }
    if (!made.links) {
        for (const std::string& file : made.files) {
            Check((shown.count(file) == 1) == (made.levels[file] <= zapis::kMaxFolderLevel));
        }
    }

    std::error_code error;
    fs::remove_all(root, error);
    return 0;
}
