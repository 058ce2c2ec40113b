#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/Cipher.h"

namespace vorlan::ranking {

class Form;
struct RankingQuery;

/// The codes of a reply's field `e`. The game shows the text that its language files give for the code.
namespace fault {
inline constexpr std::string_view UNKNOWN_PLAYER = "edbuni";  // a ranking query from an id nobody registered
inline constexpr std::string_view BAD_BODY = "ebody";         // too long, or not a form
inline constexpr std::string_view MISSING_FIELD = "efield";   // a field that must be there is not, or is no 0 or 1
inline constexpr std::string_view BAD_SCORE = "escore";       // does not decrypt, or is negative or beyond belief
inline constexpr std::string_view BAD_NAME = "ename";         // empty, over 15 bytes, not UTF-8, or control bytes
inline constexpr std::string_view BAD_COUNTRY = "ecountry";   // not a code of two capitals or digits
inline constexpr std::string_view BAD_ASSIST = "eassist";     // no assist of the store
inline constexpr std::string_view BAD_LIST = "elist";         // no list 1 to 4, or no query for positions
inline constexpr std::string_view UNKNOWN_PATH = "epath";     // neither of the two forms
inline constexpr std::string_view SERVER_FAULT = "eserver";   // the database failed; nothing was changed
}  // namespace fault

/// What a ranking service is given beside its file.
struct RankingOptions {
    std::string scorePass{DEFAULT_SCORE_PASS};
    /// Seconds since 1970; the system's clock when empty.
    std::function<std::int64_t()> now;
    /// The bits of a new player's id; the system's random source when empty.
    std::function<std::array<std::uint8_t, 16>()> randomBits;
    /// Where a damaged file was put aside, and failures of the database; standard error when empty.
    std::function<void(const std::string&)> warn;
};

/// The online ranking. It registers players and keeps each one's best score on four lists: today, this week (both
/// in UTC, the week from Monday), all time, and all time within the player's country. It answers the game's two
/// form posts, the profile and the ranking query, in JSON; input it cannot take gets an `e` code and changes
/// nothing.
///
/// The ranking server puts it on the network; a game with no server address calls it in its own process. It lives
/// as long as its database file is in use, and may be called from several threads at once.
class RankingService {
public:
    static constexpr std::string_view PROFILE_PATH = "/profile.php";
    static constexpr std::string_view RANKING_PATH = "/ranking.php";
    /// A body longer than this is refused unread.
    static constexpr std::size_t MAX_BODY = 2048;

    /// Opens the database at `file`, or makes it. A file that is damaged is moved aside, said so through `warn`,
    /// and the ranking starts anew. Throws when the file can be neither opened nor made.
    explicit RankingService(const std::filesystem::path& file, RankingOptions options = {});
    ~RankingService();
    RankingService(const RankingService&) = delete;
    RankingService& operator=(const RankingService&) = delete;

    /// The JSON text that answers a form post of `body` to `path`.
    std::string answer(std::string_view path, std::string_view body);

private:
    struct Connection;

    std::string sync(const Form& form);
    std::string query(const Form& form);
    std::string answerQuery(Connection& reader, const RankingQuery& query);

    RankingOptions options_;
    Cipher cipher_;
    std::filesystem::path file_;
    std::mutex writerLock_;
    std::unique_ptr<Connection> writer_;
    std::mutex readersLock_;
    std::vector<std::unique_ptr<Connection>> readers_;  // idle, each made when a query found none
};

}  // namespace vorlan::ranking
