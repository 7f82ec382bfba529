#pragma once
// CPageEval, "Vyhodnocení": what counts as one error (the error unit).

#include <QWidget>

class QButtonGroup;

class CPageEval final : public QWidget {
    Q_OBJECT

  public:
    explicit CPageEval(QWidget* parent = nullptr);

    int m_nErrorUnit = 0; // 0 character, 1 six-stroke group, 2 word

    void LoadFields();
    bool StoreFields();

  private:
    QButtonGroup* m_pUnits = nullptr; // 1063, 1065, 1067
};
