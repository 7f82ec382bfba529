/*
 * Finds the one range in which two texts differ and carries per-character origins across such an
 * edit. ChangeBetween measures the common prefix first and then the common suffix, capped so that
 * the two never overlap. OriginsAfterEdit then splices: it keeps the origins before the range,
 * adds one `inserted` origin per new unit, and keeps the origins after the removed units.
 * OriginsPerCharacter later folds the per-unit list so that each surrogate pair has one entry.
 */
#include "dialogs/text_origins.h"

#include <algorithm>

namespace zapis {

qsizetype CommonPrefix(QStringView a, QStringView b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < shorter && a[length] == b[length]) {
        ++length;
    }
    return length;
}

qsizetype CommonSuffix(QStringView a, QStringView b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < shorter && a[a.size() - 1 - length] == b[b.size() - 1 - length]) {
        ++length;
    }
    return length;
}

TextChange ChangeBetween(QStringView before, QStringView after) {
    const qsizetype prefix = CommonPrefix(before, after);
    // The cap keeps prefix and suffix apart: with "aa" and "aaa", prefix 2 and raw suffix 2
    // overlap, so the suffix becomes min(2,3)-2=0, giving {at 2, removed 0, inserted 1}.
    const qsizetype suffix =
        std::min(CommonSuffix(before, after), std::min(before.size(), after.size()) - prefix);
    return {prefix, before.size() - prefix - suffix, after.size() - prefix - suffix};
}

TextOrigins OriginsAfterEdit(QStringView before, const TextOrigins& origins, const TextChange& change,
                             CharOrigin inserted) {
    TextOrigins known = origins;
    // Pads missing origins with the default (typed, no run) and drops surplus ones, so the
    // iterators below stay inside `before`; change.at+removed must not exceed before.size().
    known.resize(static_cast<size_t>(before.size()));
    const auto at = known.begin() + change.at;
    TextOrigins result(known.begin(), at);
    result.insert(result.end(), static_cast<size_t>(change.inserted), inserted);
    result.insert(result.end(), at + change.removed, known.end());
    return result;
}

TextOrigins OriginsPerCharacter(QStringView text, const TextOrigins& perUnit) {
    TextOrigins result;
    result.reserve(perUnit.size());
    for (qsizetype unit = 0; unit < text.size(); ++unit) {
        // A unit without a recorded origin gets the default; a surrogate pair takes its high
        // unit's origin.
        result.push_back(unit < qsizetype(perUnit.size()) ? perUnit[size_t(unit)] : CharOrigin{});
        if (text[unit].isHighSurrogate() && unit + 1 < text.size() && text[unit + 1].isLowSurrogate()) {
            ++unit; // one character, one origin
        }
    }
    return result;
}

} // namespace zapis
