#pragma once
// The program's own modal dialogs run through this seam, so that tests can see
// which dialog was asked and script the answer.

class QDialog;

namespace zapis {

class ModalDialogs {
  public:
    virtual ~ModalDialogs() = default;
    // Runs `dialog` modally and returns its result (QDialog::Accepted for OK).
    virtual int Exec(QDialog& dialog) = 0;
};

// Runs `dialog` through `dialogs`, as wide as its title.
int ExecModal(ModalDialogs& dialogs, QDialog& dialog);

} // namespace zapis
