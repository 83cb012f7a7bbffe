/*
 * Plays a social network's initialisation, login, sharing and queries from a script. Init and
 * login answer through Defer after their scripted delays, while shares, app requests and queries
 * answer inside the call. The token stored by a successful login is what IsLoggedIn and
 * CurrentAccessToken report until LogOut. Permissions and queries are recorded for tests to
 * inspect.
 */
#include "sdk/SocialSdk.h"

#include <utility>

#include "engine/PerRun.h"
#include "sdk/Deferred.h"

namespace sdk::social {
namespace {

struct State {
    SocialSdk::Script script;
    bool initialized = false;
    int activations = 0;
    std::optional<AccessToken> token;
    std::function<void(bool)> onVisibility;
    std::vector<std::string> permissions;
    std::vector<std::string> queries;
};

engine::PerRun<State> state;

State& S() {
    return state.Get([] { return State{}; });
}

}  // namespace

bool SocialSdk::IsInitialized() {
    return S().initialized;
}

void SocialSdk::Init(std::function<void()> onInit, std::function<void(bool)> onVisibility) {
    // Taken at once, before the initialisation ends, and replaces the handler of an earlier Init.
    S().onVisibility = std::move(onVisibility);
    // Captured with the call, so later changes to the script don't affect an initialisation
    // already waiting.
    bool succeeds = S().script.initSucceeds;
    Defer(S().script.initDelayFrames, [succeeds, onInit = std::move(onInit)] {
        // Set before onInit runs, because onInit gets no argument and has to ask IsInitialized
        // whether it worked.
        S().initialized = succeeds;
        if (onInit) onInit();
    });
}

void SocialSdk::ActivateApp() {
    ++S().activations;
}

int SocialSdk::ActivateCount() {
    return S().activations;
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const LoginResult&)> callback) {
    auto& s = S();
    // Holds just the latest request, whatever its outcome.
    s.permissions = permissions;
    LoginResult result;
    // The result is settled here, at the call; only its delivery waits. Exactly one field is
    // filled for each outcome: the token, the cancelled flag or the error text.
    switch (s.script.login) {
        case LoginOutcome::Succeed:
            result.accessToken = s.script.token;
            break;
        case LoginOutcome::Cancel:
            result.cancelled = true;
            break;
        case LoginOutcome::Fail:
            result.error = "login failed";
            break;
    }
    Defer(s.script.loginDelayFrames, [result, callback = std::move(callback)] {
        // Stored before the callback, so the callback already sees the user as logged in. A
        // cancelled or failed login carries no token and leaves the current one untouched.
        if (result.accessToken) S().token = result.accessToken;
        if (callback) callback(result);
    });
}

bool SocialSdk::IsLoggedIn() {
    return S().token.has_value();
}

std::optional<AccessToken> SocialSdk::CurrentAccessToken() {
    return S().token;
}

void SocialSdk::LogOut() {
    S().token.reset();
}

void SocialSdk::ShareLink(const std::string&, const std::string&, const std::string&, const std::string&,
                          std::function<void(const Result&)> callback) {
    // Succeeds whatever the arguments are: the error is empty and the reply is a fixed JSON text.
    if (callback) callback(Result{{}, "{\"postId\":\"1\"}"});
}

void SocialSdk::AppRequest(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&,
                           const std::vector<std::string>&, std::optional<int>, const std::string&,
                           const std::string&, std::function<void(const Result&)> callback) {
    if (callback) callback(Result{{}, "{\"request\":\"1\"}"});
}

void SocialSdk::Api(const std::string& query, std::function<void(const Result&)> callback) {
    // Recorded before the callback, so a query made from inside the callback comes after this one
    // in the list.
    S().queries.push_back(query);
    if (callback) callback(Result{{}, S().script.graphReply});
}

SocialSdk::Script& SocialSdk::Scripted() {
    return S().script;
}

const std::vector<std::string>& SocialSdk::LastPermissions() {
    return S().permissions;
}

const std::vector<std::string>& SocialSdk::Queries() {
    return S().queries;
}

void SocialSdk::SetGameShown(bool shown) {
    // Does nothing until Init has supplied a handler.
    if (S().onVisibility) S().onVisibility(shown);
}

}  // namespace sdk::social
