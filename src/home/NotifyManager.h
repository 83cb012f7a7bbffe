#pragma once

#include <string>

#include "core/Singletons.h"

// Keeps six reminders scheduled on the platform's local notifications, one for each of the next six
// days at 10:00 local time. Each start cancels the previous run's reminders and schedules new ones.
class NotifyManager final : public D_Singleton<NotifyManager> {
public:
    static inline const std::string NotifyKey = "QuillonZarvik_Notify";
    static inline const std::string ChannelId = "quillonzarvik";
    static inline const std::string ChannelName = "Quillon Zarvik";
    static inline const std::string ChannelDescription = "Reminds the player to play the game";
    static constexpr int ChannelImportance = 3;
    static inline const std::string Title = "Quillon Zarvik";
    static inline const std::string Content = "Come back for the reward!";

    void schaduleAndroidNotifications();
    // Fires seconds after now on the channel; returns the service's id.
    int schaduleAndroidNotification(const std::string& title, const std::string& content, long long seconds);
    void CreateAndroidNotifChannel();
    void cancleAndroidSchaduleAndroidNotification();
};
