#pragma once
// COptionsSheet, "Možnosti": the pages "Adresáre" (CPageDir), "Vyhodnocení"
// (CPageEval) and "Klasifikácia" (CPageClf). A field that is refused keeps the
// focus: neither OK nor another page can be chosen until it is mended.

#include "dialogs/options_takeover.h"
#include "dialogs/options_values.h"

#include <QDialog>

#include <optional>

class CPageClf;
class CPageDir;
class CPageEval;
class QTabWidget;

namespace zapis {
class Services;
}

class COptionsSheet final : public QDialog {
    Q_OBJECT

  public:
    // The pages' messages and folder choosers go through `services` (not owned).
    explicit COptionsSheet(const zapis::Services& services, QWidget* parent = nullptr);

    // The pages' data and fields from `values` (before the sheet opens).
    void SetValues(const zapis::OptionsSheetValues& values);
    // The pages' data, as taken from the fields at OK.
    zapis::OptionsSheetValues Values() const;

    void accept() override;

  private:
    bool StorePage(int index);
    void OnPageChanged(int index);

    QTabWidget* m_pTabs = nullptr;
    CPageDir* m_pPageDir = nullptr;
    CPageEval* m_pPageEval = nullptr;
    CPageClf* m_pPageClf = nullptr;
    int m_nActivePage = 0;
};

namespace zapis {

// Runs the sheet (through the modal seam of `services`) on `current` and takes
// over what it returns with OK (TakeOverOptions); nothing when it was cancelled.
std::optional<OptionsOutcome> RunOptionsSheet(const Services& services, const OptionsSettings& current,
                                              const QString& programDir, QWidget* parent);

} // namespace zapis
