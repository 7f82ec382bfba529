/*
 * Builds the three confirmations on CConfirmDialog. Each gets a caption, its labelled lines paired
 * with resource ids, and the texts of its accepting and rejecting buttons. The two "Nový dokument"
 * dialogs differ only in their single line.
 */
#include "dialogs/check_after_new_dlgs.h"

namespace {

const QString kNewDocumentCaption = QStringLiteral("Nový dokument");
const QString kTypedTextDeleted = QStringLiteral("Napísaný text bude zmazaný!");
const QString kTypedAndEvaluatedDeleted = QStringLiteral("Napísaný i vyhodnotený text bude zmazaný!");

const QString kNewEtalonCaption = QStringLiteral("Nový etalón");
const QString kDeleteTypedAndEvaluated = QStringLiteral("Zmazať napísaný a vyhodnotený text");
const QString kOr = QStringLiteral("alebo");
const QString kEvaluateAgainstNew = QStringLiteral("vyhodnotiť podľa nového etalónu?");

const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("Storno");
const QString kDelete = QStringLiteral("Zmazať");
const QString kEvaluate = QStringLiteral("Vyhodnotiť");

} // namespace

CCheckAfterNewTypeDlg::CCheckAfterNewTypeDlg(QWidget* parent)
    : CConfirmDialog(kNewDocumentCaption, {{1017, kTypedTextDeleted}}, kOk, kCancel, parent) {}

CCheckAfterNewEvalDlg::CCheckAfterNewEvalDlg(QWidget* parent)
    : CConfirmDialog(kNewDocumentCaption, {{1000, kTypedAndEvaluatedDeleted}}, kOk, kCancel, parent) {}

// Here "Zmazať" is the accepting button and "Vyhodnotiť" the rejecting one, so Esc and the close
// box give the same result as "Vyhodnotiť".
CCheckAfterNewEtalonDlg::CCheckAfterNewEtalonDlg(QWidget* parent)
    : CConfirmDialog(kNewEtalonCaption,
                     {{1017, kDeleteTypedAndEvaluated}, {1018, kOr}, {1019, kEvaluateAgainstNew}}, kDelete,
                     kEvaluate, parent) {}
