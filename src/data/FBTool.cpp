/*
 * Passes the game's social calls on to the SDK's static functions and hands the answers back
 * through callbacks. Nothing is stored here: whether a player is logged in, and with which token,
 * is asked of the SDK at the moment it is needed. Start-up goes through init, which ends in an app
 * activation either directly or by way of InitCallback. A login passes through AuthCallback for
 * its log line before the caller hears of it.
 */
#include "data/FBTool.h"

#include <utility>

#include "core/DebugUtil.h"
#include "engine/Time.h"

using sdk::social::SocialSdk;

void FBTool::init() {
    // A repeated call must not initialise the SDK again, so it only reports another activation.
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    SocialSdk::Init(&FBTool::InitCallback, &FBTool::OnGameVisibility);
}

// Checks the state again because the SDK also comes here after a failed start, and then only a log
// line follows.
void FBTool::InitCallback() {
    if (SocialSdk::IsInitialized())
        SocialSdk::ActivateApp();
    else
        DebugUtil::Log("Failed to Initialize the social SDK");
}

// Stops scaled game time while the SDK hides the game. Coming back sets the scale to exactly 1; no
// earlier value is remembered.
void FBTool::OnGameVisibility(bool isGameShown) {
    engine::Time::SetTimeScale(isGameShown ? 1 : 0);
}

void FBTool::login(LoginCallback callback) {
    SocialSdk::LogInWithReadPermissions({"public_profile", "email"},
                                        [callback = std::move(callback)](const sdk::social::LoginResult& result) {
                                            AuthCallback(result);
                                            if (!callback) return;
                                            // The SDK's current state decides what the caller
                                            // gets, not the result just logged. Both the logged-in
                                            // flag and a token are required, so the caller
                                            // receives either two values or two nulls, never one
                                            // of each.
                                            auto token = SocialSdk::CurrentAccessToken();
                                            if (SocialSdk::IsLoggedIn() && token)
                                                callback(token->tokenString, token->userId);
                                            else
                                                callback(std::nullopt, std::nullopt);
                                        });
}

void FBTool::logout(std::function<void()> callback) {
    SocialSdk::LogOut();
    if (callback) callback();
}

void FBTool::share(const std::string& shareLink, const std::string& shareTitle, const std::string& shareDescription,
                   const std::string& shareImage, ResultCallback callback) {
    SocialSdk::ShareLink(shareLink, shareTitle, shareDescription, shareImage, std::move(callback));
}

void FBTool::gameRequest(const std::string& message, const std::vector<std::string>& to,
                         const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                         std::optional<int> maxRecipients, const std::string& data, const std::string& title,
                         ResultCallback callback) {
    SocialSdk::AppRequest(message, to, filters, excludeIds, maxRecipients, data, title, std::move(callback));
}

void FBTool::getMeInfo(ResultCallback callback) {
    SocialSdk::Api("/me?fields=picture.height(200).width(200),birthday,email,name,id",
                   [callback = std::move(callback)](const sdk::social::Result& result) {
                       // The callback defaults to null, and calling an empty std::function would
                       // throw.
                       if (callback) callback(result);
                   });
}

void FBTool::getFBFriends(ResultCallback callback) {
    SocialSdk::Api("/me/friends?fields=picture.height(200).width(200),email,name,id", std::move(callback));
}

void FBTool::AuthCallback(const sdk::social::LoginResult& result) {
    if (result.accessToken)
        DebugUtil::Log("social login: logged in as " + result.accessToken->userId);
    else if (result.cancelled)
        DebugUtil::Log("social login: cancelled");
    else
        DebugUtil::Log("social login: failed: " + result.error);
}

void FBTool::HandleResult(const sdk::social::Result& result) {
    if (!result.error.empty())
        DebugUtil::Log("social request failed: " + result.error);
    else
        DebugUtil::Log("social request done");
}
