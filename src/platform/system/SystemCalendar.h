#pragma once

#include "engine/devices/Calendar.h"
#include "engine/devices/DeviceModel.h"
#include "engine/devices/Locale.h"

#include <filesystem>

namespace vorlan {

/// The machine's own calendar clock.
class SystemCalendar final : public Calendar {
public:
    std::int64_t now() const override;
};

/// The desktop's language and country, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first that is set.
Locale localeFromEnvironment();

/// The folder of the running program, from which its resources are found.
std::filesystem::path programFolder();

/// The desktop as a device: its processor's name, no display density, and the 60 frames a second it asks for
/// whatever the monitor's rate.
DeviceModel desktopModel();

}  // namespace vorlan
