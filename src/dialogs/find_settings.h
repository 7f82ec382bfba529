#pragma once
// What finding keeps between openings of the find sheet and for F3: the
// search and replacement texts (Windows-1250, at most 499 bytes each, as the
// pages copy them from their fields), the case and direction switches, the
// number typed on the go-to page, and where the replacement text came from:
// pasted, dropped, or typed, and typed while which writing time ran. The
// rules that use them are the exercise's (exercise/find_rules.h).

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

// Where the text of the replacement field came from. A replacement puts it
// into the student's text, so it counts as a paste when it was pasted or
// dropped into the field.
enum class FieldOrigin {
    typed,       // nothing pasted: typed by hand
    ownText,     // pasted from the view's own text
    foreignText, // pasted from elsewhere, at least once
};

// The writing time as the owner of the sheet counts it: each time the timing
// of the text starts, a new run begins; no run while the time is not running.
inline constexpr int kNoWritingRun = 0;

class FindSettings {
  public:
    const std::string& FindText() const { return findText_; }
    const std::string& ReplaceText() const { return replaceText_; }
    // The field's bytes; what lies beyond the limit is dropped.
    void SetFindText(std::string_view bytes) { findText_ = std::string(bytes.substr(0, kFindTextLimit)); }
    void SetReplaceText(std::string_view bytes) {
        replaceText_ = std::string(bytes.substr(0, kFindTextLimit));
        if (replaceText_.empty()) {
            // An emptied field starts afresh.
            replaceOrigin_ = FieldOrigin::typed;
            typedRun_.reset();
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
    // The student changed the replacement field by hand (keys, undo, cut)
    // during `writingRun`, or while no writing time ran (kNoWritingRun).
    void NoteReplaceTyped(int writingRun) {
        if (replaceText_.empty()) {
            return;
        }
        if (!typedRun_) {
            typedRun_ = writingRun;
        } else if (*typedRun_ != writingRun) {
            typedRun_ = kNoWritingRun; // typed across runs: not within one
        }
    }
    // Whether what was typed into the replacement field was typed while
    // `writingRun` ran, so that it counts as typed in its measured time; true
    // when nothing was typed into it.
    bool ReplaceTypedWithin(int writingRun) const {
        return !typedRun_ || (writingRun != kNoWritingRun && *typedRun_ == writingRun);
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
        typedRun_.reset();
        options_ = SearchOptions{};
    }

  private:
    std::string findText_;
    std::string replaceText_;
    FieldOrigin replaceOrigin_ = FieldOrigin::typed;
    std::optional<int> typedRun_; // the run every hand edit was made in; none yet
    SearchOptions options_;
    int gotoLine_ = 0;
};

} // namespace zapis
