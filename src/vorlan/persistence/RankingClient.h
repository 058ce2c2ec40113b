#pragma once

#include "engine/devices/Http.h"
#include "vorlan/persistence/RankingForm.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

class Ciphers;
class Persistence;

/// The address that a game with no `ranking-url` posts to; the application answers it from its own ranking.
inline constexpr std::string_view BUILT_IN_RANKING_URL = "http://ranking.built-in.invalid";

/// A ranking query without the player's id, which the client adds.
struct RankingQuery {
    int type = 1;            ///< the list, 1 to 4
    bool positions = false;  ///< the player's ranks in all four lists in place of the full list
};

/// The answer to a ranking query, with the id it was sent for.
struct RankingAnswer {
    HttpResponse response;
    nlohmann::json sentId;
};

/// Talks to the online ranking: posts the player's profile while it is unsynchronised and sends ranking queries,
/// synchronising first. It reads and writes the saved data of the moment through `data`, since the Controller
/// makes a new `Persistence` at each load. One lives as long as the game; its try counter is shared by every caller.
class RankingClient {
public:
    using Done = std::function<void()>;
    using Listener = std::function<void(const RankingAnswer&)>;

    static constexpr std::string_view PROFILE_PATH = "/profile.php";
    static constexpr std::string_view RANKING_PATH = "/ranking.php";
    /// Profile posts that a query waits for before it goes out unsynchronised.
    static constexpr int MAX_SYNC_TRIES = 10;

    RankingClient(std::function<Persistence&()> data, Http& http, const Ciphers& ciphers, std::string baseUrl);

    /// Posts the profile unless it is synchronised; `done` runs once in every outcome. While one post is in flight
    /// another waits for its answer, so a new player is registered only once.
    void sendScore(Done done = {});
    /// Synchronises (up to nine failed posts in a row), then posts the query; `listener` gets the answer.
    void getRanking(Listener listener, RankingQuery query);
    /// After "edbuni": forgets the id the server does not know, unless it changed since it was sent, so that the
    /// next query registers the player again.
    void forgetId(const nlohmann::json& sentId);

    /// The profile's fields as they go to the server; absent values are left out.
    FormFields profileForm() const;
    /// An id the server gave, as opposed to the first-run text or the 0 of a forgotten one.
    bool isRealId(const nlohmann::json& id) const;

private:
    void post(std::string_view path, const FormFields& fields, Http::Listener listener);
    void answerSync(const FormFields& sent, const HttpResponse& response);

    std::function<Persistence&()> data_;
    Http& http_;
    const Ciphers& ciphers_;
    std::string baseUrl_;
    int tries_ = 0;
    bool isSyncing_ = false;
    std::vector<Done> waiting_;
};

}  // namespace vorlan
