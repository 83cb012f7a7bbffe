/*
 * Takes a login from the request to the merged profile. Login uses either the kept start-up reply
 * or a request of its own, and both end in ParseLoginResponse, which fails the login or starts
 * OnReceiveServerData to merge, report success and resend the waiting packets. An expired session
 * leads back into Login, with loginStatus keeping a second one from starting on that path. Binding
 * is separate: its replies reach OnBindReply, which stores the new id or clears the preferences
 * and restarts.
 */
#include "data/LoginManager.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <string>
#include <utility>

#include "assets/BundleStartHelper.h"
#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/SystemClock.h"
#include "data/FBTool.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/TableBI.h"
#include "data/Toast.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "net/DeviceInfo.h"
#include "net/Header.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "sdk/AppleSignIn.h"
#include "sdk/SocialSdk.h"

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Json = nlohmann::ordered_json;

namespace {

// A member as text: strings as they are, numbers in their JSON form, anything else empty.
std::string TextOf(const Json& node, const char* key) {
    if (!node.is_object()) return {};
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number() || it->is_boolean()) return it->dump();
    return {};
}

// "playdata" as text: the server sends the document as a JSON string; an object is taken as its text.
std::string PlayDataOf(const Json& reply) {
    auto it = reply.find("playdata");
    if (it == reply.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_structured()) return Body::Dump(*it);
    return {};
}

// An integer member; missing, null or unreadable counts as 0.
int IntOf(const Json& node, const char* key) {
    return engine::ReadJsonMember<int>(node, key, 0, "login reply", engine::JsonText::Accept);
}

// Null while storage is not initialised. GetLoginBody can then still build a body, and the bind
// calls drop out.
StorageAccountInfo* Account() {
    auto* storage = StorageManager::Inst();
    if (!storage->Inited()) return nullptr;
    return storage->GetStorage<StorageAccountInfo>();
}

}  // namespace

std::string LoginManager::fbid() {
    return engine::Prefs::GetString(FbIdKey);
}

void LoginManager::fbid(const std::string& value) {
    engine::Prefs::SetString(FbIdKey, value);
}

std::string LoginManager::appleUserId() {
    return engine::Prefs::GetString(AppleUserIdKey);
}

void LoginManager::appleUserId(const std::string& value) {
    engine::Prefs::SetString(AppleUserIdKey, value);
}

void LoginManager::OnAwake() {
    D_Singleton<LoginManager>::OnAwake();
    needSessionHttpPackets.clear();
    // Kept as a member so that OnDestroy can remove the very delegate that was added.
    _expiryListener = engine::Delegate<void(std::shared_ptr<HttpPacket>)>(this, &LoginManager::OnSessionExpiredOrEmpty);
    EventUtil::EventDispatcher::AddEventListener(EventKey::SessionExpiredOrEmpty, _expiryListener);
}

void LoginManager::OnDestroy() {
    // An exception while removing the listener must not keep the base class from its own teardown.
    try {
        EventUtil::EventDispatcher::RemoveEventListener(EventKey::SessionExpiredOrEmpty, _expiryListener);
    } catch (const std::exception& e) {
        DebugUtil::LogError(e.what());
    }
    D_Singleton<LoginManager>::OnDestroy();
}

bool LoginManager::isLoginFinished() const {
    return loginStatus == LoginStatus::LOGINSUCESS || loginStatus == LoginStatus::LOGINFAIL ||
           loginStatus == LoginStatus::TOKEN_EXPIRED;
}

