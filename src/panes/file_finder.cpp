#include "panes/file_finder.h"

#include "panes/folder_links.h"
#include "panes/name_match.h"

#include <sys/stat.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

namespace zapis {

namespace fs = std::filesystem;

struct CFileFinder::Entry {
    std::string name;
    std::string path; // folders end in '/'
    int attributes = 0;
    std::uint64_t size = 0;
    std::int64_t created = 0;
    std::int64_t modified = 0;
    std::int64_t accessed = 0;
};

// What the file system says about `path`, links followed; false when nothing
// can be learnt.
bool CFileFinder::Describe(const std::string& path, const std::string& name, Entry& entry) {
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) {
        return false;
    }
    entry.name = name;
    entry.path = path;
    if (S_ISDIR(info.stx_mode)) {
        entry.attributes = faDirectory;
        entry.path += '/';
    } else if (S_ISREG(info.stx_mode)) {
        entry.attributes = faArchive;
        entry.attributes |= (info.stx_mode & S_IWUSR) ? 0 : faReadOnly;
        entry.attributes |= name.starts_with('.') ? faHidden : 0;
        entry.size = info.stx_size;
    }
    entry.modified = info.stx_mtime.tv_sec;
    entry.accessed = info.stx_atime.tv_sec;
    entry.created = (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : 0;
    return true;
}

namespace {

// One name of a folder's listing and what the listing already tells of its
// kind (links followed); both flags are set when the kind is not known.
struct ListedName {
    std::string name;
    bool maybeFolder = true;
    bool maybeFile = true;
};

// The names in `folder`, in the order of NameLess; nothing when it cannot be
// read. Each name is folded once, not at every comparison.
std::vector<ListedName> ListNames(const std::string& folder) {
    std::vector<std::pair<std::u32string, ListedName>> keyed;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        ListedName listed{it->path().filename().string()};
        std::error_code kindError;
        const bool folderKind = it->is_directory(kindError);
        const bool fileKind = !kindError && it->is_regular_file(kindError);
        if (!kindError) {
            listed.maybeFolder = folderKind;
            listed.maybeFile = fileKind;
        }
        std::u32string key = FoldedName(listed.name);
        keyed.emplace_back(std::move(key), std::move(listed));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.name) < std::tie(b.first, b.second.name);
    });
    std::vector<ListedName> names;
    names.reserve(keyed.size());
    for (auto& entry : keyed) {
        names.push_back(std::move(entry.second));
    }
    return names;
}

// Whether an entry of this kind could carry one of the attribute bits of
// `mask`: when not, it fails the attribute filter without being looked at.
bool MayHaveAttributes(const ListedName& listed, int mask) {
    return (listed.maybeFolder && (mask & faDirectory)) ||
           (listed.maybeFile && (mask & (faReadOnly | faHidden | faArchive)));
}

std::uint64_t SizeLimit(int limit) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(limit));
}

bool InRange(std::int64_t value, std::int64_t low, std::int64_t high) {
    return low <= value && value <= high;
}

// Whether an entry of this kind carries one of the attribute bits of `mask`
// whatever else is true of it: every folder carries 0x10, every regular file 0x20.
bool SurelyHasAttributes(const ListedName& listed, int mask) {
    const bool folder = listed.maybeFolder && !listed.maybeFile;
    const bool file = listed.maybeFile && !listed.maybeFolder;
    return (folder && (mask & faDirectory)) || (file && (mask & faArchive));
}

} // namespace

void CFileFinder::CSearchOptions::Reset() {
    m_strFolder.clear();
    m_strSuffix = "*.zps";
    m_strMask = "*";
    m_bSubfolders = false;
    m_nFilters = sfAttributes;
    m_nMinSize = 0;
    m_nMaxSize = 0;
    const std::int64_t now = std::time(nullptr);
    m_tCreatedMin = m_tCreatedMax = now;
    m_tModifiedMin = m_tModifiedMax = now;
    m_tAccessedMin = m_tAccessedMax = now;
    m_nAttributes = faDirectory;
}

int CFileFinder::FindFiles(const char* suffix, const char* folder, const std::string& pattern) {
    CSearchOptions options;
    options.m_strFolder = folder ? folder : "";
    options.m_strSuffix = suffix ? suffix : "";
    options.m_strMask = pattern + options.m_strSuffix;
    options.m_nFilters |= sfAttributes;
    // Every attribute of a regular file, and not that of a folder.
    options.m_nAttributes = faReadOnly | faHidden | faArchive;
    options.m_bSubfolders = false;
    return Search(options);
}

