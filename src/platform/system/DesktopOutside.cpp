/*
 * Hands http and https links to the desktop through SDL; sharing and rating both end in openUrl,
 * whose check turns every other scheme away.
 */
#include "platform/system/DesktopOutside.h"

#include <SDL.h>

namespace vorlan {

bool isWebLink(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool DesktopOutside::openUrl(const std::string& url) {
    return isWebLink(url) && SDL_OpenURL(url.c_str()) == 0;
}

void DesktopOutside::share(const std::filesystem::path&, const std::string& link) {
    if (!link.empty()) openUrl(link);
}

void DesktopOutside::rate(const std::string& storeUrl) {
    openUrl(storeUrl);
}

}  // namespace vorlan
