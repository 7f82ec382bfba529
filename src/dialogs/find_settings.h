#pragma once
// What finding keeps between openings of the find sheet and for F3: the
// search and replacement texts (Windows-1250, at most 499 bytes each, as the
// pages copy them from their fields), the case and direction switches and
// the number typed on the go-to page.

#include "dialogs/find_rules.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zapis {

// The most bytes kept of a search or replacement field.
inline constexpr std::size_t kFindTextLimit = 499;

class FindSettings {
  public:
    const std::string& FindText() const { return findText_; }
    const std::string& ReplaceText() const { return replaceText_; }
    // The field's bytes; what lies beyond the limit is dropped.
    void SetFindText(std::string_view bytes) { findText_ = std::string(bytes.substr(0, kFindTextLimit)); }
    void SetReplaceText(std::string_view bytes) {
        replaceText_ = std::string(bytes.substr(0, kFindTextLimit));
    }

    bool MatchCase() const { return options_.matchCase; }
    bool SearchDown() const { return options_.searchDown; }
    void SetMatchCase(bool on) { options_.matchCase = on; }
    void SetSearchDown(bool down) { options_.searchDown = down; }
    SearchOptions Options() const { return options_; }

    int GotoLine() const { return gotoLine_; }
    void SetGotoLine(int line) { gotoLine_ = line; }

    // A new or opened document: empty texts, no case distinction, "Nadol".
    // The go-to number stays.
    void ResetForDocument() {
        findText_.clear();
        replaceText_.clear();
        options_ = SearchOptions{};
    }

  private:
    std::string findText_;
    std::string replaceText_;
    SearchOptions options_;
    int gotoLine_ = 0;
};

} // namespace zapis
