#pragma once
// Modal dialogs answered by a test's script, step by step.

#include "dialogs/modal_dialogs.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <deque>
#include <functional>

namespace zapis::testing {

// Answers each modal dialog with the next step of the script (rejected once
// the script is used up) and records the class of each dialog asked.
class ScriptedModalDialogs final : public ModalDialogs {
  public:
    using Step = std::function<int(QDialog&)>;

    int Exec(QDialog& dialog) override {
        asked << QString::fromLatin1(dialog.metaObject()->className());
        if (steps.empty()) {
            return QDialog::Rejected;
        }
        const Step step = steps.front();
        steps.pop_front();
        return step(dialog);
    }

    // "Nový študent" answered with `name` and OK.
    void NameStudent(const QString& name) {
        steps.push_back([name](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("1018"))->setText(name);
            return int(QDialog::Accepted);
        });
    }
    // "Kontrola profilu" answered with the button of `objectName`
    // ("okButton" Áno, "noButton" Nie, "cancelButton" Storno).
    void Click(const QString& objectName) {
        steps.push_back([objectName](QDialog& dialog) {
            dialog.setResult(QDialog::Rejected);
            dialog.findChild<QPushButton*>(objectName)->click();
            return dialog.result();
        });
    }

    QStringList asked;
    std::deque<Step> steps;
};

} // namespace zapis::testing
