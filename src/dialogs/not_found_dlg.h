#pragma once
// CNotFound: "Hľadaný text sa nenašiel!", the box a search shows when it found
// nothing. It sits near the lower left of its owner (the find sheet's window,
// or the main window while the sheet is closed), keeping its own size.

#include <QDialog>
#include <QPoint>
#include <QRect>

class CNotFound : public QDialog {
    Q_OBJECT

  public:
    // `owner` may be null: the box then takes the default position.
    explicit CNotFound(QWidget* owner);

    // Where the box goes for an owner's window rectangle in screen coordinates:
    // a twentieth of its width from its left, a third of its height above its bottom.
    static QPoint PlaceFor(const QRect& owner);
};

namespace zapis {

class ModalDialogs;

// Shows CNotFound modally, through `dialogs`.
void ShowNotFound(ModalDialogs& dialogs, QWidget* owner);

} // namespace zapis
