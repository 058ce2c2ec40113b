/*
 * Runs the ranking service inside the test process, on a database in the test's folder, and talks
 * to it as a client would: fields are form-encoded, passed to answer(), and the reply is parsed as
 * JSON. join() registers a player and remembers the name and country under the returned id; play()
 * needs them for later posts, so it works only with ids from join().
 */
#include "ranking/Ranking.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fmt/format.h>

namespace vorlan::test {

using nlohmann::json;

// The lambda reads clock at each call, so a test can move time between posts. It holds this, so
// the object must stay where it was built.
Ranking::Ranking()
    : service(std::make_unique<ranking::RankingService>(dir / "ranking.db",
                                                        ranking::RankingOptions{.now = [this] { return clock; }})) {}

std::string formBody(const Ranking::Fields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        body += key + "=";
        std::string text;
        // Line breaks become CRLF before the encoding, so a newline is sent as %0D%0A.
        for (const char c : value) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
        for (const char c : text) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            // Works byte by byte: ë in UTF-8 becomes %C3%AB. The cast keeps bytes above 127 from
            // being formatted as negative numbers.
            body += plain ? std::string(1, c) : c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
        body += "&";
    }
    return body;
}

json Ranking::post(std::string_view path, const Fields& fields) {
    return json::parse(service->answer(path, formBody(fields)));
}

std::string Ranking::join(const std::string& name, const std::string& country, std::int64_t score, int assist) {
    const json reply = profile({{"n", name},
                                {"c", country},
                                {"h", cipher.encryptNumber(score)},
                                {"t", std::to_string(assist)},
                                {"s", cipher.encryptNumber(score)},
                                {"a", std::to_string(assist)},
                                {"f", "1"},
                                {"i", "8dznMPDeoeJq6sIH9DqMUw=="}});
    // Throws if the reply has no "i", so a refused registration stops the test here.
    const auto id = reply.at("i").get<std::string>();
    profiles_[id] = {name, country};
    return id;
}

void Ranking::play(const std::string& id, std::int64_t score, int assist) {
    const auto& [name, country] = profiles_.at(id);
    profile({{"i", id},
             {"n", name},
             {"c", country},
             {"s", cipher.encryptNumber(score)},
             {"a", std::to_string(assist)},
             {"f", "0"}});
}

std::array<std::int64_t, 4> Ranking::positions(const std::string& id) {
    const json reply = query({{"i", id}, {"r", "1"}, {"m", "1"}});
    std::array<std::int64_t, 4> ranks{};
    // The ranks lie in an array within an array, as in [[{"r":1}, ...]]; a missing one, or one
    // sent as a string, throws.
    for (std::size_t k = 0; k < ranks.size(); ++k) ranks[k] = reply.at(0).at(k).at("r");
    return ranks;
}

json Ranking::list(const std::string& id, int list) {
    return query({{"i", id}, {"r", std::to_string(list)}});
}

std::string Ranking::contents() {
    SQLite::Database db((dir / "ranking.db").string(), SQLite::OPEN_READONLY);
    std::string all;
    for (const char* table : {"player", "entry", "tally", "arrival"}) {
        // Sorted by the first column, so that dumps taken at different times can be compared as
        // text.
        SQLite::Statement rows(db, fmt::format("SELECT * FROM {} ORDER BY 1", table));
        while (rows.executeStep()) {
            for (int k = 0; k < rows.getColumnCount(); ++k) all += rows.getColumn(k).getString() + "|";
            all += "\n";
        }
    }
    return all;
}

}  // namespace vorlan::test
