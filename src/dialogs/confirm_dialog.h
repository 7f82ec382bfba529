#pragma once
// A plain confirmation: a caption, its lines of text and two buttons, OK (the
// default) and Cancel. Only OK accepts; the other button, Esc and the close
// box all reject.

#include <QDialog>
#include <QString>

#include <initializer_list>

class CConfirmDialog : public QDialog {
    Q_OBJECT

  public:
    // One text control: its resource id (the label's object name is "text"
    // followed by it) and its text.
    struct TextControl {
        int id;
        QString text;
    };

    CConfirmDialog(const QString& caption, std::initializer_list<TextControl> texts, const QString& okText,
                   const QString& cancelText, QWidget* parent);
};
