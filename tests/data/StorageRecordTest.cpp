/*
 * Pins down how the profile's records and containers report changes, with no saving involved. A
 * setter ignores an equal value; otherwise it stores the new one, fires an event with old and new,
 * and for counted fields raises the manager's LocalVersion and the account's StorageVersion.
 * Containers follow their own rules, which differ by operation. The tests turn events into text
 * lines and compare Version() with a snapshot, so preparatory writes have to come before that
 * snapshot. FromJson changes the same data without events or counting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "support/EngineFixture.h"

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using EventUtil::EventDispatcher;
using Text = std::optional<std::string>;

namespace {

class RecordTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lets GetStorage work without running Init. Init would fill in AppVersion, and these
        // tests need untouched records.
        StorageManager::Inst()->SetInitedForTest(true);
        account = StorageManager::Inst()->GetStorage<StorageAccountInfo>();
        user = StorageManager::Inst()->GetStorage<StorageUserInfo>();
    }
    void TearDown() override {
        // The listeners hold references to vectors local to the test body, which are gone by now,
        // so they are removed before the teardown could fire anything. Erasing by name drops every
        // listener of that event.
        for (auto& name : listened) EventDispatcher::TheRouter().erase(name);
        EngineTest::TearDown();
    }

    // Collects each firing of an event as one line, so a level going from 3 to 4 gives "3;4;". The
    // types A have to be those the event is fired with, and out must live until TearDown.
    template <class... A>
    void Listen(const std::string& name, std::vector<std::string>& out) {
        listened.push_back(name);
        EventDispatcher::AddEventListener<A...>(
            name, engine::Delegate<void(A...)>([&out](const A&... args) {
                // The comma fold below runs left to right, so the arguments appear in firing
                // order.
                std::string line;
                ((line += Show(args) + ";"), ...);
                out.push_back(line);
            }));
    }

    // Quotes keep an absent text (null) apart from an empty one (''), a difference the setters
    // treat as a change.
    static std::string Show(const Text& t) { return t ? "'" + *t + "'" : "null"; }
    static std::string Show(const std::string& t) { return "'" + t + "'"; }
    static std::string Show(int v) { return std::to_string(v); }
    static std::string Show(bool v) { return v ? "true" : "false"; }

    uint64_t Version() const { return StorageManager::Inst()->LocalVersion(); }

    StorageAccountInfo* account = nullptr;
    StorageUserInfo* user = nullptr;
    std::vector<std::string> listened;
};

TEST_F(RecordTest, FreshRecordsWriteEveryFieldInDeclarationOrder) {
    // Nothing has been counted and Init has not run, hence version 0 and a null _AppVersion.
    // Absent text is still written as null and empty containers as [] or {}, so no field is left
    // out.
    EXPECT_EQ(account->ToJson().dump(),
              R"({"_Uid":null,"_FbId":null,"_AppleUserId":null,"_DevId":null,"_AppVersion":null,)"
              R"("_StorageVersion":0,"_StorageId":0,"_OtherData":null,"_InstallTime":0,"_OnlineDay":0,)"
              R"("_adChannel":null})");
    EXPECT_EQ(user->ToJson().dump(),
              R"({"_HasSetDefault":false,"_HasGive5Star":false,"_HeadIconID":0,"_NickName":null,"_Level":0,)"
              R"("_CurStar":0,"_Rated":false,"_HasTutorialPersonalRace":false,"_HasTutorialDailyTarget":false,)"
              R"("_HasTutorialDailyWheel":false,"_HasFirstPurchase":false,"_PayTotal":0,"_CountDownTime":0,)"
              R"("_InfiniteLifeStartTime":0,"_InfiniteLifeTimeSpan":0,"_GuideFinishLevel":0,)"
              R"("_LevelBox_GainLevel":0,"_continuedWinCount":0,"_FreeWheelStarTime":0,"_LoginRewardDate":0,)"
              R"("_LoginRewardDay":0,"_TutorialRewardLevel":0,"_PurchaseCoinsAmount":0,"_PurchaRewardLevel":0,)"
              R"("_LoginRewardLastDay":0,"_MailData":[],"_GoodsCount":{},"_AlreadyGuide":[],"_Purchased":[],)"
              R"("_AdWheelCount":{},"_DailyWheel":{},"_DailyAdWheelCount":{},"_DailyBI":{},)"
              R"("_DailyTargetRewardCollected":{},"_LevelScore":{},"_DailyAdPlayCount":{},"_PurchaseTransactions":{}})");
    // Listeners find events by this text, which keeps the field's own spelling, including the
    // inner underscore.
    EXPECT_EQ(StorageUserInfo::StorageUserInfo_Change_LevelBox_GainLevel, "StorageUserInfo_Change_LevelBox_GainLevel");
    EXPECT_EQ(StorageAccountInfo::StorageAccountInfo_Change_adChannel, "StorageAccountInfo_Change_adChannel");
}

TEST_F(RecordTest, CountedWriteFiresAndRaisesBothCounters) {
    std::vector<std::string> level, storageVersion;
    Listen<int, int>(StorageUserInfo::StorageUserInfo_Change_Level, level);
    Listen<int, int>(StorageAccountInfo::StorageAccountInfo_Change_StorageVersion, storageVersion);
    user->Level(3);
    // Gives StorageVersion a known base of 10. Both event lists are emptied afterwards so that
    // only the write under test is seen.
    account->StorageVersion(10);  // uncounted: event only
    level.clear();
    storageVersion.clear();
    const auto before = Version();

    // One write moves three things: the level, LocalVersion by 1, and StorageVersion from 10 to
    // 11, which fires an event of its own.
    user->Level(4);
    EXPECT_EQ(level, std::vector<std::string>{"3;4;"});
    EXPECT_EQ(Version(), before + 1);
    EXPECT_EQ(account->StorageVersion(), 11);
    EXPECT_EQ(storageVersion, std::vector<std::string>{"10;11;"});

    user->Level(4);  // same value
    EXPECT_EQ(level.size(), 1u);
    EXPECT_EQ(Version(), before + 1);
}

TEST_F(RecordTest, TextWritesCompareAbsentAndEmptyAndOnlySomeFieldsCount) {
    std::vector<std::string> uid, nick;
    Listen<Text, Text>(StorageAccountInfo::StorageAccountInfo_Change_Uid, uid);
    Listen<Text, Text>(StorageUserInfo::StorageUserInfo_Change_NickName, nick);
    const auto before = Version();

    // Going from absent to empty is a change and fires; writing empty again is not. Three writes
    // therefore give two events.
    account->Uid(std::string());
    account->Uid(std::string());
    account->Uid(std::string("U7"));
    EXPECT_EQ(uid, (std::vector<std::string>{"null;'';", "'';'U7';"}));
    EXPECT_EQ(Version(), before) << "ids are not counted";

    user->NickName(std::string("Ann"));
    EXPECT_EQ(nick, std::vector<std::string>{"null;'Ann';"});
    EXPECT_EQ(Version(), before + 1);

    // Each write differs from the fresh value, so whether the version moves depends only on the
    // field. For example, LoginRewardLastDay gets -1 because 0 would equal its default and count
    // nothing.
    struct Case {
        const char* name;
        std::function<void()> write;
        bool counted;
    } cases[] = {
        {"HasSetDefault", [&] { user->HasSetDefault(true); }, false},
        {"HasGive5Star", [&] { user->HasGive5Star(true); }, false},
        {"DevId", [&] { account->DevId(std::string("d")); }, false},
        {"AppVersion", [&] { account->AppVersion(std::string("1")); }, false},
        {"StorageId", [&] { account->StorageId(3); }, false},
        {"OtherData", [&] { account->OtherData(std::string("x")); }, true},
        {"InstallTime", [&] { account->InstallTime(5); }, true},
        {"OnlineDay", [&] { account->OnlineDay(5); }, true},
        {"adChannel", [&] { account->adChannel(std::string("c")); }, true},
        {"Rated", [&] { user->Rated(true); }, true},
        {"LoginRewardLastDay", [&] { user->LoginRewardLastDay(-1); }, true},
    };
    for (auto& c : cases) {
        // Taken anew for each case, so counted writes earlier in the table do not shift the later
        // comparisons.
        const auto v = Version();
        c.write();
        EXPECT_EQ(Version(), v + (c.counted ? 1 : 0)) << c.name;
    }
}

TEST_F(RecordTest, DictionaryItemWritesFireKeyOldAndNew) {
    std::vector<std::string> goods;
    Listen<int, int, int>(StorageUserInfo::StorageUserInfo_Change_GoodsCount, goods);
    auto& dict = user->GoodsCount();
    const auto before = Version();

    EXPECT_EQ(dict.Item(9), 0);
    EXPECT_FALSE(dict.ContainsKey(9)) << "a read inserts nothing";

    // Storing 0 under a missing key still counts, because it adds the key, even though a read gave
    // 0 before. The second write is equal and ignored, and the third goes from 0 to 12: two events
    // and two counts.
    dict.Item(5, 0);
    dict.Item(5, 0);
    dict.Item(5, 12);
    EXPECT_EQ(goods, (std::vector<std::string>{"5;0;0;", "5;0;12;"}));
    EXPECT_EQ(Version(), before + 2);
    EXPECT_EQ(dict.Item(5), 12);
    EXPECT_EQ(user->ToJson()["_GoodsCount"].dump(), R"({"5":12})");

    // Add refuses a key that exists, unlike Item, which overwrites it.
    EXPECT_THROW(dict.Add(5, 1), std::invalid_argument);
    EXPECT_EQ(Version(), before + 2) << "a failed add counts nothing";

    EXPECT_FALSE(dict.Remove(77));
    EXPECT_EQ(Version(), before + 3) << "removing an absent key still counts";
    EXPECT_EQ(goods.size(), 2u);
    EXPECT_TRUE(log_->Contains(
        "You are deleting some of the contents of the storage, please double check if you really want to do this"));
}

TEST_F(RecordTest, ListEditsCountAndOnlyAddAndRemoveFire) {
    std::vector<std::string> guides;
    Listen<int>(StorageUserInfo::StorageUserInfo_Change_AlreadyGuide, guides);
    auto& list = user->AlreadyGuide();
    const auto before = Version();

    // Traced: 4 and 8 are added, 8 becomes 9, then 4 is removed, leaving [9]. Five calls count:
    // both adds, the change to 9 and both removes, the failed one included. Only the adds and the
    // successful remove fire, each with the element.
    list.Add(4);
    list.Add(8);
    list.Item(1, 8);  // equal: nothing
    list.Item(1, 9);  // counted, no event
    EXPECT_TRUE(list.Remove(4));
    EXPECT_FALSE(list.Remove(4));
    EXPECT_EQ(guides, (std::vector<std::string>{"4;", "8;", "4;"}));
    EXPECT_EQ(Version(), before + 5);
    EXPECT_EQ(user->ToJson()["_AlreadyGuide"].dump(), "[9]");
    // The list holds one element, so index 3 is out of range; the throw leaves the version as it
    // was.
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_EQ(Version(), before + 5);
}

TEST_F(RecordTest, ListRangeEditsAndReorderingsCountOnceAndFireNothing) {
    std::vector<std::string> guides;
    Listen<int>(StorageUserInfo::StorageUserInfo_Change_AlreadyGuide, guides);
    auto& list = user->AlreadyGuide();
    // Filled before the snapshot, and the log is cleared after it, so counts and warnings below
    // belong to the edits under test.
    list.AddRange({5, 1, 4});
    const auto before = Version();
    log_->Clear();

    list.InsertRange(1, {9, 9});
    EXPECT_EQ(list.Items(), (std::vector<int>{5, 9, 9, 1, 4}));
    list.RemoveRange(1, 2);
    EXPECT_EQ(list.Items(), (std::vector<int>{5, 1, 4}));
    // The comparer returns a negative, zero or positive int, not the bool that std::sort expects.
    // Insert, remove and sort count once each, however many elements move.
    list.Sort([](int a, int b) { return a - b; });
    EXPECT_EQ(list.Items(), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(Version(), before + 3);
    EXPECT_TRUE(guides.empty());
    EXPECT_TRUE(log_->Contains(
        "You are changing some structures of the storage, please double check if you really want to do this"));

    const std::vector<std::string> texts = list.ConvertAll([](int v) { return "g" + std::to_string(v); });
    EXPECT_EQ(texts, (std::vector<std::string>{"g1", "g4", "g5"}));
    EXPECT_EQ(Version(), before + 3) << "converting stores and counts nothing";

    log_->Clear();
    // With three elements, removing two from index 2 would reach past the end, and 4 lies beyond
    // the last insert position. The single warning shows that the refused insert logs none.
    EXPECT_THROW(list.RemoveRange(2, 2), std::out_of_range);
    EXPECT_THROW(list.InsertRange(4, {1}), std::out_of_range);
    EXPECT_EQ(Version(), before + 3) << "a refused range counts nothing";
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 1u) << "the remove warns before it checks";
    EXPECT_EQ(list.Items(), (std::vector<int>{1, 4, 5}));
}

TEST_F(RecordTest, SetAndPairAnnounceAndCountRepeatedWrites) {
    using Framework::Storage::StorageHashSet;
    using Framework::Storage::StoragePair;
    std::vector<std::string> setEvents, pairEvents;
    Listen<int>("TestSet_Change", setEvents);
    Listen<int, int>("TestPair_Change", pairEvents);
    // These two stand alone outside any record, yet their edits still raise the manager's version.
    StorageHashSet<int> set("TestSet_Change");
    StoragePair<std::string, int> pair("TestPair_Change");
    const auto before = Version();

    // Adding 3 twice keeps one element but fires and counts both times. Removing the absent 4
    // counts without an event. That makes three events and four counts.
    set.Add(3);
    set.Add(3);
    EXPECT_EQ(set.Count(), 1u);
    EXPECT_FALSE(set.Remove(4));
    EXPECT_TRUE(set.Remove(3));
    EXPECT_EQ(setEvents, (std::vector<std::string>{"3;", "3;", "3;"}));
    EXPECT_EQ(Version(), before + 4);

    pair.Value(2);
    // Unlike a record's setter, the pair does not compare first: writing 2 over 2 fires "2;2;" and
    // counts again, taking the total from 4 to 6.
    pair.Value(2);
    EXPECT_EQ(pairEvents, (std::vector<std::string>{"0;2;", "2;2;"}));
    EXPECT_EQ(Version(), before + 6);
}

TEST_F(RecordTest, ClearResetsThroughTheSettersAndEmptiesContainers) {
    user->Level(6);
    user->HasSetDefault(true);
    user->GoodsCount().Item(1, 50);
    user->AlreadyGuide().Add(2);
    user->DailyBI().Item("2026_1_2", std::map<int, int>{{1, 3}});
    std::vector<std::string> level, nick;
    Listen<int, int>(StorageUserInfo::StorageUserInfo_Change_Level, level);
    Listen<Text, Text>(StorageUserInfo::StorageUserInfo_Change_NickName, nick);
    const auto before = Version();

    // Level reports 6 to 0 like an ordinary write, and NickName goes from absent to empty, not
    // back to absent. Fields already at their default are silent, but containers count even when
    // empty: only three of the twelve hold anything here.
    user->Clear();
    EXPECT_EQ(level, std::vector<std::string>{"6;0;"});
    EXPECT_EQ(nick, std::vector<std::string>{"null;'';"});
    // Level and NickName, plus the twelve containers; HasSetDefault is not counted.
    EXPECT_EQ(Version(), before + 2 + 12);
    EXPECT_FALSE(user->HasSetDefault());
    EXPECT_EQ(user->GoodsCount().Count(), 0u);
    EXPECT_EQ(user->AlreadyGuide().Count(), 0u);
    EXPECT_EQ(user->DailyBI().Count(), 0u);
}

TEST_F(RecordTest, LoadingMergesWithoutEventsOrCounting) {
    user->NickName(std::string("Local"));
    user->CurStar(2);
    user->AlreadyGuide().Add(1);
    user->GoodsCount().Item(1, 10);
    std::vector<std::string> level;
    Listen<int, int>(StorageUserInfo::StorageUserInfo_Change_Level, level);
    const auto before = Version();

    // Lists are appended without removing duplicates, so {1} and [1,3] give 1, 1, 3. Dictionaries
    // merge by key and keep local key 1 beside the new key 2. Null keeps the local text, and the
    // unknown member is ignored.
    user->FromJson(nlohmann::ordered_json::parse(
        R"({"_Level":7,"_NickName":null,"_AlreadyGuide":[1,3],"_GoodsCount":{"2":5},)"
        R"("_DailyBI":{"2026_1_2":{"4":9}},"_Unknown":1})"));
    EXPECT_EQ(user->Level(), 7);
    EXPECT_EQ(user->CurStar(), 2);
    EXPECT_EQ(user->NickName(), "Local");
    EXPECT_EQ(user->AlreadyGuide().Items(), (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(user->GoodsCount().Item(1), 10);
    EXPECT_EQ(user->GoodsCount().Item(2), 5);
    EXPECT_EQ(user->DailyBI().Item("2026_1_2").at(4), 9);
    EXPECT_TRUE(level.empty());
    EXPECT_EQ(Version(), before);

    // Only a record that is not an object fails; a wrong-typed value keeps what is there.
    EXPECT_ANY_THROW(user->FromJson(nlohmann::ordered_json::parse("[]")));
    EXPECT_NO_THROW(user->FromJson(nlohmann::ordered_json::parse(R"({"_Level":"x","_NickName":5})")));
    EXPECT_EQ(user->NickName(), "Local");
    EXPECT_EQ(user->Level(), 7);
}

}  // namespace
