/*
 * Works out the program directory from the program's path, then fills the four data directories
 * through one table. Each table row pairs a Directories member with its configuration-file key and
 * its store value name. Start-up runs InitProgramDirectory first, which gives every data directory
 * the program directory as its default. LoadDirectories then tries the file and then the store for
 * each row in table order, and SaveDirectories walks the same table to write the directories back.
 * RunDirectoryStartup hands the directories to the services even when a step fails, then reports
 * the first failure.
 */
#include "settings/directory_settings.h"

#include "platform/messages.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "settings/config_file.h"

#include <QDir>
#include <QFile>

#include <array>

namespace zapis {

namespace {

// One table row: a pointer to the Directories member it fills, the key looked for in the
// configuration file, and a pointer to the value name in the machine store.
struct DataDirectory {
    QString Directories::*directory;
    std::string_view configKey;
    const QString* valueName;
};

// The row order is the order of loading and saving, so a failure at one row leaves the rows after
// it as they were.
constexpr std::array<DataDirectory, 4> kDataDirectories{
    {{&Directories::profile, "DIR_PROFIL", &kProfileValue},
     {&Directories::archive, "DIR_ARCH", &kArchiveValue},
     {&Directories::text, "DIR_TEXT", &kTextValue},
     {&Directories::edit, "DIR_EDIT", &kEditValue}}};

// Measured in UTF-8 bytes, so 100 characters of two bytes each (200 bytes) already fail, since 200
// < 200 is false.
bool FitsStore(const QString& directory) {
    return directory.toUtf8().size() < kStoredValueSize;
}

// The directory made absolute against the program directory.
QString Absolute(const QString& programDir, const QString& directory) {
    // absoluteFilePath keeps an absolute directory and puts a relative one under programDir;
    // cleanPath then drops "." and ".." and a trailing '/', so "data/../arch/" under "/opt/z"
    // becomes "/opt/z/arch".
    return QDir::cleanPath(QDir(programDir).absoluteFilePath(directory));
}

} // namespace

int InitProgramDirectory(Directories& directories, const QString& programFilePath) {
    // Only '/' counts as a separator, so a path that holds backslashes alone gives -1.
    const qsizetype slash = programFilePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        directories.program.clear();
        return -1;
    }
    // A program in the root folder has "/" as its directory, not "".
    directories.program = slash == 0 ? QStringLiteral("/")
                                     : QDir::cleanPath(QDir().absoluteFilePath(programFilePath.left(slash)));
    // These defaults are what LoadDirectories hands to the store when the file gives no usable
    // directory.
    for (const DataDirectory& data : kDataDirectories) {
        directories.*data.directory = directories.program;
    }
    return 1;
}

bool ReadConfigValue(const QString& programDir, std::string& value, std::string_view key) {
    // The file is looked for in the program directory only, not in the current directory.
    const QString path = programDir + QLatin1Char('/') + QLatin1String(kConfigFileName);
    QFile file;
    if (!OpenRegularFile(file, path)) {
        return false;
    }
    // At most kConfigReadLimit bytes are read, the same limit that FindConfigValue applies again.
    const QByteArray bytes = file.read(static_cast<qint64>(kConfigReadLimit));
    const auto found = FindConfigValue(std::string_view(bytes.constData(), bytes.size()), key);
    if (!found) {
        return false;
    }
    value = *found;
    return true;
}

bool ReadRegistrySetting(SettingsStore& store, const QString& valueName, QString& directory) {
    // A stored value that is too long is treated as missing and is overwritten with the default
    // below.
    if (const auto stored = store.Value(kDirectoryKey, valueName); stored && FitsStore(*stored)) {
        directory = stored->section(QChar(u'\0'), 0, 0); // a text ends at a zero
        return true;
    }
    if (!store.MayWrite()) {
        return true; // the default stands, without a message
    }
    return store.SetValue(kDirectoryKey, valueName, directory);
}

bool WriteRegistrySetting(SettingsStore& store, const QString& valueName, const QString& directory) {
    // The checks run in order, so a directory that is too long fails without asking the store
    // whether it may write.
    return FitsStore(directory) && store.MayWrite() && store.SetValue(kDirectoryKey, valueName, directory);
}

bool LoadDirectories(Directories& directories, SettingsStore& store) {
    for (const DataDirectory& data : kDataDirectories) {
        QString& target = directories.*data.directory;
        std::string configured;
        // An empty value names no directory (it would stand for the program's).
        if (ReadConfigValue(directories.program, configured, data.configKey) && !configured.empty()) {
            // The file's value is Windows-1250 bytes, converted before it is joined to the program
            // directory.
            const QString directory = Absolute(directories.program, FromWindows1250(configured));
            // The test leaves the directory current, as the original did.
            if (QDir::setCurrent(directory)) {
                target = directory;
                continue;
            }
        }
        // The default handed to the store is what the member holds now, which InitProgramDirectory
        // sets to the program directory; a default that is too long to store fails the load.
        QString directory = target;
        if (!FitsStore(directory) || !ReadRegistrySetting(store, *data.valueName, directory)) {
            return false;
        }
        // A relative path from the store is made absolute only here, after it is read.
        target = Absolute(directories.program, directory);
    }
    return true;
}

bool SaveDirectories(const Directories& directories, SettingsStore& store) {
    for (const DataDirectory& data : kDataDirectories) {
        if (!WriteRegistrySetting(store, *data.valueName, directories.*data.directory)) {
            return false;
        }
    }
    return true;
}

bool RunDirectoryStartup(Services& services, const QString& programFilePath, QWidget* parent) {
    Directories directories = services.directories();
    const bool programFound = InitProgramDirectory(directories, programFilePath) != -1;
    // LoadDirectories runs only when the program directory was found, because the file path and
    // relative directories are built from it.
    const bool loaded = programFound && LoadDirectories(directories, services.machineSettings());
    services.SetDirectories(directories);
    if (!programFound) {
        ShowError(services.messages(), parent, QStringLiteral("Chybná cesta k programu!"));
        return false;
    }
    if (!loaded) {
        ShowError(services.messages(), parent, QStringLiteral("Chybná inštalácia!"));
        return false;
    }
    return true;
}

} // namespace zapis
