#include "vorlan/persistence/RankingClient.h"

#include "lib/Countries.h"
#include "vorlan/persistence/Ciphers.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>

namespace vorlan {

namespace {

using nlohmann::json;

/// The profile's keys behind the fields of the profile post.
constexpr std::array<std::pair<const char*, const char*>, 8> TBL_PROFILE_FIELDS{{
    {"i", "userID"},
    {"n", "userName"},
    {"c", "country"},
    {"h", "nScore"},
    {"t", "nScoreAssist"},
    {"s", "nScoreNotSync"},
    {"a", "nScoreNotSyncAssist"},
    {"f", "isForceSync"},
}};

}  // namespace

RankingClient::RankingClient(std::function<Persistence&()> data, Http& http, const Ciphers& ciphers,
                             std::string baseUrl)
    : data_(std::move(data)), http_(http), ciphers_(ciphers), baseUrl_(std::move(baseUrl)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

bool RankingClient::isRealId(const json& id) const {
    // A server may number its players; 0 is what the ranking screen writes for an id the server has forgotten.
    if (id.is_number()) return id != 0;
    return id.is_string() && !id.get_ref<const std::string&>().empty() && id != ciphers_.STR_SCORE_NONE;
}

FormFields RankingClient::profileForm() const {
    const Persistence& data = data_();
    FormFields fields;
    for (const auto& [field, key] : TBL_PROFILE_FIELDS) {
        if (!data.profile.has(key)) continue;
        const json& value = data.getProfile(key);
        if (value.is_null()) continue;
        if (field == std::string_view("n") && value.is_string()) {
            // A name saved before the profile screen cut names, or written by hand, still goes as one it takes.
            fields.emplace_back(field, cutName(value.get_ref<const std::string&>()));
            continue;
        }
        if (field == std::string_view("c")) {
            // The ranking takes only codes of the table. A country never chosen, as in a profile written by an older
            // game or repaired, goes as no country rather than failing every post.
            const std::string code = value.is_string() ? value.get<std::string>() : std::string();
            fields.emplace_back(field, std::string(Countries::getCountry(code).code));
            continue;
        }
        fields.emplace_back(field, value);
    }
    return fields;
}

void RankingClient::post(std::string_view path, const FormFields& fields, Http::Listener listener) {
    http_.post({.url = baseUrl_ + std::string(path),
                .contentType = "application/x-www-form-urlencoded",
                .body = encodeForm(fields)},
               std::move(listener));
}

void RankingClient::sendScore(Done done) {
    if (done) waiting_.push_back(std::move(done));
    if (isSyncing_) return;
    if (data_().getProfile("isSyncProfile") == true) {
        auto callbacks = std::exchange(waiting_, {});
        for (auto& callback : callbacks) callback();
        return;
    }
    isSyncing_ = true;
    auto sent = profileForm();
    post(PROFILE_PATH, sent, [this, sent](const HttpResponse& response) {
        answerSync(sent, response);
        isSyncing_ = false;
        auto callbacks = std::exchange(waiting_, {});
        for (auto& callback : callbacks) callback();
    });
}

void RankingClient::answerSync(const FormFields& sent, const HttpResponse& response) {
    if (response.isError || response.status < 200 || response.status > 299) return;
    const json reply = json::parse(response.body, nullptr, false);
    if (!reply.is_object() || reply.contains("e")) return;
    Persistence& data = data_();
    json id = data.getProfile("userID");
    if (reply.contains("i")) {
        if (!isRealId(reply["i"])) return;
        id = reply["i"];
    } else if (!isRealId(id)) {
        return;
    }
    data.setProfile("userID", id);
    // What changed while the post was in flight, a reset among it, was not what the server took.
    auto sentNow = sent;
    std::erase_if(sentNow, [](const auto& field) { return field.first == "i"; });
    auto current = profileForm();
    std::erase_if(current, [](const auto& field) { return field.first == "i"; });
    if (current != sentNow) return;
    data.setProfile("nScoreNotSync", ciphers_.STR_SCORE_NONE);
    data.setProfile("nScoreNotSyncAssist", 0);
    data.setProfile("isSyncProfile", true);
    data.setProfile("isForceSync", 0);
}

void RankingClient::getRanking(Listener listener, RankingQuery query) {
    ++tries_;
    if (data_().getProfile("isSyncProfile") != true && tries_ < MAX_SYNC_TRIES) {
        sendScore([this, listener = std::move(listener), query]() mutable { getRanking(std::move(listener), query); });
        return;
    }
    tries_ = 0;
    FormFields fields{{"r", query.type}};
    if (query.positions) fields.emplace_back("m", 1);
    json sentId;
    if (data_().profile.has("userID")) {
        sentId = data_().getProfile("userID");
        if (!sentId.is_null()) fields.emplace_back("i", sentId);
    }
    post(RANKING_PATH, fields, [listener = std::move(listener), sentId](const HttpResponse& response) {
        listener({.response = response, .sentId = sentId});
    });
}

void RankingClient::forgetId(const json& sentId) {
    Persistence& data = data_();
    if (data.getProfile("userID") != sentId) return;
    data.setProfile("userID", 0);
    data.setProfile("isSyncProfile", false);
}

}  // namespace vorlan
