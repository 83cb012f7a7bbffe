#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace sdk::notifications {

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    // Local date and time to fire at.
    engine::DateTime fireTime;
    bool repeats = false;
};

// The platform's local notifications stand-in: scheduling returns the id the service gives.
class LocalNotifications final {
public:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    static void RegisterChannel(const Channel& channel);
    static int SendNotification(const Notification& notification, const std::string& channelId);
    static void CancelNotification(int id);

    static const std::vector<Channel>& Channels();
    static const std::map<int, Scheduled>& ScheduledNotifications();
    static const std::vector<int>& CancelledIds();
    // The id the next notification gets (1 at first).
    static void SetNextId(int id);
};

}  // namespace sdk::notifications
