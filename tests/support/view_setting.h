#pragma once
// Changes one of the student's settings, leaving the others.

#include "exercise/exercise_commands.h"

namespace zapis::testing {

template <class T, class V> void SetViewSetting(ExerciseCommands& commands, T ViewSettings::*field, V value) {
    ViewSettings settings = commands.Settings();
    settings.*field = static_cast<T>(value);
    commands.SetSettings(settings);
}

} // namespace zapis::testing