std::shared_ptr<LoginBody> LoginManager::GetLoginBody() {
    auto body = std::make_shared<LoginBody>(URLConfig::Login);
    auto* account = Account();
    // The preference comes first; only when it is empty is the account's id used, and it is then
    // written back to the preference.
    if (fbid().empty() && account && account->FbId() && !account->FbId()->empty()) fbid(*account->FbId());

    // The account is named together with its token, so the server can check the claim.
    if (auto social = fbid(); !social.empty()) {
        body->type = "facebook";
        body->id = social;
        auto token = sdk::social::SocialSdk::CurrentAccessToken();
        // A token is sent only if it belongs to the id being claimed. Otherwise thirdtoken stays
        // null, for instance when the SDK holds another user's session.
        if (token && token->userId == social && !token->tokenString.empty()) body->thirdtoken = token->tokenString;
    } else if (auto apple = appleUserId(); !apple.empty()) {
        body->type = "apple";
        body->id = apple;
        body->thirdtoken = sdk::apple::AppleSignIn::IdentityTokenFor(apple);
    }

    const auto& device = Framework::DeviceInfo::deviceInfo();
    body->deviceId = device.deviceId;
    body->country = device.devicecountry;
    body->gaid = device.gaid;
    body->ip = Framework::DeviceHelper::GetIP(Framework::DeviceHelper::ADDRESSFAM::IPv4);
    body->appBuildNum = device.appvercode;
    return body;
}

void LoginManager::Login(LoginCallback callback) {
    // Set before anything is sent, so expiry events arriving during this login are ignored by
    // OnSessionExpiredOrEmpty.
    loginStatus = LoginStatus::LOGINING;
    // Building the body can also restore the fbid preference, and this happens even when a kept
    // reply makes the body itself unnecessary.
    auto body = GetLoginBody();

    Json kept;
    if (TakeKeptLoginReply(kept)) {
        ParseLoginResponse(kept, std::move(callback));
        return;
    }

    // A request the full queue would drop gets no answer: fail at once instead of waiting forever.
    if (HttpRequestTool::Inst()->WaitingCount() >= HttpRequestTool::MaxCacheMessageListCount) {
        DebugUtil::Log("Login Fail :the request queue is full");
        Fail(callback);
        return;
    }
    auto onReply = [this, callback](const std::string& text) { ParseLoginResponse(Json::parse(text), callback); };
    auto onError = [this, callback](const std::string& error) {
        DebugUtil::Log("Login Fail :" + error);
        Fail(callback);
    };
    HttpRequestTool::SendMessage(body, onReply, onError, Header::GetHeader(Header::Entries{}), false);
}

bool LoginManager::TakeKeptLoginReply(Json& reply) {
    if (!BundleStartHelper::Exists()) return false;
    auto* helper = BundleStartHelper::Inst();
    if (!helper->Active || helper->loginTaken) return false;
    // Marked as taken whatever the reply holds. A null one still returns true, so Login fails
    // through ParseLoginResponse instead of sending its own request.
    helper->loginTaken = true;
    reply = std::exchange(helper->login, nullptr);
    return true;
}

// The status is set first so that the callback already sees the failure. Packets waiting for a
// session stay queued for the next successful login.
void LoginManager::Fail(const LoginCallback& callback) {
    loginStatus = LoginStatus::LOGINFAIL;
    if (callback) callback(false);
}

void LoginManager::ParseLoginResponse(const Json& respons, LoginCallback callback) {
    if (!respons.is_object()) {
        Fail(callback);
        return;
    }
    std::string uid;
    if (auto it = respons.find("userInfo"); it != respons.end()) uid = TextOf(*it, "gameUid");
    // Filled for any object reply, even one whose missing uid fails the login just below.
    Session = DebugSession;
    if (uid.empty()) {
        Fail(callback);
        return;
    }
    StartRoutine(OnReceiveServerData(PlayDataOf(respons), uid, std::move(callback)));
}

