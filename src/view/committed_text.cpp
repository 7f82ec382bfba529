#include "view/committed_text.h"

#include "evaluation/cp1250.h"
#include "view/dead_keys.h"

#include <QList>

namespace zapis {

namespace {

// The combining marks, among which are those of the dead keys.
constexpr char16_t kFirstMark = 0x0300;
constexpr char16_t kLastMark = 0x036F;

// Whether `c` is the accent a dead key types on its own.
bool IsDeadKeyAccent(char32_t c) {
    for (char16_t mark = kFirstMark; mark <= kLastMark; ++mark) {
        const auto accent = AccentOfMark(mark);
        if (accent && Cp1250ToUnicode(accent->byte) == c) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsCommitOfOneKey(const QString& commit) {
    const QList<uint> chars = commit.normalized(QString::NormalizationForm_C).toUcs4();
    return chars.size() <= 1 || (chars.size() == 2 && IsDeadKeyAccent(chars[0]));
}

} // namespace zapis
