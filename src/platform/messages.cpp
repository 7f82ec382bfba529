#include "platform/messages.h"

#include "platform/title_width.h"

namespace zapis {

QMessageBox::StandardButton DialogMessages::Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                 const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    FitWidthToTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {
DialogMessages dialogMessages;
Messages* installedMessages = nullptr;
} // namespace

Messages& AppMessages() {
    return installedMessages ? *installedMessages : dialogMessages;
}

void SetAppMessages(Messages* messages) {
    installedMessages = messages;
}

void ShowError(QWidget* parent, const QString& text) {
    AppMessages().Show(parent, QMessageBox::Critical, kTitleError, text);
}

void ShowInfo(QWidget* parent, const QString& text) {
    AppMessages().Show(parent, QMessageBox::Information, kTitleInfo, text);
}

} // namespace zapis
