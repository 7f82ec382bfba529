#pragma once
// CResultDlg: the small modal dialog that follows an evaluation, with the
// essential results and an icon for the indicative grade. "Náhľad" asks for the
// evaluated text to be shown; OK, Esc and the close box do not.

#include "evaluation/report_lines.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class QLabel;

namespace zapis {
class Messages;
}

class CResultDlg : public QDialog {
    Q_OBJECT

  public:
    // The refused-mark message goes through `messages` (not owned).
    CResultDlg(zapis::Messages& messages, QWidget* parent);

    // Filled by zapis::BuildReportLines before the dialog runs.
    zapis::ResultDialogTexts results;
    // Set by "Náhľad"; the caller clears it before the dialog runs.
    bool previewRequested = false;

    // Puts the texts and the grade icon into the controls each time the dialog
    // is about to appear (exec(), open() and show() all come here).
    void setVisible(bool visible) override;

  private:
    void OnInitDialog();
    void DoDataExchange();
    void ShowGradeIcon();
    void OnPreview();
    void OnOK();

    zapis::Messages& messages_;
    QLabel* gradeIcon_;
    QLabel* etalonText_;
    QLabel* errorsText_;
    QLabel* speedText_;
    QLabel* accuracyText_;
    QLabel* slowestCharsText_;
    QLabel* wrongCharsText_;
};

namespace zapis {

// The resource of a grade's icon: grades 1 to 4, and 6 (printed as 5) with
// ":/icons/grade_5.svg". Empty for any other value.
QString GradeIconPath(int grade);

// The icon at its size in the dialog, 32 by 32 pixels.
QPixmap RenderGradeIcon(const QString& path);

} // namespace zapis
