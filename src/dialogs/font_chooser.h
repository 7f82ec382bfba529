#pragma once
// The real font chooser: Qt's font dialog listing fixed-pitch fonts only.

#include "platform/font_chooser.h"

namespace zapis {

class ModalDialogs;

class QtFontChooser final : public FontChooser {
  public:
    // The dialog runs through `dialogs` (not owned).
    explicit QtFontChooser(ModalDialogs& dialogs) : dialogs_(dialogs) {}

    std::optional<ChosenFont> Choose(QWidget* parent, const LogFont& initial, int dpi) override;

  private:
    ModalDialogs& dialogs_;
};

} // namespace zapis
