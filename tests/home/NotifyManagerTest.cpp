/*
 * Checks the daily reminders: when they fire, under which ids and channel they are scheduled, and
 * how the ids kept in the preferences are used to cancel them later. The scheduling tests cancel
 * first and schedule second, so that the stored ids are used up before new ones take their place.
 * Local time is pinned to two hours ahead of UTC.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "home/NotifyManager.h"
#include "sdk/LocalNotifications.h"
#include "support/EngineFixture.h"

using sdk::notifications::LocalNotifications;

namespace {

class NotifyManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SetLocalUtcOffsetOverride(2 * 3600);
        // 2024-03-07 09:00 local time.
        StartAt(2024, 3, 7, 9, 0);
    }
    void TearDown() override {
        // The override outlives the engine of one test, so it is removed for those that follow.
        engine::SetLocalUtcOffsetOverride(std::nullopt);
        EngineTest::TearDown();
    }
    // Takes local time. The wall clock holds UTC seconds, so the two hours of the override come
    // off: 09:00 becomes 07:00 UTC.
    static void StartAt(int y, int mo, int d, int h, int mi) {
        auto local = *engine::DateTime::FromParts(y, mo, d, h, mi);
        engine::WallClock::SetFixed(static_cast<double>(local.ToUnixSeconds() - 2 * 3600));
    }
    NotifyManager* Manager() { return NotifyManager::Inst(); }
};

TEST_F(NotifyManagerTest, SixRemindersAtTenOnTheNextSixDays) {
    Manager()->cancleAndroidSchaduleAndroidNotification();
    Manager()->schaduleAndroidNotifications();

    const auto& scheduled = LocalNotifications::ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 6u);
    // The first reminder is for the 8th, although at 09:00 ten o'clock of the 7th is still ahead.
    // The day counts up along with the ids.
    int day = 8;
    for (const auto& [id, s] : scheduled) {
        EXPECT_EQ(s.notification.fireTime, *engine::DateTime::FromParts(2024, 3, day++, 10, 0)) << id;
        EXPECT_EQ(s.notification.title, "Quillon Zarvik");
        EXPECT_EQ(s.notification.text, "Come back for the reward!");
        EXPECT_EQ(s.channelId, "quillonzarvik");
    }
    // Each id is written with a comma in front, so the list begins with an empty part.
    EXPECT_EQ(engine::Prefs::GetString("QuillonZarvik_Notify"), ",1,2,3,4,5,6");
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].name, "Quillon Zarvik");
    EXPECT_EQ(LocalNotifications::Channels()[0].description, "Reminds the player to play the game");
    EXPECT_EQ(LocalNotifications::Channels()[0].importance, 3);
}

TEST_F(NotifyManagerTest, EachStartReplacesThePreviousReminders) {
    Manager()->cancleAndroidSchaduleAndroidNotification();
    Manager()->schaduleAndroidNotifications();
    StartAt(2024, 3, 7, 23, 30);
    Manager()->cancleAndroidSchaduleAndroidNotification();
    Manager()->schaduleAndroidNotifications();

    EXPECT_EQ(LocalNotifications::CancelledIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(LocalNotifications::ScheduledNotifications().size(), 6u);
    // Ids are not used again: the second six go on from 7.
    EXPECT_EQ(engine::Prefs::GetString("QuillonZarvik_Notify"), ",7,8,9,10,11,12");
    EXPECT_EQ(LocalNotifications::ScheduledNotifications().begin()->second.notification.fireTime,
              *engine::DateTime::FromParts(2024, 3, 8, 10, 0));
}

TEST_F(NotifyManagerTest, CancellingSkipsPartsThatAreNotIds) {
    Manager()->cancleAndroidSchaduleAndroidNotification();
    EXPECT_TRUE(LocalNotifications::CancelledIds().empty()) << "nothing stored: nothing cancelled";

    // A part has to be a number as a whole, so 4x is skipped rather than cut to 4.
    engine::Prefs::SetString("QuillonZarvik_Notify", ",12,abc,13,,4x");
    Manager()->cancleAndroidSchaduleAndroidNotification();
    EXPECT_EQ(LocalNotifications::CancelledIds(), (std::vector<int>{12, 13}));
    EXPECT_FALSE(engine::Prefs::HasKey("QuillonZarvik_Notify"));
}

}  // namespace
