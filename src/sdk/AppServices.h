/*
 * Declares a scripted dependency check, the statuses it can report and a default-app flag; tests
 * set the answer through Scripted() before the check is made.
 */
#pragma once

#include <functional>
#include <string>

namespace sdk::appservices {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};

std::string StatusName(DependencyStatus status);

// The application-services SDK stand-in: a dependency check and its default application.
class AppServices final {
public:
    struct Script {
        DependencyStatus status = DependencyStatus::Available;
        // Frames between the check and its callback; 0 or less calls back inside the call.
        int delayFrames = 0;
    };

    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> callback);
    static void CreateDefaultApp();
    static bool HasDefaultApp();
    static int CheckCount();

    static Script& Scripted();
};

}  // namespace sdk::appservices
