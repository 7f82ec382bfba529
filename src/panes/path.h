#pragma once
// Splitting a path into drive, directory, file title and extension, and the
// two helpers that add or drop one trailing separator. Both '/' and '\' count
// as separators; the directory part is given with '/' throughout.

#include <string>
#include <vector>

namespace zapis {

class CPath {
  public:
    // A command-line style argument; parsing never fills any.
    class CArgument {
      public:
        virtual ~CArgument() = default;

        char m_cSwitch = '/';
        std::string m_strName;
        std::string m_strValue;
    };

    explicit CPath(const std::string& path);
    virtual ~CPath() = default;

    void Parse(const std::string& path);

    std::string GetFileTitle() const { return m_strFileTitle; }

    // Turns every '\' into '/'; returns the number of replacements.
    static int ConvertSlashes(std::string& path);

    std::string m_strPath;      // as given, quotes included
    std::string m_strDrive;     // "C:" or empty
    std::string m_strDir;       // with its leading and trailing separators
    std::string m_strFileTitle; // the last component up to its last '.'
    std::string m_strExtension; // after that '.', empty when the title is
    std::vector<CArgument> m_arguments;
    bool m_bRelativeDir = false; // the directory is not empty and starts without '/'
};

// The path without its last character when that is '/' or '\'.
std::string RemoveTrailingSlash(const std::string& path);

// The path ending in '/': one is appended unless the path is empty or already
// ends in '/' or '\'.
std::string AddTrailingSlash(const std::string& path);

} // namespace zapis
