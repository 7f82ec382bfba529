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

class QtModalDialogs final : public ModalDialogs {
  public:
    int Exec(QDialog& dialog) override;
};

// The seam in use; tests install their own for their lifetime.
ModalDialogs& AppModalDialogs();
void SetAppModalDialogs(ModalDialogs* dialogs); // nullptr restores the real one

// Shorthand: runs `dialog` through the seam in use.
int ExecModal(QDialog& dialog);

} // namespace zapis
