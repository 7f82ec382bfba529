#pragma once
// The confirmations asked before typed or evaluated text is thrown away:
// 270 and 271 before the document is replaced ("Nový dokument"), 272 when a
// new etalon is chosen after typing ("Nový etalón": OK deletes the typed text,
// the other button evaluates it against the new etalon).

#include "dialogs/confirm_dialog.h"

// 270: modified text that is not evaluated yet.
class CCheckAfterNewTypeDlg final : public CConfirmDialog {
    Q_OBJECT

  public:
    explicit CCheckAfterNewTypeDlg(QWidget* parent = nullptr);
};

// 271: an evaluated text or a typed-text display was produced.
class CCheckAfterNewEvalDlg final : public CConfirmDialog {
    Q_OBJECT

  public:
    explicit CCheckAfterNewEvalDlg(QWidget* parent = nullptr);
};

// 272: "Zmazať" (OK) or "Vyhodnotiť".
class CCheckAfterNewEtalonDlg final : public CConfirmDialog {
    Q_OBJECT

  public:
    explicit CCheckAfterNewEtalonDlg(QWidget* parent = nullptr);
};
