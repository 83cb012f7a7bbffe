#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sdk::apple {

struct Credential {
    std::string userId;
    std::string identityToken;
    std::string displayName;  // empty when the service gives none
    std::string email;
};

// The Apple ID sign-in stand-in. The platform keeps the signed-in user's credential; the game asks
// for a fresh identity token without showing anything.
class AppleSignIn final {
public:
    struct Script {
        bool succeed = true;
        Credential credential{"apple.user.1", "apple-identity-token-1", "", ""};
        std::string error = "The user canceled the authorization";
        int delayFrames = 0;
    };

    static void SignIn(std::function<void(const Credential&)> onSuccess,
                       std::function<void(const std::string&)> onError);
    // The identity token the platform holds for userId, if it holds one.
    static std::optional<std::string> IdentityTokenFor(const std::string& userId);
    static void SignOut();

    static Script& Scripted();
};

}  // namespace sdk::apple
