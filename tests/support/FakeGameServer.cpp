/*
 * Plays the game's backend on a test HTTP server, so that client requests get real answers. The
 * constructor routes each known request name to State::Serve, which records the request, applies a
 * fault, checks the signature and then uses the test's own reply or the built-in one from Answer.
 * Accounts, play data, events and claims stay in State, so a later request sees what an earlier
 * one stored. Handlers and the test's setters and getters share that state under one mutex.
 */
#include "support/FakeGameServer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>

#include "core/GameConfig.h"
#include "engine/Crypto.h"
#include "engine/Prefs.h"
#include "net/Header.h"
#include "net/URLConfig.h"

namespace testsupport {
namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 is replaced, because the default handler would throw while a reply is being
// written.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A text member; "" when missing, null or not a text.
std::string Str(const Json& body, const char* key) {
    if (!body.is_object()) return {};
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json Num(const Json& body, const char* key) {
    if (!body.is_object()) return 0;
    auto it = body.find(key);
    return it != body.end() && it->is_number() ? *it : Json(0);
}

// The constructor adds a route for each name here, so a new request needs an entry before Serve
// can see it.
const std::vector<std::string>& RequestNames() {
    static const std::vector<std::string> names = {
        URLConfig::BundleStart,
        URLConfig::Login,
        URLConfig::HeartBeat,
        URLConfig::SyncPlayData,
        URLConfig::AppVersion,
        URLConfig::ConstUpdate,
        URLConfig::PushLog,
        URLConfig::PushBatchLog,
        URLConfig::BindUser,
        URLConfig::GetFriendsLevelRank,
        URLConfig::GetActivityInfo,
        URLConfig::GetPersonalRaceStarRankInfo,
        URLConfig::ReceiveActivityReward,
        URLConfig::Signin,
        URLConfig::ActivitySyncScore,
        URLConfig::ActivityRank,
        URLConfig::DebugSwitch,
        URLConfig::MailList,
        URLConfig::DeleteMails,
    };
    return names;
}

}  // namespace

// The HTTP handlers hold a plain pointer to this object, so it has to outlive the server.
struct FakeGameServer::State {
    struct FaultEntry {
        Fault fault = Fault::None;
        // Counted down while positive; a negative value keeps the fault until it is cleared.
        int times = -1;
    };

    Settings settings;
    mutable std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    double stallSeconds = 30;
    std::map<std::string, FaultEntry> faults;
    std::map<std::string, Reply> replies;
    std::optional<int64_t> serverTimeMs;
    Json constants;                               // null until set
    Json versionReply;                            // null until set
    std::map<std::string, std::string> playData;  // by gameUid
    std::map<std::string, std::string> accounts;  // "type:id" or "device:id" to gameUid
    std::map<std::string, std::string> tokens;    // "type:id" to the token that proves it
    // Moves on only when a login creates a player, so the first one is "U1".
    int nextUid = 1;
    std::vector<Json> events;
    std::vector<Request> requests;
    Json activities = Json::array();
    Json ranking;                        // null until set
    std::map<std::string, int> granted;  // claims by activityUuid

    // The lock is held.
    bool SignatureOk(const TestRequest& http) const {
        if (!http.HasHeader("time") || !http.HasHeader("sign")) return false;
        std::string appid = http.Header("appid"), pver = http.Header("pver"), time = http.Header("time");
        if (appid != settings.appid || pver != settings.pver) return false;
        // Digits only: an empty time or one such as "12a" is refused before anything is hashed.
        if (time.empty() || time.find_first_not_of("0123456789") != std::string::npos) return false;
        // The hash covers appid, time and key joined without separators. pver is compared above
        // but is not part of it.
        return http.Header("sign") == engine::Crypto::Md5Hex(appid + time + settings.clientKey);
    }

