#include "settings/directory_settings.h"

#include "settings/config_file.h"
#include "platform/messages.h"
#include "platform/regular_file.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>

#include <array>

namespace zapis {

QString g_strProgramDir = QStringLiteral("C:/Program Files/Quorvane");
QString g_strProfileDir = QStringLiteral("C:/Program Files/Quorvane");
QString g_strArchiveDir = QStringLiteral("C:/Program Files/Quorvane/Archiv");
QString g_strTextDir = QStringLiteral("C:/Program Files/Quorvane/Texty");
QString g_strEditDir = QStringLiteral("C:/Program Files/Quorvane");

namespace {

struct DataDirectory {
    QString* directory;
    std::string_view configKey;
    const QString* valueName;
};

std::array<DataDirectory, 4> DataDirectories() {
    return {{{&g_strProfileDir, "DIR_PROFIL", &kProfileValue},
             {&g_strArchiveDir, "DIR_ARCH", &kArchiveValue},
             {&g_strTextDir, "DIR_TEXT", &kTextValue},
             {&g_strEditDir, "DIR_EDIT", &kEditValue}}};
}

bool FitsStore(const QString& directory) {
    return directory.toUtf8().size() < kStoredValueSize;
}

// The directory made absolute against the program directory.
QString Absolute(const QString& directory) {
    return QDir::cleanPath(QDir(g_strProgramDir).absoluteFilePath(directory));
}

} // namespace

int InitProgramDirectory(const QString& programFilePath) {
    const qsizetype slash = programFilePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        g_strProgramDir.clear();
        return -1;
    }
    // A program in the root folder has "/" as its directory, not "".
    g_strProgramDir = slash == 0 ? QStringLiteral("/")
                                 : QDir::cleanPath(QDir().absoluteFilePath(programFilePath.left(slash)));
    for (const DataDirectory& data : DataDirectories()) {
        *data.directory = g_strProgramDir;
    }
    return 1;
}

bool ReadConfigValue(std::string& value, std::string_view key) {
    const QString path = g_strProgramDir + QLatin1Char('/') + QLatin1String(kConfigFileName);
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return false;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kConfigReadLimit));
    const auto found = FindConfigValue(std::string_view(bytes.constData(), bytes.size()), key);
    if (!found) {
        return false;
    }
    value = *found;
    return true;
}

bool ReadRegistrySetting(const QString& valueName, QString& directory) {
    SettingsStore& store = MachineSettings();
    if (const auto stored = store.Value(kDirectoryKey, valueName); stored && FitsStore(*stored)) {
        directory = stored->section(QChar(u'\0'), 0, 0); // a text ends at a zero
        return true;
    }
    if (!store.MayWrite()) {
        return true; // the default stands, without a message
    }
    return store.SetValue(kDirectoryKey, valueName, directory);
}

bool WriteRegistrySetting(const QString& valueName, const QString& directory) {
    SettingsStore& store = MachineSettings();
    return FitsStore(directory) && store.MayWrite() && store.SetValue(kDirectoryKey, valueName, directory);
}

bool LoadDirectories() {
    for (const DataDirectory& data : DataDirectories()) {
        std::string configured;
        // An empty value names no directory (it would stand for the program's).
        if (ReadConfigValue(configured, data.configKey) && !configured.empty()) {
            const QString directory = Absolute(FromWindows1250(configured));
            // The test leaves the directory current, as the original did.
            if (QDir::setCurrent(directory)) {
                *data.directory = directory;
                continue;
            }
        }
        QString directory = *data.directory;
        if (!FitsStore(directory) || !ReadRegistrySetting(*data.valueName, directory)) {
            return false;
        }
        *data.directory = Absolute(directory);
    }
    return true;
}

bool SaveDirectories() {
    for (const DataDirectory& data : DataDirectories()) {
        if (!WriteRegistrySetting(*data.valueName, *data.directory)) {
            return false;
        }
    }
    return true;
}

bool RunDirectoryStartup(const QString& programFilePath, QWidget* parent) {
    if (InitProgramDirectory(programFilePath) == -1) {
        ShowError(parent, QStringLiteral("Chybná cesta k programu!"));
        return false;
    }
    if (!LoadDirectories()) {
        ShowError(parent, QStringLiteral("Chybná inštalácia!"));
        return false;
    }
    return true;
}

} // namespace zapis
