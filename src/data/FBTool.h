#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/SocialSdk.h"

// The game's thin wrapper over the social-network SDK.
class FBTool final {
public:
    using LoginCallback = std::function<void(const std::optional<std::string>& token,
                                             const std::optional<std::string>& userId)>;
    using ResultCallback = std::function<void(const sdk::social::Result&)>;

    static void init();
    // The access token and the user id, or two nulls when the player is not logged in.
    static void login(LoginCallback callback);
    static void logout(std::function<void()> callback = nullptr);
    static void share(const std::string& shareLink, const std::string& shareTitle,
                      const std::string& shareDescription, const std::string& shareImage,
                      ResultCallback callback = nullptr);
    static void gameRequest(const std::string& message, const std::vector<std::string>& to,
                            const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                            std::optional<int> maxRecipients, const std::string& data, const std::string& title,
                            ResultCallback callback = nullptr);
    static void getMeInfo(ResultCallback callback = nullptr);
    static void getFBFriends(ResultCallback callback);

    static void InitCallback();
    static void OnGameVisibility(bool isGameShown);
    // Result checks: they log the outcome, never a token.
    static void AuthCallback(const sdk::social::LoginResult& result);
    static void HandleResult(const sdk::social::Result& result);
};
