#pragma once

#include <string>

#include "core/Singletons.h"

// The player's login. For now only the state that the request layer and the heartbeat read; the
// login itself comes with the player-data services.
class LoginManager final : public D_Singleton<LoginManager> {
public:
    enum class LoginStatus { LOGOUT = 0, LOGINING = 1, LOGINSUCESS = 2, LOGINFAIL = 3, TOKEN_EXPIRED = 4 };

    // Empty until a login reply has been read; the heartbeat waits for it.
    std::string Session;
    LoginStatus loginStatus = LoginStatus::LOGOUT;

    // Succeeded, failed or expired.
    bool isLoginFinished() const;
};
