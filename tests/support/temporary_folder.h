/*
 * Creates a uniquely named folder under the system temporary directory and deletes it, with
 * everything in it, when the object is destroyed; copying is disabled so only one object removes
 * it.
 */
#pragma once
// A fresh temporary folder for tests without Qt, removed with everything in it
// afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zapis::testing {

class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zapis-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place; if it fails, path_ stays empty.
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  private:
    std::string path_;
};

} // namespace zapis::testing
