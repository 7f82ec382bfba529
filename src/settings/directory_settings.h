#pragma once
// The program directory and the four data directories (student profiles,
// archive, etalon texts, work files). Start-up sets all four to the program
// directory, then takes each from the configuration file "ZapisEditorDir.CFG"
// beside the program when it names an existing directory, else from the
// machine-wide settings store, which is given the default when the value is
// missing and the user may write there.
//
// Directories use '/', carry no trailing '/' and are absolute: a relative one
// from the file or the store is taken against the program directory.

#include "platform/directories.h"

#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace zapis {

class Messages;
class Services;
class SettingsStore;

// The machine store's key and value names.
inline const QString kDirectoryKey = QStringLiteral("SOFTWARE\\qvn");
inline const QString kProfileValue = QStringLiteral("ZapisEditorPathProfile");
inline const QString kArchiveValue = QStringLiteral("ZapisEditorPathArchive");
inline const QString kTextValue = QStringLiteral("ZapisEditorPathOwn");
inline const QString kEditValue = QStringLiteral("ZapisEditorPathEdit");

// A stored directory takes fewer bytes than this (UTF-8).
inline constexpr qsizetype kStoredValueSize = 200;

// Sets the program directory, and all four data directories, to the folder of
// `programFilePath`. 1 on success, -1 when the path holds no '/'.
int InitProgramDirectory(Directories& directories, const QString& programFilePath);

// Loads the four data directories; false when one of them could be taken
// neither from the file nor from the store.
bool LoadDirectories(Directories& directories, SettingsStore& store);

// The value of `key` in the program directory's configuration file.
bool ReadConfigValue(const QString& programDir, std::string& value, std::string_view key);

// `directory` holds the default on entry and the stored directory on return.
// A value that is missing or too long is replaced by the default when the user
// may write to the store; false only when that write failed.
bool ReadRegistrySetting(SettingsStore& store, const QString& valueName, QString& directory);

// Stores one directory; false when it is too long or could not be written.
bool WriteRegistrySetting(SettingsStore& store, const QString& valueName, const QString& directory);

// Stores all four directories, in order; false at the first that fails.
bool SaveDirectories(const Directories& directories, SettingsStore& store);

// The start-up sequence with its messages: "Chybná cesta k programu!" or
// "Chybná inštalácia!" and false when the program cannot start. The
// directories found, even halfway, replace those of `services`.
bool RunDirectoryStartup(Services& services, const QString& programFilePath, QWidget* parent = nullptr);

} // namespace zapis
