#pragma once
// The three pages of the find sheet "Najít a nahradit": "Nájsť" (CPageFind),
// "Nahradiť" (CPageReplace) and "Prejsť na riadok" (CPageGoto). Each field
// goes into the owner's find settings as it changes, each button asks the
// owner, and each "Storno" closes the sheet.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zapis {
class FieldOrigins;
class FindSheetHost;
class ModelessSheet;
} // namespace zapis

class CPageFind : public QWidget {
    Q_OBJECT

  public:
    CPageFind(zapis::FindSheetHost* view, zapis::ModelessSheet* sheet, QWidget* parent = nullptr);

    // The page became the active page: its fields show what is kept.
    void OnSetActive();
    // The kept texts and switches were reset (a new or opened document): the
    // fields show them, empty ones too.
    void OnSettingsReset();

    // "Nájsť ďalší" here and on the replace page.
    static void OnFindNext(zapis::FindSheetHost& view);
    // "Storno" of all three pages.
    static void OnBnClickedCancel(zapis::ModelessSheet& sheet);

  private:
    void OnChangeFindText();
    void OnMatchCase();
    void OnDirection();

    zapis::FindSheetHost* m_pView;
    QLineEdit* findText_;
    QPushButton* findNext_;
    QCheckBox* matchCase_;
    QRadioButton* up_;
    QRadioButton* down_;
};

class CPageReplace : public QWidget {
    Q_OBJECT

  public:
    CPageReplace(zapis::FindSheetHost* view, zapis::ModelessSheet* sheet, QWidget* parent = nullptr);

    void OnSetActive();
    void OnSettingsReset();

  private:
    void OnChangeFindText();
    void OnChangeReplaceText();
    void ShowReplaceText();
    void OnReplace();
    void OnReplaceAll();
    void OnMatchCase();
    void OnDirection();

    zapis::FindSheetHost* m_pView;
    QLineEdit* findText_;
    QLineEdit* replaceText_;
    zapis::FieldOrigins* replaceOrigins_; // of replaceText_, a child of it
    QPushButton* replace_;
    QPushButton* replaceAll_;
    QPushButton* findNext_;
    QCheckBox* matchCase_;
    QRadioButton* up_;
    QRadioButton* down_;
};

class CPageGoto : public QWidget {
    Q_OBJECT

  public:
    CPageGoto(zapis::FindSheetHost* view, zapis::ModelessSheet* sheet, QWidget* parent = nullptr);

    void OnSetActive();

  private:
    void OnChangeLineNumber();
    void OnGoToLine();

    zapis::FindSheetHost* m_pView;
    QLineEdit* lineNumber_;
    QPushButton* ok_;
};
