/*
 * Counts code points after NFC composing, so "a" followed by a combining acute counts as one; two
 * pass only when the first is a dead key's accent.
 */
#include "view/committed_text.h"

#include "view/dead_keys.h"

#include <QList>

namespace zapis {

bool IsCommitOfOneKey(const QString& commit) {
    return IsComposedCommitOfOneKey(commit.normalized(QString::NormalizationForm_C));
}

bool IsComposedCommitOfOneKey(const QString& composed) {
    const QList<uint> chars = composed.toUcs4();
    return chars.size() <= 1 || (chars.size() == 2 && IsDeadKeyAccent(chars[0]));
}

} // namespace zapis