// The strings are taken by value because a coroutine keeps copies of such parameters in its frame,
// whereas a reference to the caller's temporary could dangle once ParseLoginResponse returns.
engine::Routine LoginManager::OnReceiveServerData(std::string playData, std::string uid, LoginCallback callback) {
    try {
        if (playData.empty()) {
            SetDevidAndUid(uid);
        } else {
            // Parsing without exceptions yields a discarded value for unreadable text, which is
            // not an object. Such text, or a document without StorageAccountInfo, changes nothing
            // locally, and the login still succeeds.
            auto doc = Json::parse(playData, nullptr, false);
            auto it = doc.is_object() ? doc.find("StorageAccountInfo") : doc.end();
            if (doc.is_object() && it != doc.end()) {
                int remote = IntOf(*it, "_StorageVersion");
                auto* account = StorageManager::Inst()->GetStorage<StorageAccountInfo>();
                // Has to be read before SetDevidAndUid fills in the device id, after which the
                // profile no longer counts as fresh.
                bool fresh = !account->DevId() || account->DevId()->empty();
                // The server copy wins on a fresh profile whatever its version, otherwise only
                // when it is strictly newer: local 7 against remote 9 is replaced, 9 against 9 is
                // kept. The ids are written afterwards so that the copy cannot overwrite them.
                if (fresh || account->StorageVersion() < remote) StorageManager::Inst()->SetData(playData, false);
                SetDevidAndUid(uid);
            }
        }
    } catch (const std::exception& e) {
        // The local profile stays; the login still ends.
        DebugUtil::LogError(std::string("LoginManager: the server copy could not be merged: ") + e.what());
    }
    TableBI::Login(SystemClock::Now());
    // The callback sees the finished status, and the waiting packets go out last, after the merge
    // and the callback.
    loginStatus = LoginStatus::LOGINSUCESS;
    if (callback) callback(true);
    ReSendNeedSessionHttpPacket();
    co_return;
}

void LoginManager::SetDevidAndUid(const std::string& uid) {
    auto* account = Account();
    if (!account) return;
    account->DevId(Framework::DeviceInfo::deviceInfo().deviceId);
    if (!uid.empty()) account->Uid(uid);
}

void LoginManager::OnSessionExpiredOrEmpty(std::shared_ptr<HttpPacket>) {
    // Several packets can report the same expired session; only the first starts a login while it
    // is running.
    if (loginStatus == LoginStatus::LOGINING) return;
    loginStatus = LoginStatus::TOKEN_EXPIRED;
    Login();
}

void LoginManager::ReSendNeedSessionHttpPacket() {
    // The queue is emptied before sending, so a packet queued again meanwhile lands in the new
    // queue and does not disturb this loop. The clear is needed because a moved-from container has
    // no guaranteed content.
    auto packets = std::move(needSessionHttpPackets);
    needSessionHttpPackets.clear();
    for (auto& packet : packets) HttpRequestTool::SendMessage(packet);
}

void LoginManager::BindFB(BindCallback bindSucessCallback) {
    FBTool::login([this, bindSucessCallback](const std::optional<std::string>& token,
                                             const std::optional<std::string>& id) {
        // A cancelled or failed login arrives as nulls and ends here without running the caller's
        // callback.
        if (!token || token->empty() || !id || id->empty()) return;
        BindFBActual(*token, *id, bindSucessCallback);
        TableBI::BindAccount(1, *id);
    });
}

void LoginManager::BindFBActual(const std::string& _fbtoken, const std::string& _fbid,
                                BindCallback bindSucessCallback) {
    auto* account = Account();
    // Binding attaches an id to an existing game account, so without a stored uid no request is
    // sent.
    if (!account || !account->Uid() || account->Uid()->empty()) return;
    auto body = std::make_shared<BindBody>(URLConfig::BindUser);
    body->type = "facebook";
    body->id = _fbid;
    body->thirdtoken = _fbtoken;
    body->gameUid = account->Uid();
    SendBind(BindKind::Social, std::move(body), std::move(bindSucessCallback));
}

