#pragma once
// The user settings kept in a fresh temporary folder for the object's lifetime.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zapis::testing {

class IsolatedSettings {
  public:
    IsolatedSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
        QSettings().clear();
    }
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;

    void Clear() { QSettings().clear(); }

  private:
    QTemporaryDir dir_;
};

} // namespace zapis::testing
