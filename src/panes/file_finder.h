#pragma once
// Lists the entries of a folder that match a wildcard mask and a set of
// filters, optionally through all its subfolders, and collects their full
// paths. Paths use '/'; a folder's path ends in '/'. Entries of one folder come
// in case-insensitive name order; with subfolders, the entries of every
// subfolder (depth first) come before those of the folder itself. A search
// through subfolders follows only the links to folders that folder_links.h
// lets it enter, and searches each real folder once.
//
// Attribute words follow the Windows bits: a folder carries only 0x10, a
// regular file carries 0x20 (archive), plus 0x01 when it is not writable and
// 0x02 when its name starts with a dot. Other kinds of entry (pipes, sockets,
// devices, broken links) carry no bit and are never listed.

#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace zapis {

class CFileFinder;

// SearchFilter bits of CSearchOptions::m_nFilters.
enum SearchFilter {
    sfSize = 0x01,
    sfModified = 0x02,
    sfCreated = 0x04,
    sfAccessed = 0x08,
    sfAttributes = 0x10,
    sfText = 0x20,
};

enum FinderEvent {
    feFound = 0,        // an entry was listed
    feDiscarded = 1,    // an entry failed a filter
    feFolder = 2,       // the entries of the current folder are about to be searched
    feTextProgress = 3, // every tenth block read by FindTextInFile
};

enum FileAttribute : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faDirectory = 0x10,
    faArchive = 0x20,
};

using FinderCallback = void (*)(CFileFinder& finder, FinderEvent event, void* param);

class CFileFinder {
  public:
    class CSearchOptions {
      public:
        CSearchOptions() { Reset(); }
        virtual ~CSearchOptions() = default;
        CSearchOptions(const CSearchOptions&) = default;
        CSearchOptions& operator=(const CSearchOptions&) = default;

        // Defaults; the text to find is left as it is. Every time limit
        // becomes the current time.
        void Reset();

        std::string m_strFolder;
        std::string m_strSuffix = "*.zps"; // appended to the pattern by FindFiles and FindFolders
        std::string m_strMask = "*";
        std::string m_strText;
        bool m_bSubfolders = false;
        int m_nFilters = sfAttributes;
        int m_nMinSize = 0; // inclusive, bytes
        int m_nMaxSize = 0;
        std::int64_t m_tCreatedMin = 0; // seconds since 1970, inclusive
        std::int64_t m_tCreatedMax = 0;
        std::int64_t m_tModifiedMin = 0;
        std::int64_t m_tModifiedMax = 0;
        std::int64_t m_tAccessedMin = 0;
        std::int64_t m_tAccessedMax = 0;
        int m_nAttributes = faDirectory;
    };

    CFileFinder() = default;
    virtual ~CFileFinder() = default;

    // The entries of `folder` with names matching pattern + suffix ("*" and
    // ".txt" give "*.txt"). Only regular files are listed. Returns the number
    // of results.
    int FindFiles(const char* suffix, const char* folder, const std::string& pattern);
    // The subfolders of `folder` (mask pattern + ".*"), hidden ones included.
    int FindFolders(const char* folder, const std::string& pattern);
    // Runs one search; `options.m_strFolder` gets its trailing '/'. Returns the
    // number of results, those of earlier searches included.
    int Search(CSearchOptions& options);

    // Whether the regular file at `path` contains `text`, ignoring the case
    // of ASCII letters and every zero byte of the file.
    bool FindTextInFile(const std::string& text, const std::string& path);

    // The path at `index`, or empty when there is none.
    std::string GetFilePath(int index) const;
    int GetFileCount() const { return static_cast<int>(m_results.size()); }

    void SetCallback(FinderCallback callback, void* param) {
        m_pCallback = callback;
        m_pCallbackParam = param;
    }
    // Asks a running search to stop before its next entry.
    void StopSearch() { m_bStop = true; }
    const std::string& GetSearchingFolder() const { return m_strCurrentFolder; }

  private:
    struct Entry;
    struct Walk;

    static bool Describe(const std::string& path, const std::string& name, Entry& entry);
    int SearchFolder(CSearchOptions& options, Walk& walk);
    bool PassesFilters(const CSearchOptions& options, const Entry& entry);
    void Report(FinderEvent event);

    std::vector<std::string> m_results;
    bool m_bStop = false;
    FinderCallback m_pCallback = nullptr;
    void* m_pCallbackParam = nullptr;
    std::string m_strCurrentFolder;
};

} // namespace zapis
