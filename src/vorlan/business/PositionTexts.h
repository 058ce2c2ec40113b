#pragma once

#include "engine/devices/Http.h"

#include <array>
#include <string>

namespace vorlan {

class I18N;

/// The four position texts that the menu and the results show for an answer to a positions query: each rank with
/// "," between thousands and "º" ("0º" where the player is not ranked), the text of `noServer` for an answer that
/// does not decode or is a refusal, and of `noConnection` when no answer came or it was empty.
struct PositionTexts {
    std::array<std::string, 4> texts;
    bool isRead = false;  ///< the texts are ranks
};

PositionTexts positionTexts(const HttpResponse& response, const I18N& i18n);

}  // namespace vorlan
