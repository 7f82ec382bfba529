/*
 * Every seam of the context is a slot object that forwards each call to a target pointer, and
 * Use() repoints that pointer. A test can therefore swap in a fake after the context, and anything
 * built on it, already hold the slot. The program's own seams and the default fakes are members of
 * the context. Members are built in declaration order: the real seams and fakes first, then the
 * slots that point at them, then KeyboardLayouts, the font chooser and services_, which take the
 * slots.
 */
#pragma once
// A service context for tests. Every seam starts as the program's own (the
// system clock, Qt's message boxes and dialogs, the INI machine store, the
// platform's keyboard layouts) but the message boxes, the keyboard layouts and
// the desktop's file opener, which start as the fakes below: no test starts a
// viewer. A test plugs in a fake of its own with
// Use(); the fake must outlive the context or be unplugged with Use() again.

#include "dialogs/font_chooser.h"
#include "dialogs/modal_dialogs.h"
#include "dialogs/print_dialogs.h"
#include "evaluation/clock.h"
#include "platform/file_dialogs.h"
#include "platform/keyboard_layout_service.h"
#include "platform/keyboard_layout_service_fake.h"
#include "platform/keyboard_layouts.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "support/fake_seams.h"

#include <memory>

namespace zapis::testing {

namespace slots {

// Each slot forwards to the seam plugged into it.
class ClockSlot final : public Clock {
  public:
    explicit ClockSlot(Clock& target) : target(&target) {}
    std::int64_t SteadyMs() const override { return target->SteadyMs(); }
    LocalDateTime Now() const override { return target->Now(); }
    // A pointer rather than a reference so Use() can retarget it; the target must stay alive while
    // calls go through the slot.
    Clock* target;
};

class MessagesSlot final : public Messages {
  public:
    explicit MessagesSlot(Messages& target) : target(&target) {}
    QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons) override {
        return target->Show(parent, icon, title, text, buttons);
    }
    Messages* target;
};

class FileDialogsSlot final : public FileDialogs {
  public:
    explicit FileDialogsSlot(FileDialogs& target) : target(&target) {}
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter, const QString& defaultSuffix) override {
        return target->OpenFileName(parent, caption, directory, filter, defaultSuffix);
    }
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                         QString* selectedFilter) override {
        return target->SaveFileName(parent, caption, path, filter, selectedFilter);
    }
    QString ExistingDirectory(QWidget* parent, const QString& caption, const QString& directory) override {
        return target->ExistingDirectory(parent, caption, directory);
    }
    FileDialogs* target;
};

class ModalDialogsSlot final : public ModalDialogs {
  public:
    explicit ModalDialogsSlot(ModalDialogs& target) : target(&target) {}
    int Exec(QDialog& dialog) override { return target->Exec(dialog); }
    ModalDialogs* target;
};

class FontChooserSlot final : public FontChooser {
  public:
    explicit FontChooserSlot(FontChooser& target) : target(&target) {}
    std::optional<ChosenFont> Choose(QWidget* parent, const LogFont& initial, int dpi) override {
        return target->Choose(parent, initial, dpi);
    }
    FontChooser* target;
};

class KeyboardLayoutServiceSlot final : public KeyboardLayoutService {
  public:
    explicit KeyboardLayoutServiceSlot(KeyboardLayoutService& target) : target(&target) {}
    std::string ActiveLayoutId() override { return target->ActiveLayoutId(); }
    bool ActivateLayout(std::string_view id) override { return target->ActivateLayout(id); }
    KeyboardLayoutService* target;
};

class ShellOpenerSlot final : public ShellOpener {
  public:
    explicit ShellOpenerSlot(ShellOpener& target) : target(&target) {}
    bool OpenFile(const QString& path) override { return target->OpenFile(path); }
    ShellOpener* target;
};

class PrintDialogsSlot final : public PrintDialogs {
  public:
    explicit PrintDialogsSlot(PrintDialogs& target) : target(&target) {}
    bool SetUpPage(QPrinter& printer, QWidget* parent) override { return target->SetUpPage(printer, parent); }
    bool ChoosePrinter(QPrinter& printer, bool selection, QWidget* parent) override {
        return target->ChoosePrinter(printer, selection, parent);
    }
    bool HasDefaultPrinter() override { return target->HasDefaultPrinter(); }
    PrintDialogs* target;
};

