/*
 * Keeps settings in one map under "key/name" strings and records the value name of every read and
 * every attempted write; mayWrite and failWrites let a test make writes fail.
 */
#pragma once
// A machine settings store in memory that records what was asked of it.

#include "platform/settings_store.h"

#include <QMap>
#include <QStringList>

namespace zapis::testing {

class FakeSettingsStore final : public SettingsStore {
  public:
    std::optional<QString> Value(const QString& key, const QString& name) const override {
        // The name is recorded before the lookup, so a name that was never stored still counts as
        // read.
        reads.append(name);
        const auto found = values.find(key + QLatin1Char('/') + name);
        if (found == values.end()) {
            return std::nullopt;
        }
        return *found;
    }
    bool MayWrite() const override { return mayWrite; }
    bool SetValue(const QString& key, const QString& name, const QString& value) override {
        // A refused write is still listed, so a test can tell an attempt from a stored value.
        attemptedWrites.append(name);
        if (!mayWrite || failWrites.contains(name)) {
            return false;
        }
        values[key + QLatin1Char('/') + name] = value;
        return true;
    }

    // Reads the map directly under the same fixed key that Store writes, without being recorded;
    // an absent name gives an empty string.
    QString Stored(const QString& name) const {
        return values.value(QStringLiteral("SOFTWARE\\qvn/") + name);
    }
    void Store(const QString& name, const QString& value) {
        values[QStringLiteral("SOFTWARE\\qvn/") + name] = value;
    }

    QMap<QString, QString> values; // "key/name" -> value
    bool mayWrite = true;
    QStringList failWrites; // value names whose writes fail
    mutable QStringList reads;
    QStringList attemptedWrites;
};

} // namespace zapis::testing
