#pragma once

#include <functional>
#include <map>

#include "net/Body.h"

// "QSignIn": the envelope only.
class SigninBody final : public Body {
public:
    explicit SigninBody(std::string name) : Body(std::move(name)) {}
};

// The daily sign-in client.
class SigninIno final {
public:
    // UTC day of the month (1 to 31) to whether the player signed in that day.
    std::map<int, bool> signLog;

    // callback(days, signed in today).
    void Signin(std::function<void(int, bool)> callback);
    bool canSign() const;
};
