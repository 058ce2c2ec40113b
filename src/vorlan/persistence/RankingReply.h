#pragma once

#include "engine/devices/Http.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

/// What became of a ranking query, before the list in it is read.
enum class ReplyFault {
    NONE,
    NETWORK,    ///< no answer came
    UNDECODED,  ///< an answer that is not a 2xx, not JSON, or JSON of the wrong shape
    SERVER,     ///< the server said no; the code is in `code`
};

/// The player's ranks in the four lists, 0 where he is not ranked; read from a query with m = 1.
struct RankingPositions {
    ReplyFault fault = ReplyFault::NONE;
    std::string code;
    std::array<std::int64_t, 4> ranks{};
};

/// One row of a full list.
struct RankingRow {
    nlohmann::json id;  ///< a text or a number as the server sent it, compared with the stored id as it is
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    std::string country;
    std::string date;
    int assist = 0;
};

/// A full list, read from a query without m.
struct RankingList {
    ReplyFault fault = ReplyFault::NONE;
    std::string code;
    int type = 0;
    std::int64_t total = 0;  ///< ranked players; 0 is an empty list
    std::int64_t ownRank = 0;
    std::vector<RankingRow> rows;
};

/// The positions of an answer. A server error or a wrong shape anywhere makes the whole answer a fault.
RankingPositions readPositions(const HttpResponse& response);
/// The full list of an answer, with the same rule.
RankingList readList(const HttpResponse& response);

/// A number that may come as a JSON number or as a numeric text.
std::optional<std::int64_t> readNumber(const nlohmann::json& value);

}  // namespace vorlan
