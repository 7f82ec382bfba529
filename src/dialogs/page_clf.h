#pragma once
// CPageClf, "Klasifikácia": the limits of grades 1 to 4, the error rates in
// per cent and the net speeds in strokes per minute.

#include <QWidget>

#include <array>

class QLineEdit;

namespace zapis {
class Messages;
}

class CPageClf final : public QWidget {
    Q_OBJECT

  public:
    // A refused field is told through `messages` (not owned).
    explicit CPageClf(zapis::Messages& messages, QWidget* parent = nullptr);

    // Error-rate limits in per cent.
    double m_fErrorLimit1 = 0.0;
    double m_fErrorLimit2 = 0.0;
    double m_fErrorLimit3 = 0.0;
    double m_fErrorLimit4 = 0.0;
    // Speed limits, 100 to 999.
    int m_nSpeedLimit1 = 0;
    int m_nSpeedLimit2 = 0;
    int m_nSpeedLimit3 = 0;
    int m_nSpeedLimit4 = 0;

    void LoadFields();
    // Reads the error limits, then the speeds; the first field refused keeps
    // the focus and nothing is taken.
    bool StoreFields();

  private:
    std::array<double*, 4> ErrorLimits();
    std::array<int*, 4> SpeedLimits();

    zapis::Messages& m_messages;
    std::array<QLineEdit*, 4> m_errorEdits{}; // 1057, 1068, 1070, 1071
    std::array<QLineEdit*, 4> m_speedEdits{}; // 1058, 1072, 1073, 1074
};
