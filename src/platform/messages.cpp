/*
 * Shows message boxes modally with the program's own Yes, No and Cancel labels and a width fitted
 * to the title; ShowError and ShowInfo pick the icon and title and go through any Messages.
 */
#include "platform/messages.h"

#include "platform/title_width.h"

#include <QAbstractButton>

#include <utility>

namespace zapis {

QMessageBox::StandardButton DialogMessages::Show(QWidget* parent, QMessageBox::Icon icon,
                                                 const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    // The program's own answers, whatever language the toolkit speaks.
    const std::pair<QMessageBox::StandardButton, const char16_t*> answers[] = {
        {QMessageBox::Yes, u"Áno"}, {QMessageBox::No, u"Nie"}, {QMessageBox::Cancel, u"Zrušiť"}};
    // box.button gives null for a button the box was not made with, so only the buttons shown are
    // relabelled.
    for (const auto& [button, label] : answers) {
        if (QAbstractButton* shown = box.button(button)) {
            shown->setText(QString::fromUtf16(label));
        }
    }
    // Fitted after relabelling, just before the box is shown.
    FitWidthToTitle(box);
    // With standard buttons, exec returns the one clicked.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Called through the base class, so the box gets its default single Ok button.
void ShowError(Messages& messages, QWidget* parent, const QString& text) {
    messages.Show(parent, QMessageBox::Critical, kTitleError, text);
}

void ShowInfo(Messages& messages, QWidget* parent, const QString& text) {
    messages.Show(parent, QMessageBox::Information, kTitleInfo, text);
}

} // namespace zapis
