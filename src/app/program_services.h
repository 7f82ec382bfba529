#pragma once
// The program's real services, owned by the application object: the system
// clock, Qt's message boxes and dialogs, the platform's keyboard layouts, the
// INI machine store and the desktop's file opener.

#include "dialogs/font_chooser.h"
#include "dialogs/modal_dialogs.h"
#include "dialogs/print_dialogs.h"
#include "evaluation/clock.h"
#include "platform/file_dialogs.h"
#include "platform/keyboard_layout_service.h"
#include "platform/keyboard_layouts.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/shell_opener.h"

#include <memory>

namespace zapis {

class ProgramServices {
  public:
    // Made after the application object, so that the keyboard layouts find
    // Qt's X11 connection.
    ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    Services& Context() { return services_; }

  private:
    SystemClock clock_;
    DialogMessages messages_;
    QtFileDialogs fileDialogs_;
    QtModalDialogs modalDialogs_;
    QtFontChooser fontChooser_{modalDialogs_};
    std::unique_ptr<KeyboardLayoutService> layoutService_;
    KeyboardLayouts keyboardLayouts_;
    IniSettingsStore machineSettings_;
    DesktopShellOpener shellOpener_;
    QtPrintDialogs printDialogs_;
    Services services_;
};

} // namespace zapis
