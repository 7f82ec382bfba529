#pragma once
// Drives Qt's real file dialog from a test, as the user would: type a name,
// choose a type, press Enter, answer the dialog's question.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace zapis::testing {

inline QLineEdit* FileNameEdit(QFileDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The dialog's own Open or Save button, as the user would press it.
inline QPushButton* AcceptButton(QFileDialog* dialog) {
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                             : QDialogButtonBox::Open)
               : nullptr;
}

// Replaces the name field's text by typing `name` and presses Enter.
inline void TypeNameAndEnter(QFileDialog* dialog, const QString& name) {
    QLineEdit* edit = FileNameEdit(dialog);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Chooses the file type `index` as the user does, through the type box.
inline void ChooseFileType(QFileDialog* dialog, int index) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    types->setCurrentIndex(index);
    Q_EMIT types->activated(index);
    Q_EMIT types->textActivated(types->itemText(index));
}

// Runs `script` on the active modal window (the file dialog, or the question
// it shows) every few milliseconds, also while the script itself waits in a
// message box it opened, until the script returns false or the modal windows
// have closed. Only the first modal window seen and the windows it opens are
// scripted. A script therefore moves to its next stage before it does
// what may block.
namespace detail {

struct ModalScript {
    std::function<bool(QWidget*)> run;
    QPointer<QWidget> root; // the first modal window seen; its own questions are its children
    bool seen = false;
    bool done = false;
    int idle = 0;
};

// Whether `modal` is `root` or a window that `root` opened.
inline bool OpenedBy(QWidget* modal, const QWidget* root) {
    for (QWidget* window = modal; root && window; window = window->parentWidget()) {
        if (window == root) {
            return true;
        }
    }
    return false;
}

// Each turn is a timer of its own: Qt does not fire one timer again while
// its previous timeout still runs in a nested event loop.
inline void NextTurn(const std::shared_ptr<ModalScript>& script) {
    QTimer::singleShot(10, qApp, [script] {
        if (script->done) {
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (script->seen || ++script->idle > 500) {
                script->done = true;
            } else {
                NextTurn(script);
            }
            return;
        }
        if (script->seen && !OpenedBy(modal, script->root)) {
            script->done = true; // a later window, not this script's
            return;
        }
        if (!script->seen) {
            script->seen = true;
            script->root = modal;
        }
        NextTurn(script);
        if (!script->run(modal)) {
            script->done = true;
        }
    });
}

} // namespace detail

inline void WhileModal(std::function<bool(QWidget*)> script) {
    auto state = std::make_shared<detail::ModalScript>();
    state->run = std::move(script);
    detail::NextTurn(state);
}

// Closes whatever modal window is left without choosing anything, so that a
// test whose script did not get its way fails instead of waiting.
inline void GiveUp(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->done(QMessageBox::Cancel);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}

// Answers the message box the active modal window is showing with `button`.
inline bool AnswerMessageBox(QMessageBox::StandardButton answer, QString* text = nullptr) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        return false;
    }
    if (text) {
        *text = box->text();
    }
    box->button(answer)->click();
    return true;
}

// How far the script of TypeNameOverExisting got: 1 the name was typed, 2 the
// question was answered too; `question` is what it said.
struct OverwriteScript {
    int stage = 0;
    QString question;
};

// Scripts the next file dialog: `name` typed and accepted, then the question
// about replacing the existing file answered with `answer`; anything else is
// given up.
inline std::shared_ptr<OverwriteScript> TypeNameOverExisting(const QString& name,
                                                             QMessageBox::StandardButton answer) {
    auto script = std::make_shared<OverwriteScript>();
    WhileModal([script, name, answer](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog && script->stage == 0) {
            script->stage = 1;
            TypeNameAndEnter(dialog, name);
        } else if (!dialog && script->stage == 1) {
            script->stage = 2;
            AnswerMessageBox(answer, &script->question);
        } else {
            GiveUp(modal);
        }
        return true;
    });
    return script;
}

} // namespace zapis::testing
