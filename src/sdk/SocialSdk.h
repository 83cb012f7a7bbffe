#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk::social {

struct AccessToken {
    std::string tokenString;
    std::string userId;
};

struct LoginResult {
    bool cancelled = false;
    std::string error;  // empty on success
    std::optional<AccessToken> accessToken;
};

// The answer of a graph request, a share or an app request.
struct Result {
    std::string error;
    std::string rawResult;
};

// The social-network SDK stand-in. By default it initialises and logs in at once as user "10001".
class SocialSdk final {
public:
    enum class LoginOutcome { Succeed, Cancel, Fail };
    struct Script {
        bool initSucceeds = true;
        int initDelayFrames = 0;
        LoginOutcome login = LoginOutcome::Succeed;
        AccessToken token{"social-token-1", "10001"};
        int loginDelayFrames = 0;
        std::string graphReply = "{}";
    };

    static bool IsInitialized();
    // onInit runs when the initialisation ends, successful or not; onVisibility(shown) runs when the
    // SDK's own screens hide or show the game.
    static void Init(std::function<void()> onInit, std::function<void(bool)> onVisibility);
    static void ActivateApp();
    static int ActivateCount();

    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const LoginResult&)> callback);
    static bool IsLoggedIn();
    static std::optional<AccessToken> CurrentAccessToken();
    static void LogOut();

    static void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                          const std::string& photoUrl, std::function<void(const Result&)> callback);
    static void AppRequest(const std::string& message, const std::vector<std::string>& to,
                           const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                           std::optional<int> maxRecipients, const std::string& data, const std::string& title,
                           std::function<void(const Result&)> callback);
    // GET only.
    static void Api(const std::string& query, std::function<void(const Result&)> callback);

    static Script& Scripted();
    static const std::vector<std::string>& LastPermissions();
    static const std::vector<std::string>& Queries();
    // Plays the SDK covering (false) or uncovering (true) the game.
    static void SetGameShown(bool shown);
};

}  // namespace sdk::social