    TestResponse Serve(const std::string& name, const TestRequest& http) {
        Request r;
        r.name = name;
        r.http = http;
        // Parsing without exceptions gives a discarded value for bad JSON. It becomes null below,
        // which Str and Num read as having no members.
        r.body = Json::parse(http.body, nullptr, false);
        if (r.body.is_discarded()) r.body = nullptr;
        r.hasHeader = http.HasHeader("appid") || http.HasHeader("time") || http.HasHeader("pver") ||
                      http.HasHeader("sign");

        Fault fault = Fault::None;
        Reply custom;
        {
            std::unique_lock lock(mutex);
            r.signatureOk = SignatureOk(http);
            // Recorded ahead of faults and the signature check, so tests also see requests that
            // end in an error.
            requests.push_back(r);
            if (auto it = faults.find(name); it != faults.end()) {
                fault = it->second.fault;
                // The fault is read before the countdown: with times 2 it hits two requests, and
                // the second removes the entry.
                if (it->second.times > 0 && --it->second.times == 0) faults.erase(it);
            }
            // Copied here so that it can run after the lock is released.
            if (auto it = replies.find(name); it != replies.end()) custom = it->second;
            if (fault == Fault::Stall) {
                auto hold = std::chrono::duration<double>(stallSeconds);
                // Waiting releases the mutex, so other requests and the destructor can go on. If
                // the full time passes without a stop, the request continues and gets its normal
                // answer.
                if (stopSignal.wait_for(lock, hold, [&] { return stopping; }))
                    return {503, "stopping", "text/plain", {}};
            }
        }
        // Faults that answer do so before the signature check, so even a badly signed request gets
        // the fault's reply.
        switch (fault) {
            case Fault::Http500:
                return {500, "internal server error", "text/plain", {}};
            case Fault::NotJson:
                return {200, "<html>gateway busy</html>", "text/html", {}};
            case Fault::SessionExpired:
                return {200, R"({"code":-12})", "application/json", {}};
            case Fault::Stall:
            case Fault::None:
                break;
        }
        // A login sent on its own comes without headers.
        bool needsHeader = name != URLConfig::Login;
        // A login may come with none of the four headers, but once it has one of them it must be
        // signed correctly like the rest.
        if ((needsHeader || r.hasHeader) && !r.signatureOk)
            return {200, R"({"code":-5})", "application/json", {}};

        Json reply;
        if (custom) {
            // Runs without the lock, so a custom reply may call the server's setters and getters;
            // the mutex is not recursive and would otherwise block.
            reply = custom(r);
        } else {
            std::lock_guard lock(mutex);
            reply = Answer(name, r.body);
        }
        return {200, Dump(reply), "application/json", {}};
    }

    // Built-in answers; the lock is held.
    Json Answer(const std::string& name, const Json& body) {
        if (name == URLConfig::Login) return Login(body);
        if (name == URLConfig::SyncPlayData) return PushUserData(body);
        if (name == URLConfig::BindUser) return BindUser(body);
        if (name == URLConfig::HeartBeat) return {{"code", 0}, {"serverTime", ServerTimeMs()}};
        if (name == URLConfig::ConstUpdate) return ConstUpdate();
        if (name == URLConfig::AppVersion) return AppUpdate(body);
        if (name == URLConfig::BundleStart) return BundleStart(body);
        if (name == URLConfig::PushBatchLog) return BatchLog(body);
        if (name == URLConfig::PushLog) {
            events.push_back(
                {{"event_name", Str(body, "event_name")}, {"event_data", Str(body, "event_data")}});
            return {{"code", 0}};
        }
        if (name == URLConfig::GetFriendsLevelRank) {
            Json score = Num(body, "score");
            Json row = {{"isSelf", 1}, {"UserName", "Me"}, {"UserLevelRank", 1}, {"UserLevelScore", score}};
            return {
                {"code", 0}, {"rankInfo", Json::array({row})}, {"selfInfo", {{"rank", 1}, {"score", score}}}};
        }
        if (name == URLConfig::Signin) return {{"code", 0}, {"days", 1}, {"status", 1}};
        if (name == URLConfig::GetActivityInfo) {
            Json reply = {{"code", 0}};
            // Items become members of the reply named by their activityUuid, not an array; a later
            // item with the same id replaces the earlier one.
            for (auto& item : activities) reply[Str(item, "activityUuid")] = item;
            return reply;
        }
        if (name == URLConfig::GetPersonalRaceStarRankInfo) {
            // Works on a copy, so setting code does not change the stored ranking.
            Json reply = ranking.is_object() ? ranking
                                             : Json{{"rankInfo", Json::array()}, {"rewardInfo", Json::array()}, {"rank", 0}};
            reply["code"] = 0;
            return reply;
        }
        if (name == URLConfig::ReceiveActivityReward) {
            int& count = granted[Str(body, "activityUuid")];
            // The first claim of an activity succeeds and later ones do not, yet all are counted:
            // three claims answer 1, 0, 0 and leave a count of 3.
            return {{"code", 0}, {"success", count++ == 0 ? 1 : 0}};
        }
        return {{"code", 0}};
    }

