#pragma once
// What finding keeps between openings of the find sheet and for F3: the
// search and replacement texts (Windows-1250, at most 499 bytes each, as the
// pages copy them from their fields), the case and direction switches, the
// number typed on the go-to page, and where the replacement text came from.

#include "dialogs/find_rules.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zapis {

// The most bytes kept of a search or replacement field.
inline constexpr std::size_t kFindTextLimit = 499;

// Where the text of the replacement field came from. A replacement puts it
// into the student's text, so it counts as a paste when it was pasted or
// dropped into the field.
enum class FieldOrigin {
    typed,       // typed by hand
    ownText,     // pasted from the view's own text
    foreignText, // pasted from elsewhere, at least once
};

class FindSettings {
  public:
    const std::string& FindText() const { return findText_; }
    const std::string& ReplaceText() const { return replaceText_; }
    // The field's bytes; what lies beyond the limit is dropped.
    void SetFindText(std::string_view bytes) { findText_ = std::string(bytes.substr(0, kFindTextLimit)); }
    void SetReplaceText(std::string_view bytes) {
        replaceText_ = std::string(bytes.substr(0, kFindTextLimit));
        if (replaceText_.empty()) {
            replaceOrigin_ = FieldOrigin::typed; // an emptied field starts afresh
        }
    }

    FieldOrigin ReplaceOrigin() const { return replaceOrigin_; }
    // Text was pasted or dropped into the replacement field.
    void NoteReplacePaste(bool ownText) {
        if (!ownText) {
            replaceOrigin_ = FieldOrigin::foreignText;
        } else if (replaceOrigin_ == FieldOrigin::typed) {
            replaceOrigin_ = FieldOrigin::ownText;
        }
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
        replaceOrigin_ = FieldOrigin::typed;
        options_ = SearchOptions{};
    }

  private:
    std::string findText_;
    std::string replaceText_;
    FieldOrigin replaceOrigin_ = FieldOrigin::typed;
    SearchOptions options_;
    int gotoLine_ = 0;
};

} // namespace zapis
