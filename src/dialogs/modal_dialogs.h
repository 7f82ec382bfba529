#pragma once
// The real modal-dialog seam: the dialog runs its own event loop.

#include "platform/modal_dialogs.h"

namespace zapis {

class QtModalDialogs final : public ModalDialogs {
  public:
    int Exec(QDialog& dialog) override;
};

} // namespace zapis