void LoginManager::BindAppleActual(const std::string& appleUserId_, const std::string& idToken,
                                   const std::string& displayName, const std::string& email,
                                   BindCallback bindSuccessCallback) {
    auto* account = Account();
    if (!account || !account->Uid() || account->Uid()->empty()) return;
    auto body = std::make_shared<BindBody>(URLConfig::BindUser);
    body->type = "apple";
    body->id = appleUserId_;
    body->thirdtoken = idToken;
    body->displayName = displayName;
    body->email = email;
    body->gameUid = account->Uid();
    SendBind(BindKind::Apple, std::move(body), std::move(bindSuccessCallback));
}

void LoginManager::SendBind(BindKind kind, std::shared_ptr<BindBody> body, BindCallback callback) {
    // Copied out before the body is moved away, because OnBindReply needs the id to store it.
    std::string id = body->id.value_or("");
    auto onReply = [this, kind, id, callback](const std::string& text) { OnBindReply(kind, id, text, callback); };
    auto onError = [](const std::string& error) { DebugUtil::Log("Bind Fail :" + error); };
    HttpRequestTool::SendMessage(std::move(body), onReply, onError, nullptr, true);
}

void LoginManager::OnBindReply(BindKind kind, const std::string& id, const std::string& reply,
                               const BindCallback& callback) {
    int code = IntOf(Json::parse(reply), "code");
    auto* storage = StorageManager::Inst();
    auto* account = storage->GetStorage<StorageAccountInfo>();
    // This code switches to the account behind the id: the preferences are wiped first, since
    // wiping later would remove the id too, then the id is written and saved before the restart.
    if (code == -10010) {
        ShowToast("bind_account_reloading");
        engine::Prefs::DeleteAll();
        if (kind == BindKind::Social)
            fbid(id);
        else
            appleUserId(id);
        engine::Prefs::Save();
        Restart();
        return;
    }
    // Both 0 and -10008 store the id as bound, but only 0 runs the callback. Other codes change
    // nothing.
    if (code != 0 && code != -10008) return;
    if (kind == BindKind::Social) {
        if (code == -10008) ShowToast("already_bind");
        fbid(id);
        account->FbId(id);
        // The remote save is given the version from before the increase: with 5 stored, the local
        // version becomes 6 and SaveToRemote receives 5. The Apple path below passes the current
        // version unchanged.
        auto version = storage->LocalVersion();
        storage->LocalVersion(version + 1);
        storage->SaveToRemote(version);
        if (code == 0) {
            if (callback) callback();
            ShowToast("bind_success");
        }
        return;
    }
    appleUserId(id);
    account->AppleUserId(id);
    storage->SaveToRemote(storage->LocalVersion());
    ShowToast(code == 0 ? "bind_success" : "already_bind");
    if (code == 0 && callback) callback();
    // GetLoginBody looks at fbid first, so a value left here would keep the Apple id from being
    // sent.
    fbid("");
}

void LoginManager::LogoutFB() {
    ShowToast("fb_logout_success");
    FBTool::logout();
    // Clears every preference, including the Apple id, and saves before the restart begins.
    engine::Prefs::DeleteAll();
    fbid("");
    engine::Prefs::Save();
    Restart();
}

void LoginManager::Restart() {
    // Calling an unset std::function would throw, so this case is logged instead.
    if (!restartGame) {
        engine::Log::Error("LoginManager: no restart routine to run");
        return;
    }
    StartRoutine(restartGame());
}

void LoginManager::RecordStepTime(const std::string& step) {
    auto now = engine::DateTime::FromUnixSeconds(engine::WallClock::NowSeconds());
    // Measures the time since the previous call, whatever its label, so a label names the step
    // that has just ended. The first call has no predecessor and gives 0; a call 2 seconds after
    // another gives 2000.
    lastStepTime = lastRecordTime == engine::DateTime{}
                       ? 0.0
                       : static_cast<double>(now.TicksSince(lastRecordTime)) /
                             static_cast<double>(engine::DateTime::TicksPerMillisecond);
    lastRecordTime = now;
    // A repeated label overwrites its time but keeps its first place in the order.
    _initStepCostTime[step] = fmt::format("{}", lastStepTime);
}