class SettingsStoreSlot final : public SettingsStore {
  public:
    explicit SettingsStoreSlot(SettingsStore& target) : target(&target) {}
    std::optional<QString> Value(const QString& key, const QString& name) const override {
        return target->Value(key, name);
    }
    // MayWrite is forwarded as well, so the start-up sees a fake store's read-only flag.
    bool MayWrite() const override { return target->MayWrite(); }
    bool SetValue(const QString& key, const QString& name, const QString& value) override {
        return target->SetValue(key, name, value);
    }
    SettingsStore* target;
};

} // namespace slots

// Copying is deleted because the slots point at this object's own members, so a copy's slots would
// still point into the original.
class TestServices {
  public:
    TestServices() = default;
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    Services& Context() { return services_; }
    // Lets a test pass the TestServices wherever a Services& is taken, as RunDirectoryStartup is
    // called in the directory tests.
    operator Services&() { return services_; }

    // Only repoints the slot; the previous target is neither owned nor destroyed.
    void Use(Clock& clock) { clock_.target = &clock; }
    void Use(Messages& messages) { messages_.target = &messages; }
    void Use(FileDialogs& dialogs) { fileDialogs_.target = &dialogs; }
    void Use(ModalDialogs& dialogs) { modalDialogs_.target = &dialogs; }
    void Use(FontChooser& chooser) { fontChooser_.target = &chooser; }
    void Use(KeyboardLayoutService& service) { layoutService_.target = &service; }
    void Use(SettingsStore& store) { settings_.target = &store; }
    void Use(ShellOpener& opener) { shellOpener_.target = &opener; }
    void Use(PrintDialogs& dialogs) { printDialogs_.target = &dialogs; }
    // Replaces one of the context's directories.
    void SetDirectory(QString Directories::*directory, const QString& path) {
        // The context offers only SetDirectories of a whole Directories value, so one field is
        // changed on a copy and the copy is set back.
        Directories changed = services_.directories();
        changed.*directory = path;
        services_.SetDirectories(changed);
    }
    const Directories& directories() const { return services_.directories(); }

    // The program's own seams again.
    void UseSystemClock() { clock_.target = &systemClock_; }
    void UseQtFileDialogs() { fileDialogs_.target = &qtFileDialogs_; }
    void UseQtModalDialogs() { modalDialogs_.target = &qtModalDialogs_; }
    void UseQtFontChooser() { fontChooser_.target = &qtFontChooser_; }

    // Public so tests can script answers and read back what was shown; the messages_ slot targets
    // this object from the start.
    FakeMessages messages;
    FakeKeyboardLayoutService layouts{"0000041B"};
    FakeShellOpener shell;

  private:
    SystemClock systemClock_;
    QtFileDialogs qtFileDialogs_;
    QtModalDialogs qtModalDialogs_;
    // Until a test plugs in its own store, settings go to the INI file at MachineSettingsPath().
    IniSettingsStore iniStore_{MachineSettingsPath()};
    QtPrintDialogs qtPrintDialogs_;

    slots::ClockSlot clock_{systemClock_};
    slots::MessagesSlot messages_{messages};
    slots::FileDialogsSlot fileDialogs_{qtFileDialogs_};
    slots::ModalDialogsSlot modalDialogs_{qtModalDialogs_};
    // Built on the modal-dialog slot, declared above it, so the font dialog runs through whatever
    // modal-dialog seam is plugged in, a FakeModalDialogs included.
    QtFontChooser qtFontChooser_{modalDialogs_};
    slots::FontChooserSlot fontChooser_{qtFontChooser_};
    slots::KeyboardLayoutServiceSlot layoutService_{layouts};
    slots::SettingsStoreSlot settings_{iniStore_};
    slots::ShellOpenerSlot shellOpener_{shell};
    slots::PrintDialogsSlot printDialogs_{qtPrintDialogs_};
    // Takes the layout slot, so a layout service swapped in later is seen.
    KeyboardLayouts keyboardLayouts_{layoutService_};
    // Declared last so every slot it takes already exists; it is also destroyed first.
    Services services_{{clock_, messages_, fileDialogs_, modalDialogs_, fontChooser_, keyboardLayouts_,
                        settings_, shellOpener_, printDialogs_}};
};

} // namespace zapis::testing
