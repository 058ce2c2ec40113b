/*
 * Turns a positions reply into four display texts, filling all four with one message when there
 * are no ranks to show.
 */
#include "vorlan/business/PositionTexts.h"

#include "lib/I18N.h"
#include "vorlan/business/Util.h"
#include "vorlan/persistence/RankingReply.h"

namespace vorlan {

PositionTexts positionTexts(const HttpResponse& response, const I18N& i18n) {
    PositionTexts result;
    if (response.isError || response.body.empty()) {
        result.texts.fill(i18n.getString("noConnection"));
        return result;
    }
    const RankingPositions positions = readPositions(response);
    if (positions.fault != ReplyFault::NONE) {
        result.texts.fill(i18n.getString("noServer"));
        return result;
    }
    // A rank of 12345 reads "12,345º". Both failure paths return earlier, leaving isRead false.
    for (std::size_t k = 0; k < 4; ++k) result.texts[k] = formatNumber(positions.ranks[k]) + "º";
    result.isRead = true;
    return result;
}

}  // namespace vorlan
