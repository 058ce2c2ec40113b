/*
 * Turns the server's answers into positions or a full list. Both readers first pass the answer
 * through `decode`, which sorts out transport, status, parsing and server faults, and only then
 * check the shape of the JSON. They return at the first mismatch, so a fault never comes with
 * half-read ranks or rows. Numbers go through `readNumber`, which accepts both JSON numbers and
 * numeric texts.
 */
#include "vorlan/persistence/RankingReply.h"

#include <charconv>
#include <cmath>

namespace vorlan {

namespace {

using nlohmann::json;

/// The decoded body of an answer, or the fault that kept it from being read.
struct Decoded {
    ReplyFault fault = ReplyFault::NONE;
    std::string code;
    json body;
};

Decoded decode(const HttpResponse& response) {
    // The transport error is tested before the status, so a failed request is reported as NETWORK
    // whatever its status holds.
    if (response.isError) return {.fault = ReplyFault::NETWORK};
    if (response.status < 200 || response.status > 299) return {.fault = ReplyFault::UNDECODED};
    // With exceptions turned off, a body that is not JSON comes back as a discarded value, tested
    // next, instead of throwing.
    json body = json::parse(response.body, nullptr, false);
    if (body.is_discarded()) return {.fault = ReplyFault::UNDECODED};
    if (body.is_object() && body.contains("e")) {
        const auto& code = body["e"];
        // An "e" that is empty or not a text gives no usable code, so it counts as undecoded and
        // not as a server error.
        if (!code.is_string() || code.get<std::string>().empty()) return {.fault = ReplyFault::UNDECODED};
        return {.fault = ReplyFault::SERVER, .code = code.get<std::string>()};
    }
    return {.body = std::move(body)};
}

// A missing key gives an empty text and a number its JSON form, so 12 becomes "12". Nothing is
// returned only for other types, null included, and `readList` then refuses the whole answer.
std::optional<std::string> readText(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return std::string();
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number()) return found->dump();
    return std::nullopt;
}

// A missing key and an unreadable value both give nothing; a caller that must tell them apart has
// to test for the key first.
std::optional<std::int64_t> readField(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    return readNumber(*found);
}

}  // namespace

std::optional<std::int64_t> readNumber(const json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || number != std::trunc(number) || std::abs(number) > 9.0e15) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that is not part of the number, so the end test
    // refuses "12a", while "-5" gives -5. A number too large for 64 bits sets the error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

RankingPositions readPositions(const HttpResponse& response) {
    auto decoded = decode(response);
    if (decoded.fault != ReplyFault::NONE) return {.fault = decoded.fault, .code = decoded.code};
    const auto& body = decoded.body;
    // The ranks come as an array whose first element is an array of four objects, each with its
    // rank under "r".
    if (!body.is_array() || body.empty() || !body[0].is_array() || body[0].size() != 4) {
        return {.fault = ReplyFault::UNDECODED};
    }
    RankingPositions positions;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& entry = body[0][k];
        const auto rank = entry.is_object() ? readField(entry, "r") : std::nullopt;
        if (!rank || *rank < 0) return {.fault = ReplyFault::UNDECODED};
        positions.ranks[k] = *rank;
    }
    return positions;
}

RankingList readList(const HttpResponse& response) {
    auto decoded = decode(response);
    if (decoded.fault != ReplyFault::NONE) return {.fault = decoded.fault, .code = decoded.code};
    const auto& body = decoded.body;
    const RankingList undecoded{.fault = ReplyFault::UNDECODED};
    if (!body.is_array() || body.empty() || !body[0].is_object()) return undecoded;
    const auto type = readField(body[0], "t");
    const auto total = readField(body[0], "a");
    const auto own = readField(body[0], "r");
    if (!type || *type < 1 || *type > 4 || !total || *total < 0 || !own || *own < 0) return undecoded;
    RankingList list{.type = static_cast<int>(*type), .total = *total, .ownRank = *own};
    // Element 0 is the head read above, so rows start at 1. A head alone gives a list without rows
    // and no fault.
    for (std::size_t k = 1; k < body.size(); ++k) {
        const auto& row = body[k];
        // "t" belongs to the head, so a row that has it is refused.
        if (!row.is_object() || row.contains("t")) return undecoded;
        const auto rank = readField(row, "r");
        const auto score = readField(row, "p");
        // A missing assist counts as 0, but one that is there and unreadable refuses the answer.
        const auto assist = row.contains("a") ? readField(row, "a") : std::optional<std::int64_t>(0);
        auto name = readText(row, "n");
        auto country = readText(row, "c");
        auto date = readText(row, "d");
        if (!rank || !score || !assist || !name || !country || !date) return undecoded;
        // An id is a text or a number; anything else, however deep, is no id and is not copied.
        const auto id = row.find("i");
        if (id != row.end() && !id->is_string() && !id->is_number()) return undecoded;
        list.rows.push_back({.id = id == row.end() ? json() : *id,
                             .rank = *rank,
                             .name = std::move(*name),
                             .score = *score,
                             .country = std::move(*country),
                             .date = std::move(*date),
                             .assist = static_cast<int>(*assist)});
    }
    return list;
}

}  // namespace vorlan
