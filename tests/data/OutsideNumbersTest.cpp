/*
 * Feeds numbers that don't fit an int into two JSON readers, the saved profile and the rank reply,
 * and checks that one bad value costs nothing but itself. Each bad literal is pasted raw into a
 * JSON text, next to good values that must still arrive. The parse must not throw, and the log
 * must name the field that was bad. The two readers differ in what they leave behind: a plain
 * profile field keeps its earlier value, while a rank number reads as 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/LevelRankInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "support/EngineFixture.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Rank = KVX::Scripts::Framework::Data::DataFramework::Server::LevelRankInfo;

namespace {

class OutsideNumbersTest : public testsupport::EngineTest {};

// Values that are not an int; each reads as the default with a log line.
const char* const kBad[] = {"1e300", "-1e300", "1180591620717411303424", "\"12\"", "true", "2147483648", "[]"};

TEST_F(OutsideNumbersTest, SavedProfileKeepsTheOtherFieldsAndListItemsPastABadNumber) {
    StorageManager::Inst()->SetInitedForTest(true);
    auto* user = StorageManager::Inst()->GetStorage<StorageUserInfo>();
    for (const char* bad : kBad) {
        SCOPED_TRACE(bad);
        user->Clear();
        // A value other than 0 is needed here, or keeping the old level would look the same as
        // falling back to zero.
        user->Level(4);
        log_->Clear();
        std::string text = std::string(R"({"_Level":)") + bad + R"(,"_CurStar":3,"_AlreadyGuide":[1,)" + bad +
                           R"(,3.7,-0],"_GoodsCount":{"1":)" + bad + R"(,"2":5}})";
        ASSERT_NO_THROW(user->FromJson(nlohmann::ordered_json::parse(text)));
        EXPECT_EQ(user->Level(), 4) << "a bad value keeps what was there";
        EXPECT_EQ(user->CurStar(), 3);
        // A bad list item becomes 0 rather than being left out, so later items keep their index.
        // The fraction 3.7 is cut to 3 and -0 reads as 0.
        EXPECT_EQ(user->AlreadyGuide().Items(), (std::vector<int>{1, 0, 3, 0}));
        EXPECT_EQ(user->GoodsCount().Item(2), 5);
        // One warning for each place the bad value was pasted; 3.7 and -0 add none.
        EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 3u);
        // The log shows the value as the JSON library prints it, which can differ from the
        // literal: 1e300 comes out as 1e+300. Parsing and dumping it here gives the same spelling.
        const std::string shown = nlohmann::ordered_json::parse(bad).dump();
        for (const char* where : {"_Level", "_AlreadyGuide", "_GoodsCount.1"})
            EXPECT_TRUE(log_->ContainsSubstring("saved profile: " + std::string(where) + ": " + shown)) << where;
    }
}

TEST_F(OutsideNumbersTest, RankReplyReadsABadNumberAsZeroAndKeepsTheRestOfTheList) {
    for (const char* bad : kBad) {
        SCOPED_TRACE(bad);
        log_->Clear();
        Rank info;
        // The bad value sits in the first row's rank and in the player's own rank. The score
        // beside each and the whole second row are good and must come through.
        info.ParseRankReply(std::string(R"({"rankInfo":[{"UserName":"Al","UserLevelRank":)") + bad +
                            R"(,"UserLevelScore":7},{"UserName":"Bo","UserLevelRank":2,"UserLevelScore":9}],)"
                            R"("selfInfo":{"rank":)" + bad + R"(,"score":9}})");
        ASSERT_EQ(info.UserLevelRankList.size(), 2u);
        EXPECT_EQ(info.UserLevelRankList[0].UserName, "Al");
        EXPECT_EQ(info.UserLevelRankList[0].UserLevelRank, 0);
        EXPECT_EQ(info.UserLevelRankList[0].UserLevelScore, 7);
        EXPECT_EQ(info.UserLevelRankList[1].UserLevelRank, 2);
        EXPECT_EQ(info.SelfRank, 0);
        EXPECT_EQ(info.SelfScore, 9);
        EXPECT_TRUE(log_->ContainsSubstring("rank row \"UserLevelRank\": "));
        EXPECT_TRUE(log_->ContainsSubstring("rank \"rank\": "));
    }
}

}  // namespace
