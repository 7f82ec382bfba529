#pragma once
// A modal-dialog seam for tests: records the class of every dialog asked and
// answers from a script (QDialog::Rejected once the script is used up).

#include "platform/modal_dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QStringList>

#include <deque>
#include <functional>

namespace zapis::testing {

class FakeModalDialogs final : public ModalDialogs {
  public:
    int Exec(QDialog& dialog) override {
        asked << QString::fromLatin1(dialog.metaObject()->className());
        titles << dialog.windowTitle();
        if (onAsk) {
            onAsk(dialog);
        }
        if (answers.empty()) {
            return QDialog::Rejected;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList asked;  // class names, in order
    QStringList titles; // captions, in order
    std::deque<int> answers;
    std::function<void(QDialog&)> onAsk;
};

} // namespace zapis::testing