    int64_t ServerTimeMs() const {
        if (serverTimeMs) return *serverTimeMs;
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    // False when the account has a token and the body does not carry it.
    bool TokenOk(const std::string& key, const Json& body) const {
        // An account without a registered token passes whatever the body holds.
        auto it = tokens.find(key);
        return it == tokens.end() || Str(body, "thirdtoken") == it->second;
    }

    // Finds or creates the player. A full type and id pair wins over the device id; with neither,
    // the key stays empty and each login creates a new player that no later login can find.
    Json Login(const Json& body) {
        std::string type = Str(body, "type"), id = Str(body, "id"), device = Str(body, "deviceId");
        std::string key;
        if (!type.empty() && !id.empty()) {
            key = type + ":" + id;
            // Refused before the lookup, so a wrong token creates no account and uses up no uid.
            if (!TokenOk(key, body)) return {{"code", -5}};
        } else if (!device.empty()) {
            key = "device:" + device;
        }
        std::string uid;
        if (auto it = accounts.find(key); !key.empty() && it != accounts.end()) {
            uid = it->second;
        } else {
            uid = "U" + std::to_string(nextUid++);
            if (!key.empty()) accounts[key] = uid;
        }
        auto stored = playData.find(uid);
        // playdata is an empty text for a player with nothing stored.
        return {{"code", 0},
                {"userInfo", {{"gameUid", uid}}},
                {"playdata", stored == playData.end() ? std::string() : stored->second}};
    }

    Json PushUserData(const Json& body) {
        std::string playdata = Str(body, "playdata"), uid = Str(body, "gameUid");
        // An empty prefix turns this check off. Otherwise sign must be the MD5 of the prefix
        // followed by the exact playdata text, so re-formatting the JSON would break it.
        if (!settings.playDataSignPrefix.empty() &&
            Str(body, "sign") != engine::Crypto::Md5Hex(settings.playDataSignPrefix + playdata))
            return {{"code", -5}};
        // The document must belong to the player it is pushed for.
        Json doc = Json::parse(playdata, nullptr, false);
        // Only a document that names another owner is refused. Text that does not parse, or has no
        // owner, is stored as it is.
        if (doc.is_object() && doc.contains("StorageAccountInfo")) {
            std::string owner = Str(doc["StorageAccountInfo"], "_Uid");
            if (!owner.empty() && owner != uid) return {{"code", -5}};
        }
        if (uid.empty()) return {{"code", -1}};
        playData[uid] = playdata;
        return {{"code", 0}};
    }

    Json BindUser(const Json& body) {
        std::string key = Str(body, "type") + ":" + Str(body, "id"), uid = Str(body, "gameUid");
        if (!TokenOk(key, body)) return {{"code", -5}};
        // An account that is already bound is left unchanged; the code tells whether it belongs to
        // the same player (-10008) or to another (-10010).
        if (auto it = accounts.find(key); it != accounts.end())
            return {{"code", it->second == uid ? -10008 : -10010}};
        accounts[key] = uid;
        return {{"code", 0}};
    }

    Json ConstUpdate() const {
        // data carries the constants as JSON text inside a string, so the client has to parse it a
        // second time.
        return {{"code", 0}, {"data", constants.is_null() ? std::string() : Dump(constants)}};
    }

    Json AppUpdate(const Json& body) const {
        if (!versionReply.is_null()) {
            Json reply = versionReply;
            // A code set by the test is kept, which lets it answer with an error.
            if (reply.is_object() && !reply.contains("code")) reply["code"] = 0;
            return reply;
        }
        Json notice = {{"noticeTitle", ""}, {"noticeContent", ""}};
        // By default the client's own versions are sent back with update types of 0.
        return {{"code", 0},
                {"assetUrl", ""},
                {"appUrl", ""},
                {"appUpdateType", 0},
                {"assetUpdateType", 0},
                {"appVersion", Str(body, "appVersion")},
                {"assetVersion", Str(body, "assetVersion")},
                {"appNotice", notice},
                {"assetNotice", notice}};
    }

    // Answers several requests in one. A part is included only when the body holds an object under
    // its key, and an error stays inside its part: a refused login gives -5 there while the outer
    // code is 0.
    Json BundleStart(const Json& body) {
        Json reply = {{"code", 0}};
        auto nested = [&](const char* key) -> const Json* {
            if (!body.is_object()) return nullptr;
            auto it = body.find(key);
            return it != body.end() && it->is_object() ? &*it : nullptr;
        };
        if (nested("constUpdate")) reply["constUpdate"] = ConstUpdate();
        if (auto* b = nested("appUpdate")) reply["appUpdate"] = AppUpdate(*b);
        if (auto* b = nested("login")) reply["login"] = Login(*b);
        return reply;
    }

    Json BatchLog(const Json& body) {
        // logStr is itself JSON text. Entries are stored as they came, while anything but an array
        // is dropped and still answered with 0.
        Json items = Json::parse(Str(body, "logStr"), nullptr, false);
        if (items.is_array())
            for (auto& item : items) events.push_back(item);
        return {{"code", 0}};
    }
};

FakeGameServer::FakeGameServer(Settings settings) : state_(std::make_unique<State>()) {
    state_->settings = std::move(settings);
    http_ = std::make_unique<TestHttpServer>();
    for (auto& name : RequestNames()) {
        State* state = state_.get();
        http_->Handle("POST", kPathPrefix + name,
                      [state, name](const TestRequest& r) { return state->Serve(name, r); });
    }
}

FakeGameServer::~FakeGameServer() {
    {
        std::lock_guard lock(state_->mutex);
        // Set under the mutex, so that a stalled handler cannot miss the change between checking
        // the flag and going to sleep.
        state_->stopping = true;
    }
    state_->stopSignal.notify_all();
    // The server goes before state_, which its handlers use; the wake-up above spares it from
    // waiting out a stall.
    http_.reset();
}

FakeGameServer::Settings FakeGameServer::GameSettings() {
    auto* config = GameConfig::Inst();
    return Settings{config->Appid, config->Pver, Header::ClientKey(), {}};
}

// Signatures are checked against the new values from the next request on.
void FakeGameServer::SetSettings(Settings settings) {
    std::lock_guard lock(state_->mutex);
    state_->settings = std::move(settings);
}

std::string FakeGameServer::Gateway() const {
    return http_->Url(kPathPrefix);
}

// Points the shared game configuration at this server. The type goes through setServerType only
// when the preferences already hold that key; otherwise the field is set directly.
void FakeGameServer::UseAsGateway() const {
    auto* config = GameConfig::Inst();
    config->Tervane_Gateway = Gateway();
    if (engine::Prefs::HasKey(GameConfig::ServerTypeKey))
        config->setServerType(static_cast<int>(GameConfig::ServerType::Tervane));
    else
        config->_serverType = static_cast<int>(GameConfig::ServerType::Tervane);
}

void FakeGameServer::SetFault(const std::string& name, Fault fault, int times) {
    std::lock_guard lock(state_->mutex);
    // Zero times means no fault, so it removes the entry like None does, instead of storing a
    // count that would never run down.
    if (fault == Fault::None || times == 0)
        state_->faults.erase(name);
    else
        state_->faults[name] = State::FaultEntry{fault, times};
}

void FakeGameServer::ClearFault(const std::string& name) {
    SetFault(name, Fault::None);
}

void FakeGameServer::SetStallSeconds(double seconds) {
    std::lock_guard lock(state_->mutex);
    state_->stallSeconds = seconds;
}

void FakeGameServer::SetReply(const std::string& name, Reply reply) {
    std::lock_guard lock(state_->mutex);
    // An empty reply brings back the built-in answer.
    if (reply)
        state_->replies[name] = std::move(reply);
    else
        state_->replies.erase(name);
}

// A set time stands still until changed; nullopt returns to the system clock.
void FakeGameServer::SetServerTimeMs(std::optional<int64_t> ms) {
    std::lock_guard lock(state_->mutex);
    state_->serverTimeMs = ms;
}

void FakeGameServer::SetConstants(nlohmann::ordered_json constants) {
    std::lock_guard lock(state_->mutex);
    state_->constants = std::move(constants);
}

void FakeGameServer::SetVersionReply(nlohmann::ordered_json reply) {
    std::lock_guard lock(state_->mutex);
    state_->versionReply = std::move(reply);
}

// Stores without the checks of a push and creates no account. Data put under "U1" before any login
// goes to the first player created.
void FakeGameServer::SetPlayData(const std::string& gameUid, std::string playdata) {
    std::lock_guard lock(state_->mutex);
    state_->playData[gameUid] = std::move(playdata);
}

void FakeGameServer::SetAccountToken(const std::string& type, const std::string& id, std::string token) {
    std::lock_guard lock(state_->mutex);
    // An empty token lifts the demand, so the account is open to logins and binds without one.
    if (token.empty())
        state_->tokens.erase(type + ":" + id);
    else
        state_->tokens[type + ":" + id] = std::move(token);
}

// nullopt means nothing was ever stored, which differs from a stored empty text.
std::optional<std::string> FakeGameServer::PlayData(const std::string& gameUid) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->playData.find(gameUid);
    if (it == state_->playData.end()) return std::nullopt;
    return it->second;
}

// Accounts made by a device login are found too, with "device" as the type.
std::optional<std::string> FakeGameServer::BoundPlayer(const std::string& type, const std::string& id) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->accounts.find(type + ":" + id);
    if (it == state_->accounts.end()) return std::nullopt;
    return it->second;
}

