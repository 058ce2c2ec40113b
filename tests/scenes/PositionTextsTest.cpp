/*
 * Gives positionTexts() a table of server answers and checks the four texts it returns and whether
 * it counts the answer as read. The expected messages come from the same I18N as the result, so
 * their wording may change freely.
 */
#include "vorlan/business/PositionTexts.h"

#include "engine/devices/Resources.h"
#include "lib/I18N.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(PositionTexts, ShowRanksOrWhyThereAreNone) {
    const Resources resources({test::shareDir()});
    const I18N i18n(resources, "en", Locale::parse("en_US"));
    const std::string offline = i18n.getString("noServer");
    const std::string unreachable = i18n.getString("noConnection");
    struct Case {
        HttpResponse response;
        std::array<std::string, 4> texts;
        bool isRead;
    };
    // A rank may come as a number or as a string, and 0 is still shown as a rank. A failed request
    // or an empty body reads as no connection; an answer with other content, a 500 or fewer than
    // four ranks reads as no server, in all four places.
    for (const auto& [response, texts, isRead] : {
             Case{{.status = 200, .body = R"([[{"r":1},{"r":"12"},{"r":0},{"r":1234567}]])"},
                  {"1º", "12º", "0º", "1,234,567º"},
                  true},
             Case{{.isError = true}, {unreachable, unreachable, unreachable, unreachable}, false},
             Case{{.status = 200, .body = ""}, {unreachable, unreachable, unreachable, unreachable}, false},
             Case{{.status = 200, .body = R"({"e":"edbuni"})"}, {offline, offline, offline, offline}, false},
             Case{{.status = 500, .body = "<html>down</html>"}, {offline, offline, offline, offline}, false},
             Case{{.status = 200, .body = R"([[{"r":1}]])"}, {offline, offline, offline, offline}, false},
         }) {
        const PositionTexts shown = positionTexts(response, i18n);
        EXPECT_EQ(shown.texts, texts) << response.body;
        EXPECT_EQ(shown.isRead, isRead) << response.body;
    }
}

}  // namespace
}  // namespace vorlan
