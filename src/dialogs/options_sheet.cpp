/*
 * Hosts the three option pages in tabs. SetValues copies plain values into the pages' public
 * members and fields before the sheet is shown, and Values collects them back afterwards. Each
 * page checks its own fields in StoreFields, which the sheet calls whenever a page is left and, at
 * OK, for every page, keeping a refusing page shown. m_nActivePage holds the page the sheet treats
 * as current, because tab switches are undone and redone with signals blocked.
 */
#include "dialogs/options_sheet.h"

#include "dialogs/ok_cancel_buttons.h"
#include "dialogs/page_clf.h"
#include "dialogs/page_dir.h"
#include "dialogs/page_eval.h"
#include "platform/modal_dialogs.h"
#include "platform/services.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Možnosti");
const QString kDirectoriesPage = QStringLiteral("Adresáre");
const QString kEvaluationPage = QStringLiteral("Vyhodnocení");
const QString kGradesPage = QStringLiteral("Klasifikácia");
const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("Storno");

} // namespace

COptionsSheet::COptionsSheet(const zapis::Services& services, QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("pages"));
    m_pPageDir = new CPageDir(services.fileDialogs(), m_pTabs);
    m_pPageEval = new CPageEval(m_pTabs);
    m_pPageClf = new CPageClf(services.messages(), m_pTabs);
    m_pTabs->addTab(m_pPageDir, kDirectoriesPage);
    m_pTabs->addTab(m_pPageEval, kEvaluationPage);
    m_pTabs->addTab(m_pPageClf, kGradesPage);
    // Connected after the tabs are added, so adding the first tab does not trigger a check.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &COptionsSheet::OnPageChanged);

    const auto [ok, cancel] = zapis::MakeOkCancelButtons(this, kOk, kCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addLayout(buttons);
}

void COptionsSheet::SetValues(const zapis::OptionsSheetValues& values) {
    m_pPageDir->m_strProfileDir = values.directories[zapis::odProfiles];
    m_pPageDir->m_strArchiveDir = values.directories[zapis::odArchive];
    m_pPageDir->m_strTextDir = values.directories[zapis::odTexts];
    m_pPageDir->m_strEditDir = values.directories[zapis::odEdits];
    m_pPageEval->m_nErrorUnit = values.errorUnit;
    m_pPageClf->m_fErrorLimit1 = values.errorLimitPercents[0];
    m_pPageClf->m_fErrorLimit2 = values.errorLimitPercents[1];
    m_pPageClf->m_fErrorLimit3 = values.errorLimitPercents[2];
    m_pPageClf->m_fErrorLimit4 = values.errorLimitPercents[3];
    m_pPageClf->m_nSpeedLimit1 = values.speedLimits[0];
    m_pPageClf->m_nSpeedLimit2 = values.speedLimits[1];
    m_pPageClf->m_nSpeedLimit3 = values.speedLimits[2];
    m_pPageClf->m_nSpeedLimit4 = values.speedLimits[3];
    // The members are set first because each page's LoadFields fills its edits from them.
    m_pPageDir->LoadFields();
    m_pPageEval->LoadFields();
    m_pPageClf->LoadFields();
}

zapis::OptionsSheetValues COptionsSheet::Values() const {
    zapis::OptionsSheetValues values;
    values.directories = {m_pPageDir->m_strProfileDir, m_pPageDir->m_strArchiveDir, m_pPageDir->m_strTextDir,
                          m_pPageDir->m_strEditDir};
    values.errorUnit = static_cast<EvalType>(m_pPageEval->m_nErrorUnit);
    values.errorLimitPercents = {m_pPageClf->m_fErrorLimit1, m_pPageClf->m_fErrorLimit2,
                                 m_pPageClf->m_fErrorLimit3, m_pPageClf->m_fErrorLimit4};
    values.speedLimits = {m_pPageClf->m_nSpeedLimit1, m_pPageClf->m_nSpeedLimit2, m_pPageClf->m_nSpeedLimit3,
                          m_pPageClf->m_nSpeedLimit4};
    return values;
}

bool COptionsSheet::StorePage(int index) {
    QWidget* page = m_pTabs->widget(index);
    if (page == m_pPageDir) {
        return m_pPageDir->StoreFields();
    }
    if (page == m_pPageEval) {
        return m_pPageEval->StoreFields();
    }
    // Any index that is not one of the three pages passes.
    return page != m_pPageClf || m_pPageClf->StoreFields();
}

// The page being left is checked while it is still shown, so that a refused
// field can take the focus; a refusal keeps it shown.
void COptionsSheet::OnPageChanged(int index) {
    const int leaving = m_nActivePage;
    if (index == leaving) {
        return;
    }
    {
        // By the time currentChanged arrives the tab has already switched, so it is silently put
        // back on the page being left before that page is checked.
        const QSignalBlocker blocker(m_pTabs);
        m_pTabs->setCurrentIndex(leaving);
    }
    // On a refusal the page being left stays shown and m_nActivePage is unchanged.
    if (!StorePage(leaving)) {
        return;
    }
    const QSignalBlocker blocker(m_pTabs);
    m_pTabs->setCurrentIndex(index);
    // Recorded only after a successful check, so the next change knows which page to check.
    m_nActivePage = index;
}

void COptionsSheet::accept() {
    // The shown page first, then the others, each shown while it is checked.
    const int shown = m_nActivePage;
    for (int offset = 0; offset < m_pTabs->count(); ++offset) {
        // With three pages and page 2 shown, the order is 2, 0, 1.
        const int index = (shown + offset) % m_pTabs->count();
        if (index != m_nActivePage) {
            const QSignalBlocker blocker(m_pTabs);
            m_pTabs->setCurrentIndex(index);
            m_nActivePage = index;
        }
        // The first refusal leaves its page shown and current, and the dialog stays open.
        if (!StorePage(index)) {
            return;
        }
    }
    // Reached only when every page has stored its fields.
    QDialog::accept();
}

namespace zapis {

// The error limits reach the sheet in per cent through SheetValuesOf; nothing is taken over unless
// the modal run ends with Accepted.
std::optional<OptionsOutcome> RunOptionsSheet(const Services& services, const OptionsSettings& current,
                                              const QString& programDir, QWidget* parent) {
    COptionsSheet sheet(services, parent);
    sheet.SetValues(SheetValuesOf(current));
    if (ExecModal(services.modalDialogs(), sheet) != QDialog::Accepted) {
        return std::nullopt;
    }
    return TakeOverOptions(services.messages(), current, sheet.Values(), programDir, parent);
}

} // namespace zapis
