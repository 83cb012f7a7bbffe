#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Singletons.h"
#include "data/LoginBody.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "net/HttpPacket.h"

// Logs the player in once the stored profile is loaded, merges the server's copy of the profile,
// logs in again when the server reports an expired session, binds social and Apple accounts and
// times the start-up steps.
//
// The combined start request keeps its login reply in BundleStartHelper; the first Login after each
// run of that request takes it (once), every later Login sends "FindOrReg" itself.
class LoginManager final : public D_Singleton<LoginManager> {
public:
    enum class LoginStatus { LOGOUT = 0, LOGINING = 1, LOGINSUCESS = 2, LOGINFAIL = 3, TOKEN_EXPIRED = 4 };
    // true when logged in. Reached on every outcome of a login.
    using LoginCallback = std::function<void(bool)>;
    using BindCallback = std::function<void()>;
    using StepTimes = nlohmann::ordered_map<std::string, std::string>;

    static inline const std::string FbIdKey = "fbid";
    static inline const std::string AppleUserIdKey = "appleUserId";
    static inline const std::string DebugSession = "debug_session";

    // Empty until a login reply has been read; the heartbeat waits for it.
    std::string Session;
    // Requests waiting for a session, sent again in order after every successful login.
    std::deque<std::shared_ptr<HttpPacket>> needSessionHttpPackets;
    LoginStatus loginStatus = LoginStatus::LOGOUT;
    // The 1970 mark: no step recorded yet.
    engine::DateTime lastRecordTime{};
    double lastStepTime = 0;

    // The preferences "fbid" and "appleUserId", read and written directly.
    static std::string fbid();
    static void fbid(const std::string& value);
    static std::string appleUserId();
    static void appleUserId(const std::string& value);

    // Step label to its length in milliseconds as decimal text, in first-recorded order.
    const StepTimes& InitStepCostTime() const { return _initStepCostTime; }

    void Login(LoginCallback callback = nullptr);
    // Succeeded, failed or expired.
    bool isLoginFinished() const;
    std::shared_ptr<LoginBody> GetLoginBody();

    void BindFB(BindCallback bindSucessCallback = nullptr);
    void BindFBActual(const std::string& _fbtoken, const std::string& _fbid, BindCallback bindSucessCallback);
    void BindAppleActual(const std::string& appleUserId, const std::string& idToken, const std::string& displayName,
                         const std::string& email, BindCallback bindSuccessCallback);
    void LogoutFB();

    void RecordStepTime(const std::string& step);

    // The game's restart, run on this object after a logout or an account switch; the app fills it at
    // start-up. Unset, nothing restarts.
    static inline std::function<engine::Routine()> restartGame;

    // A null reply (or none) fails the login.
    void ParseLoginResponse(const nlohmann::ordered_json& respons, LoginCallback callback);
    engine::Routine OnReceiveServerData(std::string playData, std::string uid, LoginCallback callback);
    void SetDevidAndUid(const std::string& uid);
    void OnSessionExpiredOrEmpty(std::shared_ptr<HttpPacket> httpPacket);
    void ReSendNeedSessionHttpPacket();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    enum class BindKind { Social, Apple };
    void SendBind(BindKind kind, std::shared_ptr<BindBody> body, BindCallback callback);
    void OnBindReply(BindKind kind, const std::string& id, const std::string& reply, const BindCallback& callback);
    // Takes the login part kept by the combined start request, once per run of it.
    bool TakeKeptLoginReply(nlohmann::ordered_json& reply);
    void Fail(const LoginCallback& callback);
    void Restart();

    StepTimes _initStepCostTime;
    engine::Delegate<void(std::shared_ptr<HttpPacket>)> _expiryListener;
};
