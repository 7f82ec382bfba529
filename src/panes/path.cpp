/*
 * Splits a path text into drive, directory, file title and extension for CPath, after dropping one
 * pair of surrounding quotes; m_strPath keeps the text as given. The free helpers add or drop a
 * single trailing '/' or '\'.
 */
#include "panes/path.h"

#include <algorithm>

namespace zapis {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// One pair of double quotes around the whole text is removed.
std::string Unquoted(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        return path.substr(1, path.size() - 2);
    }
    return path;
}

} // namespace

CPath::CPath(const std::string& path) {
    Parse(path);
}

void CPath::Parse(const std::string& path) {
    // On an empty text only these fields and m_strPath are reset; the drive, directory and title
    // keep their earlier values.
    m_strExtension.clear();
    m_arguments.clear();
    m_bRelativeDir = false;
    m_strPath = path;

    const std::string text = Unquoted(path);
    if (text.empty()) {
        return;
    }
    std::string::size_type start = 0;
    // A ':' as second character marks a drive: "C:\a\b.txt" gives "C:" and the split continues
    // from index 2.
    if (text.size() >= 2 && text[1] == ':') {
        m_strDrive = text.substr(0, 2);
        start = 2;
    } else {
        m_strDrive.clear();
    }
    // The backward search stops before the drive. In "C:\a\b.txt" the last '\' is at index 4, so
    // nameStart is 5, the directory "\a\" becomes "/a/" and the name is "b.txt". With no
    // separator, nameStart equals start.
    const auto lastSeparator = std::find_if(text.rbegin(), text.rend() - start, IsSeparator);
    const std::string::size_type nameStart = text.size() - (lastSeparator - text.rbegin());
    m_strDir = text.substr(start, nameStart - start);
    ConvertSlashes(m_strDir);
    if (!m_strDir.empty()) {
        // "a/b.txt" gives directory "a/", which is relative; "/a/b.txt" gives "/a/", which is not.
        m_bRelativeDir = m_strDir.front() != '/';
    }

    const std::string name = text.substr(nameStart);
    // The last dot decides: "archive.tar.gz" gives title "archive.tar" and extension "gz". With no
    // dot the whole name is the title, and ".profile" gives an empty title and no extension.
    const std::string::size_type dot = name.rfind('.');
    m_strFileTitle = name.substr(0, dot);
    if (!m_strFileTitle.empty() && dot != std::string::npos) {
        m_strExtension = name.substr(dot + 1);
        std::erase(m_strExtension, '.');
    }
}

int CPath::ConvertSlashes(std::string& path) {
    int replaced = 0;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
            ++replaced;
        }
    }
    return replaced;
}

std::string RemoveTrailingSlash(const std::string& path) {
    if (!path.empty() && IsSeparator(path.back())) {
        return path.substr(0, path.size() - 1);
    }
    return path;
}

std::string AddTrailingSlash(const std::string& path) {
    if (path.empty() || IsSeparator(path.back())) {
        return path;
    }
    return path + '/';
}

} // namespace zapis
