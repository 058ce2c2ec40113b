#pragma once

#include "engine/devices/Outside.h"

namespace vorlan {

/// Opens links in the desktop's browser. A shared picture is already saved; its link, when there is one, opens
/// too, so every service can be shared to. There is no social service to tell of the install.
class DesktopOutside final : public Outside {
public:
    bool openUrl(const std::string& url) override;
    void share(const std::filesystem::path& picture, const std::string& link) override;
    void rate(const std::string& storeUrl) override;
    bool canShare(const std::string&) override { return true; }
    void announceInstall() override {}
};

/// Whether a link may leave the game: http and https only.
bool isWebLink(const std::string& url);

}  // namespace vorlan
