#include "platform/settings_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace zapis {

namespace {

// A store file larger than this is not a settings file.
constexpr qint64 kStoreSizeLimit = 1 << 20;

// The lines of the store file: none when it does not exist, nothing when it
// exists but cannot be read.
std::optional<QStringList> ReadLines(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringList{};
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kStoreSizeLimit + 1);
    if (bytes.size() > kStoreSizeLimit) {
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

std::optional<QString> SectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    }
    return std::nullopt;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a value stands in the lines: the first section of the key, the end
// of its last non-blank line, and the value's line (-1 when missing).
struct Location {
    qsizetype section = -1;
    qsizetype insertAt = -1;
    qsizetype value = -1;
};

Location Locate(const QStringList& lines, const QString& key, const QString& name) {
    Location location;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto section = SectionName(lines[i])) {
            if (inSection) {
                break;
            }
            inSection = SameName(*section, key);
            if (inSection) {
                location.section = i;
                location.insertAt = i + 1;
            }
            continue;
        }
        if (!inSection || lines[i].trimmed().isEmpty()) {
            continue;
        }
        location.insertAt = i + 1;
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (location.value < 0 && equals > 0 && SameName(lines[i].left(equals).trimmed(), name)) {
            location.value = i;
        }
    }
    return location;
}

// A value is kept on one line, without the blanks that reading trims.
bool CanHoldValue(const QString& text) {
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
           !text.contains(QChar(u'\0')) && text == text.trimmed();
}

bool CanHoldName(const QString& text) {
    return CanHoldValue(text) && !text.isEmpty() && !text.contains(QLatin1Char('=')) &&
           !text.contains(QLatin1Char('[')) && !text.contains(QLatin1Char(']'));
}

} // namespace

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(QFileInfo(filePath).absoluteFilePath()) {}

std::optional<QString> IniSettingsStore::Value(const QString& key, const QString& name) const {
    const auto lines = ReadLines(filePath_);
    if (!lines) {
        return std::nullopt;
    }
    const Location location = Locate(*lines, key, name);
    if (location.value < 0) {
        return std::nullopt;
    }
    const QString& line = lines->at(location.value);
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool IniSettingsStore::MayWrite() const {
    const QFileInfo info(filePath_);
    if (info.exists()) {
        return info.isFile() && info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    }
    // The folders up to the file would be created in the nearest one that exists.
    QString folder = info.absolutePath();
    while (!QFileInfo::exists(folder)) {
        folder = QFileInfo(folder).absolutePath();
    }
    const QFileInfo existing(folder);
    return existing.isDir() && existing.isWritable();
}

bool IniSettingsStore::SetValue(const QString& key, const QString& name, const QString& value) {
    if (!CanHoldName(key) || !CanHoldName(name) || !CanHoldValue(value) || !MayWrite()) {
        return false;
    }
    auto lines = ReadLines(filePath_);
    if (!lines) {
        return false; // never replace a store that could not be read
    }
    const QString entry = name + QLatin1Char('=') + value;
    const Location location = Locate(*lines, key, name);
    if (location.value >= 0) {
        (*lines)[location.value] = entry;
    } else if (location.section >= 0) {
        lines->insert(location.insertAt, entry);
    } else {
        if (!lines->isEmpty() && !lines->last().trimmed().isEmpty()) {
            lines->append(QString());
        }
        lines->append(QLatin1Char('[') + key + QLatin1Char(']'));
        lines->append(entry);
    }
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) {
        return false;
    }
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write((lines->join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return file.commit();
}

QString MachineSettingsPath() {
    const QString overridden = qEnvironmentVariable(kMachineSettingsVariable);
    if (!overridden.isEmpty()) {
        return overridden;
    }
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The first entry is the user's own folder; the system-wide ones follow.
    QString folder = QStringLiteral("/etc/xdg");
    if (QStandardPaths::isTestModeEnabled() && !folders.isEmpty()) {
        folder = folders.first();
    } else if (folders.size() > 1) {
        folder = folders.at(1);
    }
    return folder + QStringLiteral("/qvn/ZapisEditor.ini");
}

namespace {
SettingsStore* installedStore = nullptr;
} // namespace

SettingsStore& MachineSettings() {
    if (installedStore) {
        return *installedStore;
    }
    static IniSettingsStore iniStore(MachineSettingsPath());
    return iniStore;
}

void SetMachineSettings(SettingsStore* store) {
    installedStore = store;
}

} // namespace zapis
