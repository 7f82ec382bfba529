#pragma once
// What the program reaches outside itself, in one place: the clock, message
// boxes, file, modal and print dialogs, the font chooser, the keyboard
// layouts, the machine settings, the desktop's file opener and the
// directories. The application object makes one
// with the real services and hands it down by reference; tests make one with
// fakes. The services are not owned and must outlive the context.

#include "platform/directories.h"

#include <utility>

namespace zapis {

class Clock;
class FileDialogs;
class FontChooser;
class KeyboardLayouts;
class Messages;
class ModalDialogs;
class PrintDialogs;
class SettingsStore;
class ShellOpener;

struct ServiceSeams {
    Clock& clock;
    Messages& messages;
    FileDialogs& fileDialogs;
    ModalDialogs& modalDialogs;
    FontChooser& fontChooser;
    KeyboardLayouts& keyboardLayouts;
    SettingsStore& machineSettings;
    ShellOpener& shellOpener;
    PrintDialogs& printDialogs;
};

class Services {
  public:
    explicit Services(const ServiceSeams& seams, Directories directories = {})
        : seams_(seams), directories_(std::move(directories)) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Clock& clock() const { return seams_.clock; }
    Messages& messages() const { return seams_.messages; }
    FileDialogs& fileDialogs() const { return seams_.fileDialogs; }
    ModalDialogs& modalDialogs() const { return seams_.modalDialogs; }
    FontChooser& fontChooser() const { return seams_.fontChooser; }
    KeyboardLayouts& keyboardLayouts() const { return seams_.keyboardLayouts; }
    SettingsStore& machineSettings() const { return seams_.machineSettings; }
    ShellOpener& shellOpener() const { return seams_.shellOpener; }
    PrintDialogs& printDialogs() const { return seams_.printDialogs; }

    const Directories& directories() const { return directories_; }
    // Replaced as a whole by the code that reads or changes the settings.
    void SetDirectories(Directories directories) { directories_ = std::move(directories); }

  private:
    ServiceSeams seams_;
    Directories directories_;
};

} // namespace zapis
