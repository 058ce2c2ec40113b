#include "platform/sanitizer/LibraryLeaks.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <cstddef>
#endif

namespace vorlan {

#ifdef __SANITIZE_ADDRESS__

// Libraries that hold memory on purpose until the program ends: caches of the GL driver and its compiler, and
// fontconfig's sets, which outlive the font map that used them; the desktop bus that the window opens.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\n"
           "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n";
}

void keepLibrariesForLeakReports() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // Loading again what is loaded only marks it; the handle is kept on purpose.
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

#else

void keepLibrariesForLeakReports() {}

#endif

}  // namespace vorlan
