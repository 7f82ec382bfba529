#pragma once
// What finding keeps between openings of the find sheet and for F3: the
// search and replacement texts (Windows-1250, at most 499 bytes each, as the
// pages copy them from their fields), the case and direction switches, the
// number typed on the go-to page, and where each character of the
// replacement text came from (text_origins.h). The rules that use them are
// the exercise's (exercise/find_rules.h).

#include "dialogs/text_origins.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zapis {

struct SearchOptions {
    bool searchDown = true; // "Nadol"; false is "Nahor"
    bool matchCase = false; // "Rozlišovať malé a veľké písmená"
};

// The go-to field read as a line number: digits only; nothing for an empty
// field, any other character or a number too large for an int.
std::optional<int> ParseLineNumber(std::string_view field);

// The most bytes kept of a search or replacement field.
inline constexpr std::size_t kFindTextLimit = 499;

class FindSettings {
  public:
    const std::string& FindText() const { return findText_; }
    const std::string& ReplaceText() const { return replaceText_; }
    // The field's bytes; what lies beyond the limit is dropped.
    void SetFindText(std::string_view bytes) { findText_ = std::string(bytes.substr(0, kFindTextLimit)); }
    // The replacement field's bytes with the origins of its characters, one
    // per byte; a byte without one was not typed in any writing time.
    void SetReplaceText(std::string_view bytes, TextOrigins origins = {}) {
        replaceText_ = std::string(bytes.substr(0, kFindTextLimit));
        origins.resize(replaceText_.size());
        replaceOrigins_ = std::move(origins);
    }

    // Where each byte of the replacement text came from.
    const TextOrigins& ReplaceOrigins() const { return replaceOrigins_; }
    // Whether any of the replacement text was pasted from elsewhere (else
    // from the view's own text, else none of it was pasted).
    FieldOrigin ReplaceOrigin() const;
    // Whether all of the replacement text that was typed was typed while
    // `writingRun` ran; true when none of it was typed.
    bool ReplaceTypedWithin(int writingRun) const;
    // What the replacement text amounts to when it goes into the student's
    // text during `writingRun`: text typed outside that run was not typed in
    // the measured time, and counts as text from elsewhere.
    FieldOrigin ReplaceOriginWithin(int writingRun) const {
        return ReplaceTypedWithin(writingRun) ? ReplaceOrigin() : FieldOrigin::foreignText;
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
        replaceOrigins_.clear();
        options_ = SearchOptions{};
    }

  private:
    std::string findText_;
    std::string replaceText_;
    TextOrigins replaceOrigins_; // one per byte of replaceText_
    SearchOptions options_;
    int gotoLine_ = 0;
};

} // namespace zapis
