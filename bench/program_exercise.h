#pragma once
// The program's main frame for the painting benchmarks: the real typing view
// and document, an etalon loaded from a file, the Editor category active with
// the etalon pane shown, and the modal dialogs answered by button name.

#include "dialogs/modal_dialogs.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "platform/text_codec.h"
#include "resources/command_ids.h"
#include "support/etalon_files.h"
#include "support/program_frame.h"
#include "window_keys.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QPushButton>
#include <QTextCursor>

#include <deque>
#include <functional>
#include <string>

namespace zapis::bench {

// Clicks the button named next in `answers` of each modal dialog; `beforeClick`
// runs right before the click.
class ButtonDialogs final : public ModalDialogs {
  public:
    int Exec(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        dialog.show(); // a dialog fills its controls as it appears
        QPushButton* button = nullptr;
        QString name;
        if (!answers.empty()) {
            name = answers.front();
            answers.pop_front();
            button = dialog.findChild<QPushButton*>(name);
        }
        dialog.hide();
        if (beforeClick) {
            beforeClick(name);
        }
        if (button) {
            button->click();
        } else {
            dialog.reject();
        }
        return dialog.result();
    }

    std::deque<QString> answers;
    std::function<void(const QString&)> beforeClick;
};

class ProgramExercise : public testing::ProgramFrame<> {
  public:
    explicit ProgramExercise(const std::string& etalon) {
        QApplication::setCursorFlashTime(0); // no caret blinks among the timed paints
        services.Use(dialogs);
        if (!Load()) {
            return;
        }
        frame->Exercise()->Bind(frame->Commands());
        frame->resize(1100, 750);
        frame->show();
        view->setFocus();
        doc->OpenDocumentFile(QString());
        if (!testing::LoadEtalonBytes(session, files.path(), etalon, QStringLiteral("lekcia.txt"))) {
            return;
        }
        // Entering the Editor category shows the etalon pane.
        frame->ActivateCategory(rcEtalon);
        frame->ActivateCategory(rcEditor);
        Settle();
        ready = EtalonPaneShown();
    }
    ~ProgramExercise() { frame.reset(); }

    bool EtalonPaneShown() const {
        const auto* pane = frame->findChild<QDockWidget*>(QString::number(cmd::ShowEtalonText));
        return pane && pane->isVisible();
    }

    // Starts a new exercise: the editor holds `bytes` but for the last
    // character, which is then typed, so that the typing has started.
    void BeginTyped(const std::string& bytes) {
        frame->ActivateCategory(rcEditor);
        doc->OpenDocumentFile(QString());
        view->SetTextBytes(bytes.substr(0, bytes.size() - 1));
        view->moveCursor(QTextCursor::End);
        Type(bytes.back());
        Settle();
    }

    // One key of the Windows-1250 byte (CR: Enter), pressed and released at
    // the window as the keyboard delivers it.
    void Type(char byte) { DeliverKey(frame->windowHandle(), byte); }

    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    ButtonDialogs dialogs;
    bool ready = false;
};

} // namespace zapis::bench
