/*
 * Answers questions about the host from Linux sources: the system clock, the locale variables, the
 * process's own executable link and uname.
 */
#include "platform/system/SystemCalendar.h"

#include <sys/utsname.h>

#include <chrono>
#include <cstdlib>

namespace vorlan {

std::int64_t SystemCalendar::now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Locale localeFromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset: with LC_ALL="" and LANG="de_DE.UTF-8", LANG is
        // parsed.
        if (const char* value = std::getenv(variable); value && *value) return Locale::parse(value);
    }
    return Locale::parse("C");
}

std::filesystem::path programFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the working directory stands in.
    return error ? std::filesystem::current_path() : self.parent_path();
}

DeviceModel desktopModel() {
    utsname machine{};
    return {.architecture = uname(&machine) == 0 ? machine.machine : "", .density = 0, .fixedFramesPerSecond = 60};
}

}  // namespace vorlan
