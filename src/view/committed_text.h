#pragma once
// Text an input method commits, judged by what it inserts: one key types one
// character, and a dead key before it at most its accent besides (´ and j
// give "´j"). A longer commit, such as a compose sequence of the student's
// own that gives a whole line for two keys, is not typed keys but text from
// elsewhere, as a paste from another window is.

#include <QString>

namespace zapis {

// Whether `commit` is what one key gives, with at most one dead key before
// it: one character once composed (a letter and its combining accent are
// one), or the accent of a dead key and one character.
bool IsCommitOfOneKey(const QString& commit);
// The same for a commit already composed (normalization form C).
bool IsComposedCommitOfOneKey(const QString& composed);

} // namespace zapis
