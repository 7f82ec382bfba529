#include "ribbon/ribbon_key_tip_keys.h"

#include <QStringView>

#include <algorithm>

namespace zapis {

namespace {

constexpr QStringView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Second keys of two-letter tips once the label's own letters are used up.
constexpr QStringView kSecondKeys = u"123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Whether `keys` can be given beside `tips`: no tip is the same, none starts
// with it and it starts with none.
bool IsFree(const QString& keys, const std::vector<QString>& tips) {
    for (const QString& tip : tips) {
        if (!tip.isEmpty() && (tip.startsWith(keys) || keys.startsWith(tip))) {
            return false;
        }
    }
    return true;
}

// `first` and a free second key: the label's letters after `first`, then the
// fallbacks.
QString TwoLetters(QChar first, const QString& letters, const std::vector<QString>& tips) {
    const QString seconds = letters.mid(letters.indexOf(first) + 1) + kSecondKeys.toString();
    for (const QChar second : seconds) {
        const QString keys = QString(first) + second;
        if (IsFree(keys, tips)) {
            return keys;
        }
    }
    return {};
}

// The two-letter tip of an element whose label's letters are all taken: its
// first letter and a free second one, or where that letter has no free
// second ones left, the alphabet's first letter that has. An element whose
// single tip is that first letter takes two letters starting with it instead;
// a tip the program gave stays.
QString TwoLetterTip(const QString& letters, const std::vector<KeyTipRequest>& requests,
                     std::vector<QString>& tips) {
    const QString firsts = letters.left(1) + kAlphabet.toString();
    for (const QChar first : firsts) {
        const auto holder = std::find(tips.begin(), tips.end(), QString(first));
        if (holder != tips.end()) {
            const auto index = static_cast<std::size_t>(holder - tips.begin());
            if (!requests[index].keys.isEmpty()) {
                continue;
            }
            holder->clear();
            *holder = TwoLetters(first, KeyTipLetters(requests[index].label), tips);
        }
        if (QString keys = TwoLetters(first, letters, tips); !keys.isEmpty()) {
            return keys;
        }
    }
    return {};
}

} // namespace

QString KeyTipLetters(const QString& text) {
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            letters += c.toUpper();
        }
    }
    return letters;
}

std::vector<QString> AssignKeyTips(const std::vector<KeyTipRequest>& requests) {
    std::vector<QString> tips(requests.size());
    for (std::size_t index = 0; index < requests.size(); ++index) {
        tips[index] = KeyTipLetters(requests[index].keys);
    }
    std::vector<std::size_t> waiting;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        if (!requests[index].keys.isEmpty()) {
            continue;
        }
        for (const QChar letter : KeyTipLetters(requests[index].label)) {
            if (IsFree(QString(letter), tips)) {
                tips[index] = QString(letter);
                break;
            }
        }
        if (tips[index].isEmpty()) {
            waiting.push_back(index);
        }
    }
    for (const std::size_t index : waiting) {
        tips[index] = TwoLetterTip(KeyTipLetters(requests[index].label), requests, tips);
    }
    return tips;
}

} // namespace zapis
