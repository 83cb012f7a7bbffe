#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/TestHttpServer.h"

namespace testsupport {

// The game server on 127.0.0.1, speaking the gateway protocol: POST <gateway><Name> with a JSON body,
// a JSON reply with an integer "code" (0 success, -5 refused signature, -12 expired session).
//
// Header check: a request must carry "appid", "pver" and "time" and a "sign" equal to the MD5 of
// appid + time + key (an empty Appid or Pver is accepted when the settings hold it empty). A request
// that fails the check is answered {"code":-5}. "FindOrReg" may come without any header (a login sent
// on its own); when it has headers they are checked like any other.
//
// What it answers, by name (each reply carries "code":0 unless said otherwise):
// - "FindOrReg": {"userInfo":{"gameUid":U},"playdata":P}. The account is "type:id" when the body names
//   one (first use creates it, later logins find it), else the guest of "deviceId" (a new one for an
//   empty id). U is "U1", "U2", ...; P is the play data stored for U, "" when none. When the account
//   has a token (SetAccountToken), the login must carry it in "thirdtoken", else it gets {"code":-5}.
// - "PushUserData": stores "playdata" for "gameUid". Refused (-5) when the sign prefix is set and
//   "sign" is not the MD5 of prefix + playdata, or when the document's "StorageAccountInfo"."_Uid"
//   names another player.
// - "BindUser": binds "type:id" to "gameUid": 0 newly bound, -10008 already bound to this player,
//   -10010 bound to another one; -5 when the account has a token and "thirdtoken" is not it.
// - "Sync": {"serverTime": milliseconds since 1970} (SetServerTimeMs, else the real clock).
// - "ConstUpdate": {"data": the constants as JSON text}; "" until SetConstants (the game then keeps
//   its shipped constants).
// - "AppUpdate": the version reply (SetVersionReply), by default no update, echoing the versions sent.
// - "BundleStart": {"constUpdate":…,"appUpdate":…,"login":…}, each the reply to the nested body of
//   that name (a member the body lacks is left out of the reply).
// - "CCBatchLog": the items of "logStr" (a JSON array text) are kept (LoggedEvents); "CCLog" keeps its
//   one event the same way, as {"event_name","event_data"}.
// - "GetFriendsLevelRank": one row for the player with the "level" and "score" sent.
// - "GetActivityInfo": {"code":0} and each activity of SetActivities under its "activityUuid".
// - "GetPersonalRaceStarRankInfo": the ranking of SetRanking with "code":0 added; by default empty
//   lists and rank 0.
// - "ReceiveActivityReward": {"success":1} the first time an "activityUuid" is claimed, then
//   {"success":0}.
// - "QSignIn": {"days":1,"status":1}; every other request name of the game: {"code":0}.
// SetReply replaces the built-in answer of a name. Unknown paths get 404.
//
// Faults by name (SetFault): HTTP 500, a stall (the answer held back; the server's shutdown ends it),
// {"code":-12}, or a reply that is not JSON. Every request is recorded, faulty or not. Handlers run on
// the server's threads; every method is thread-safe.
class FakeGameServer final {
public:
    struct Settings {
        std::string appid;
        std::string pver;
        std::string clientKey;
        std::string playDataSignPrefix;  // empty: the play-data sign is not checked
    };

    enum class Fault { None, Http500, Stall, SessionExpired, NotJson };

    // One request as the server got it.
    struct Request {
        std::string name;             // the path after the gateway
        TestRequest http;             // method, headers (lower-case names), raw body
        nlohmann::ordered_json body;  // null when the body is not JSON
        bool hasHeader = false;       // any of "appid", "time", "pver", "sign" present
        bool signatureOk = false;     // all present and the sign matches
    };

    using Reply = std::function<nlohmann::ordered_json(const Request&)>;

    explicit FakeGameServer(Settings settings);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // Takes effect from the next request (a key or app id of another build, say).
    void SetSettings(Settings settings);

    // The settings the game itself uses (GameConfig's Appid and Pver, the signing key); needs an engine.
    static Settings GameSettings();

    // "http://127.0.0.1:<port>/qzr/".
    std::string Gateway() const;
    // Points the game-server gateway of GameConfig at this server and selects it; needs an engine.
    void UseAsGateway() const;

    // times < 0: until cleared; else for the next times requests of that name.
    void SetFault(const std::string& name, Fault fault, int times = -1);
    void ClearFault(const std::string& name);
    void SetStallSeconds(double seconds);  // 30 by default

    void SetReply(const std::string& name, Reply reply);
    void SetServerTimeMs(std::optional<int64_t> ms);
    void SetConstants(nlohmann::ordered_json constants);
    void SetVersionReply(nlohmann::ordered_json reply);
    void SetPlayData(const std::string& gameUid, std::string playdata);
    // The token that proves ownership of the social or Apple account "type:id"; empty: none.
    void SetAccountToken(const std::string& type, const std::string& id, std::string token);
    std::optional<std::string> PlayData(const std::string& gameUid) const;
    // The player bound to "type:id", if any.
    std::optional<std::string> BoundPlayer(const std::string& type, const std::string& id) const;
    std::vector<nlohmann::ordered_json> LoggedEvents() const;
    // The activity objects the activity list answers with.
    void SetActivities(nlohmann::ordered_json activities);
    // The ranking reply: {"rankInfo":[...],"rewardInfo":[...],"rank":n}.
    void SetRanking(nlohmann::ordered_json ranking);
    // Claims received for that run; only the first was granted.
    int Claims(const std::string& activityUuid) const;

    std::vector<Request> Requests() const;
    std::vector<Request> Requests(const std::string& name) const;
    size_t Count(const std::string& name) const;
    void ClearRequests();

    TestHttpServer& Http() { return *http_; }

    static inline const std::string kPathPrefix = "/qzr/";

private:
    struct State;
    std::unique_ptr<State> state_;
    std::unique_ptr<TestHttpServer> http_;  // last: stopped first, while the state is still there
};

}  // namespace testsupport
