#pragma once
// Every message box of the program goes through this seam, so that tests can
// read what was said and script the answer.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zapis {

// The program's message titles.
inline const QString kTitleError = QStringLiteral("ZAPIS: CHYBA");
inline const QString kTitleInfo = QStringLiteral("ZAPIS: INFO");
inline const QString kTitleSettingsError = QStringLiteral("CHYBA nastavení");
inline const QString kTitleSignature = QStringLiteral("Digitálny podpis");

class Messages {
  public:
    virtual ~Messages() = default;
    virtual QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
};

class DialogMessages final : public Messages {
  public:
    QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons) override;
};

// Shorthands for the two common boxes.
void ShowError(Messages& messages, QWidget* parent, const QString& text);
void ShowInfo(Messages& messages, QWidget* parent, const QString& text);

} // namespace zapis
