/*
 * Records notification channels, scheduled notifications and cancellations in memory for tests to
 * read back. SendNotification hands out the id that CancelNotification later takes; nothing here
 * looks at the fire time, so an entry stays scheduled until it is cancelled.
 */
#include "sdk/LocalNotifications.h"

#include <algorithm>

#include "engine/PerRun.h"

namespace sdk::notifications {
namespace {

struct State {
    std::vector<Channel> channels;
    std::map<int, LocalNotifications::Scheduled> scheduled;
    std::vector<int> cancelled;
    int nextId = 1;
};

engine::PerRun<State> state;

State& S() {
    return state.Get([] { return State{}; });
}

}  // namespace

void LocalNotifications::RegisterChannel(const Channel& channel) {
    auto& channels = S().channels;
    // Registering an id again replaces that channel in place instead of adding a duplicate.
    auto it = std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.id == channel.id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    // Ids count up from 1, or from the value given to SetNextId: after SetNextId(7) the next two
    // are 7 and 8.
    int id = S().nextId++;
    S().scheduled[id] = {notification, channelId};
    return id;
}

void LocalNotifications::CancelNotification(int id) {
    // Recorded even when nothing is scheduled under the id, and again for a repeated cancel; erase
    // then simply removes nothing.
    S().cancelled.push_back(id);
    S().scheduled.erase(id);
}

const std::vector<Channel>& LocalNotifications::Channels() {
    return S().channels;
}

const std::map<int, LocalNotifications::Scheduled>& LocalNotifications::ScheduledNotifications() {
    return S().scheduled;
}

const std::vector<int>& LocalNotifications::CancelledIds() {
    return S().cancelled;
}

void LocalNotifications::SetNextId(int id) {
    S().nextId = id;
}

}  // namespace sdk::notifications
