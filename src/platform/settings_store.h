#pragma once
// The machine-wide settings, shared by every user of the machine: named text
// values under a key. The program's store is an INI file whose location the
// environment variable ZAPIS_MACHINE_SETTINGS can override; tests hand the
// program a store of their own or point the variable at a temporary folder.

#include "platform/file_stamp.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace zapis {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The value `name` under `key`; nothing when the key or the value is
    // missing or the store cannot be read.
    virtual std::optional<QString> Value(const QString& key, const QString& name) const = 0;
    // Whether the user may write to the store.
    virtual bool MayWrite() const = 0;
    // Writes one value, creating the key when needed; false when nothing was
    // written.
    virtual bool SetValue(const QString& key, const QString& name, const QString& value) = 0;
};

// The store as an INI file: a section per key ("[SOFTWARE\qvn]"), a line
// "name=value" per value, UTF-8. Key and value names ignore letter case.
// Writes replace the file as a whole or not at all, and change only the
// value's own line (or add it, with its section when missing): every other
// byte stays as it was, CR characters and bytes that are not UTF-8 included.
// The file is read once and kept while its stamp shows it unchanged, so that
// looking up several values costs one read; a file changed less than
// `settlingTime` before it was read is read again each time.
class IniSettingsStore final : public SettingsStore {
  public:
    explicit IniSettingsStore(QString filePath, std::chrono::nanoseconds settlingTime = kFileSettlingTime);
    ~IniSettingsStore() override;

    std::optional<QString> Value(const QString& key, const QString& name) const override;
    bool MayWrite() const override;
    bool SetValue(const QString& key, const QString& name, const QString& value) override;

    const QString& FilePath() const { return filePath_; }

  private:
    struct Contents;
    // The file's contents as they are now; null when it cannot be read.
    const Contents* CurrentContents() const;

    QString filePath_;
    std::chrono::nanoseconds settlingTime_;
    mutable std::unique_ptr<const Contents> contents_;
};

inline constexpr char kMachineSettingsVariable[] = "ZAPIS_MACHINE_SETTINGS";

// ZAPIS_MACHINE_SETTINGS when set, else "qvn/ZapisEditor.ini" in the
// system-wide configuration folder (the test folder in Qt's test mode).
QString MachineSettingsPath();

} // namespace zapis
