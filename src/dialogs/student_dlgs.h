#pragma once
// The two dialogs of the student profiles: 144 "Nový študent" asks for the
// name of a new profile; 156 "Kontrola profilu" asks what to do with a profile
// that is not saved in a file: save it ("Áno"), drop it ("Nie") or keep
// working with it ("Storno").

#include <QDialog>
#include <QString>

class QLineEdit;

// 144: the name typed is taken with OK.
class CStudentDlg final : public QDialog {
    Q_OBJECT

  public:
    explicit CStudentDlg(QWidget* parent = nullptr);

    // The name in the edit (1018).
    QString Name() const;
    void SetName(const QString& name);

  private:
    QLineEdit* m_pName = nullptr;
};

// 156: "Áno" and "Nie" both accept; "Nie" marks the profile to be dropped.
class CCheckProfilDlg final : public QDialog {
    Q_OBJECT

  public:
    // `studentName` is shown followed by "?".
    explicit CCheckProfilDlg(const QString& studentName, QWidget* parent = nullptr);

    // Whether the dialog was left with "Nie".
    bool IsNoSave() const { return m_bNoSave; }

  private:
    void OnNo();

    bool m_bNoSave = false;
};
