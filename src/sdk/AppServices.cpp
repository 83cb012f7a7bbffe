/*
 * Answers a dependency check with a scripted status and remembers whether a default app was
 * created. The check goes through Defer, so its callback comes after the scripted number of
 * frames, or before CheckAndFixDependencies returns when that number is 0.
 */
#include "sdk/AppServices.h"

#include <utility>

#include "engine/PerRun.h"
#include "sdk/Deferred.h"

namespace sdk::appservices {
namespace {

struct State {
    AppServices::Script script;
    bool defaultApp = false;
    int checks = 0;
};

engine::PerRun<State> state;

State& S() {
    return state.Get([] { return State{}; });
}

}  // namespace

std::string StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum.
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

void AppServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> callback) {
    ++S().checks;
    // Read now and captured, so a script changed while the check waits doesn't alter its answer.
    auto status = S().script.status;
    Defer(S().script.delayFrames, [status, callback = std::move(callback)] {
        // An empty callback is allowed; the check has been counted all the same.
        if (callback) callback(status);
    });
}

void AppServices::CreateDefaultApp() {
    S().defaultApp = true;
}

bool AppServices::HasDefaultApp() {
    return S().defaultApp;
}

int AppServices::CheckCount() {
    return S().checks;
}

AppServices::Script& AppServices::Scripted() {
    return S().script;
}

}  // namespace sdk::appservices
