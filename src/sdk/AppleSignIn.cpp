/*
 * Plays a scripted sign-in and holds the resulting credential, from which IdentityTokenFor later
 * answers without another sign-in until SignOut drops it.
 */
#include "sdk/AppleSignIn.h"

#include <utility>

#include "engine/PerRun.h"
#include "sdk/Deferred.h"

namespace sdk::apple {
namespace {

struct State {
    AppleSignIn::Script script;
    std::optional<Credential> held;
};

engine::PerRun<State> state;

State& S() {
    return state.Get([] { return State{}; });
}

}  // namespace

void AppleSignIn::SignIn(std::function<void(const Credential&)> onSuccess,
                         std::function<void(const std::string&)> onError) {
    // A copy, so the outcome is fixed at the call even if the script changes during the delay.
    auto script = S().script;
    Defer(script.delayFrames, [script, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (script.succeed) {
            // Held before the callback runs, so onSuccess can already ask for the token. A failed
            // sign-in leaves an earlier credential in place.
            S().held = script.credential;
            if (onSuccess) onSuccess(script.credential);
        } else if (onError) {
            onError(script.error);
        }
    });
}

std::optional<std::string> AppleSignIn::IdentityTokenFor(const std::string& userId) {
    auto& held = S().held;
    // Another user's id or an empty token counts as holding none.
    if (!held || held->userId != userId || held->identityToken.empty()) return std::nullopt;
    return held->identityToken;
}

void AppleSignIn::SignOut() {
    S().held.reset();
}

AppleSignIn::Script& AppleSignIn::Scripted() {
    return S().script;
}

}  // namespace sdk::apple
