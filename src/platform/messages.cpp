#include "platform/messages.h"

#include "platform/title_width.h"

#include <QAbstractButton>

#include <utility>

namespace zapis {

QMessageBox::StandardButton DialogMessages::Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                 const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    // The program's own answers, whatever language the toolkit speaks.
    const std::pair<QMessageBox::StandardButton, const char16_t*> answers[] = {
        {QMessageBox::Yes, u"Áno"}, {QMessageBox::No, u"Nie"}, {QMessageBox::Cancel, u"Zrušiť"}};
    for (const auto& [button, label] : answers) {
        if (QAbstractButton* shown = box.button(button)) {
            shown->setText(QString::fromUtf16(label));
        }
    }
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