int CFileFinder::FindFolders(const char* folder, const std::string& pattern) {
    CSearchOptions options;
    options.m_strFolder = folder ? folder : "";
    options.m_strSuffix = ".*";
    options.m_strMask = pattern + ".*";
    options.m_nFilters |= sfAttributes;
    options.m_nAttributes = faDirectory;
    options.m_bSubfolders = false;
    return Search(options);
}

// What a search through subfolders keeps from folder to folder.
struct CFileFinder::Walk {
    std::set<std::string> visited; // the real paths of the folders searched
    FolderLinkRule links;
};

int CFileFinder::Search(CSearchOptions& options) {
    Walk walk{{}, options.m_bSubfolders ? FolderLinkRule(options.m_strFolder) : FolderLinkRule()};
    return SearchFolder(options, walk);
}

int CFileFinder::SearchFolder(CSearchOptions& options, Walk& walk) {
    m_bStop = false;
    // Only '/' separates: a folder's name may end in a backslash.
    if (!options.m_strFolder.empty() && !options.m_strFolder.ends_with('/')) {
        options.m_strFolder += '/';
    }

    // A folder reached again through a link is searched once only; without
    // subfolders no folder can be reached twice.
    if (options.m_bSubfolders) {
        std::error_code error;
        const fs::path real = fs::canonical(options.m_strFolder, error);
        if (!walk.visited.insert(error ? options.m_strFolder : real.string()).second) {
            return GetFileCount();
        }
    }

    const std::vector<ListedName> names = ListNames(options.m_strFolder);
    if (options.m_bSubfolders) {
        for (const ListedName& listed : names) {
            if (m_bStop) {
                break;
            }
            Entry entry;
            const std::string path = options.m_strFolder + listed.name;
            if (listed.maybeFolder && Describe(path, listed.name, entry) && entry.attributes == faDirectory &&
                walk.links.MayEnter(options.m_strFolder, path)) {
                CSearchOptions sub = options;
                sub.m_strFolder = path;
                SearchFolder(sub, walk);
            }
        }
    }

    m_strCurrentFolder = options.m_strFolder;
    Report(feFolder);
    for (const ListedName& listed : names) {
        if (m_bStop) {
            break;
        }
        if (!MatchesMask(listed.name, options.m_strMask)) {
            continue;
        }
        if ((options.m_nFilters & sfAttributes) && !MayHaveAttributes(listed, options.m_nAttributes)) {
            Report(feDiscarded);
            continue;
        }
        if (options.m_nFilters == sfAttributes && SurelyHasAttributes(listed, options.m_nAttributes)) {
            // Nothing else to test: the listing's word on the kind is enough.
            std::string path = options.m_strFolder + listed.name;
            if (!listed.maybeFile) {
                path += '/';
            }
            m_results.push_back(std::move(path));
            Report(feFound);
            continue;
        }
        Entry entry;
        if (!Describe(options.m_strFolder + listed.name, listed.name, entry)) {
            continue;
        }
        if (PassesFilters(options, entry)) {
            m_results.push_back(entry.path);
            Report(feFound);
        } else {
            Report(feDiscarded);
        }
    }
    return GetFileCount();
}

bool CFileFinder::PassesFilters(const CSearchOptions& options, const Entry& entry) {
    const int filters = options.m_nFilters;
    if ((filters & sfAttributes) && (entry.attributes & options.m_nAttributes) == 0) {
        return false;
    }
    if ((filters & sfSize) &&
        !(SizeLimit(options.m_nMinSize) <= entry.size && entry.size <= SizeLimit(options.m_nMaxSize))) {
        return false;
    }
    if ((filters & sfModified) && !InRange(entry.modified, options.m_tModifiedMin, options.m_tModifiedMax)) {
        return false;
    }
    if ((filters & sfCreated) && !InRange(entry.created, options.m_tCreatedMin, options.m_tCreatedMax)) {
        return false;
    }
    if ((filters & sfAccessed) && !InRange(entry.accessed, options.m_tAccessedMin, options.m_tAccessedMax)) {
        return false;
    }
    return !(filters & sfText) || FindTextInFile(options.m_strText, entry.path);
}

std::string CFileFinder::GetFilePath(int index) const {
    if (index < 0 || index >= GetFileCount()) {
        return {};
    }
    return m_results[static_cast<std::size_t>(index)];
}

void CFileFinder::Report(FinderEvent event) {
    if (m_pCallback) {
        m_pCallback(*this, event, m_pCallbackParam);
    }
}

} // namespace zapis
