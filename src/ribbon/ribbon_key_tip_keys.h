#pragma once
// The keys of the ribbon's key tips: each element of one level gets a key
// sequence that no other element of that level has and that no other one
// starts with. An element's own keys are kept; the others take the first
// letter of their label that is still free, and where the label's letters
// have run out, two letters: the label's first letter (whose single tip then
// gives way to two letters as well) and a free second one.
//
// Keys are upper-case ASCII letters and digits; a label's accented letters
// count as their base letters ("Štýl" gives S).

#include <QString>

#include <vector>

namespace zapis {

struct KeyTipRequest {
    QString label; // what the element is called on screen
    QString keys;  // keys given by the program; empty for keys from the label
};

// The letters and digits of `text` that can be keys, in order, upper case.
QString KeyTipLetters(const QString& text);

// One key sequence per request, in the requests' order.
std::vector<QString> AssignKeyTips(const std::vector<KeyTipRequest>& requests);

} // namespace zapis