std::vector<nlohmann::ordered_json> FakeGameServer::LoggedEvents() const {
    std::lock_guard lock(state_->mutex);
    return state_->events;
}

void FakeGameServer::SetActivities(nlohmann::ordered_json activities) {
    std::lock_guard lock(state_->mutex);
    state_->activities = std::move(activities);
}

void FakeGameServer::SetRanking(nlohmann::ordered_json ranking) {
    std::lock_guard lock(state_->mutex);
    state_->ranking = std::move(ranking);
}

// Counts the refused repeats as well as the granted claim, but not requests answered by a fault or
// a custom reply.
int FakeGameServer::Claims(const std::string& activityUuid) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->granted.find(activityUuid);
    return it == state_->granted.end() ? 0 : it->second;
}

// Returns a copy, so the caller can go through it while new requests are being added.
std::vector<FakeGameServer::Request> FakeGameServer::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::vector<FakeGameServer::Request> FakeGameServer::Requests(const std::string& name) const {
    std::lock_guard lock(state_->mutex);
    std::vector<Request> out;
    for (auto& r : state_->requests)
        if (r.name == name) out.push_back(r);
    return out;
}

size_t FakeGameServer::Count(const std::string& name) const {
    std::lock_guard lock(state_->mutex);
    size_t n = 0;
    for (auto& r : state_->requests)
        if (r.name == name) ++n;
    return n;
}

// Forgets the recorded requests only; events, accounts, claims and faults stay as they are.
void FakeGameServer::ClearRequests() {
    std::lock_guard lock(state_->mutex);
    state_->requests.clear();
}

}  // namespace testsupport
