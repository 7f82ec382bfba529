/*
 * Builds the real services with members in declaration order: layoutService_ exists before
 * keyboardLayouts_ uses it, and services_, built last, bundles the others.
 */
#include "app/program_services.h"

namespace zapis {

ProgramServices::ProgramServices()
    : layoutService_(MakeKeyboardLayoutService()), keyboardLayouts_(*layoutService_),
      machineSettings_(MachineSettingsPath()),
      services_({clock_, messages_, fileDialogs_, modalDialogs_, fontChooser_, keyboardLayouts_,
                 machineSettings_, shellOpener_, printDialogs_}) {}

} // namespace zapis
