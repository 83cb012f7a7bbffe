/*
 * Tests the way from a level number to a running session, and the per-attempt state beside it. A
 * number is looked up in the level table, its file is parsed, checked and kept in designs, and
 * starting a level selects a copy of the kept design. The Game scene, LevelDesign::selected and
 * the current SessionInfo show how far a start has come. The managers are singletons, so tests
 * change shared state and put back what would disturb others. The LevelHelper tests at the end
 * need the engine only, without level content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/LevelDesign.h"
#include "core/GameConfig.h"
#include "data/AnalyticsTool.h"
#include "data/StorageManager.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "level/LevelFixture.h"
#include "level/LevelHelper.h"
#include "level/MatchBIHelper.h"
#include "level/LevelsManager.h"
#include "level/SessionAssistant.h"
#include "level/SessionInfo.h"

namespace leveltest {
namespace {

class LevelsManagerTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Level(1, 1, PlainLevel(5, 5, 4, 20).dump());
        // The file id differs from the level number on purpose, so a load that skipped the level
        // table would not find this level.
        Level(2, 12, PlainLevel(6, 5, 5, 25).dump());
        Level(3, 3, PlainLevel(5, 6, 4, 18).dump());
        Level(4, 99, "");                                 // no file
        Level(5, 5, R"x({"colorCount": 3, "slots": [{"position": "(0, 0)", "content": [{"name": "SimpleChip"}]}]})x");
        Level(6, 6, PlainLevel(5, 5, 7, 20).dump());      // seven colours: not playable
        BootLevels();
        // Registered so that a start can really switch scenes. The scene holds nothing but the
        // session component that a start inside it relies on.
        GetEngine().RegisterScene("Game", [] { engine::Node::Create("Session")->AddComponent<SessionAssistant>(); });
    }
    LevelsManager* Levels() { return LevelsManager::Inst(); }
};

TEST_F(LevelsManagerTest, LoadsTheFileNamedByTheLevelTableAndParsesItOnce) {
    Levels()->loadLevel(2);
    auto design = Levels()->currLevelDesign();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->number, 2);
    EXPECT_EQ(design->width(), 6);
    EXPECT_EQ(LevelsManager::FileName(2), "LevelItem_12");

    Levels()->loadLevel(1);
    Levels()->loadLevel(2);
    // The same pointer after loading another level in between shows that the design came from the
    // kept ones and was not parsed again.
    EXPECT_EQ(Levels()->currLevelDesign(), design);
    EXPECT_EQ(Levels()->designs.size(), 2u);
}

TEST_F(LevelsManagerTest, ALevelWithoutAPlayableFileStartsNothing) {
    struct Case {
        int level;
        std::string log;
    };
    // Four ways to fail: 4 has a row but no file, 50 has no row and so no file name after the
    // colon, 5 lacks most of its data, and 6 uses seven colours. The first two fail on lookup, the
    // others after the file was read.
    for (const Case& c : {Case{4, "[E]> 未找到关卡文件，4:LevelItem_99"}, Case{50, "[E]> 未找到关卡文件，50:"},
                          Case{5, "Level 5 (LevelItem_5) is not playable"}, Case{6, "Level 6 (LevelItem_6) is not playable"}}) {
        log_->Clear();
        // Makes a good level current first, since a failed start has to leave that design in
        // place.
        Levels()->loadLevel(1);
        auto before = Levels()->currLevelDesign();
        Levels()->StartLevel(c.level);
        EXPECT_TRUE(log_->ContainsSubstring(c.log)) << c.level;
        EXPECT_TRUE(log_->Contains("No Design")) << c.level;
        EXPECT_EQ(Levels()->designs.count(c.level), 0u) << c.level;
        EXPECT_EQ(Levels()->currLevelDesign(), before) << c.level;
        EXPECT_EQ(LevelDesign::selected, nullptr) << c.level;
    }
    // A scene change takes effect over later frames, so the check waits a little before it says
    // that none was requested.
    StepFrames(3);
    EXPECT_NE(GetEngine().ActiveSceneName(), "Game");
}

// A level file naming goal templates; only the ones the game has can be played.
class GoalTemplateTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        std::ifstream in(std::string(CHIPFALL_SOURCE_DIR) + "/tests/level/data/LevelItem_104.json");
        std::stringstream text;
        text << in.rdbuf();
        Level(1, 104, text.str());
        Level(2, 2, PlainLevel(3, 3, 4, 10, Json::array({CollectionGoalRecord("CollectionGoal"), ColorGoal({{"Red", 3}})})).dump());
        Level(3, 3, PlainLevel(3, 3, 4, 10, Json::array({CollectionGoalRecord("NotAGoal")})).dump());
        // This template does exist, but its component is a counter and not a goal. Finding the
        // template is therefore not enough to accept it.
        WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/Goal/NotAGoal.tpl",
                     R"({"root": {"components": [{"type": "TargetCounter"}]}})");
        BootLevels();
    }
    static Json CollectionGoalRecord(const std::string& prefab) {
        return {{"prefabName", prefab}, {"goalId", 30}, {"parameters", Json::array()}};
    }
};

TEST_F(GoalTemplateTest, ALevelNamingAGoalTheGameDoesNotHaveIsRefusedWithTheFileAndTheTemplate) {
    struct Case {
        int level;
        std::string error;
    };
    for (const Case& c : {Case{1, R"(LevelItem_104: goals[0]: goal template "RainbowGoal" is not one the game has)"},
                          Case{3, R"(LevelItem_3: goals[0]: goal template "NotAGoal" is not one the game has)"}}) {
        SCOPED_TRACE(c.level);
        log_->Clear();
        LevelsManager::Inst()->loadLevel(c.level);
        EXPECT_TRUE(log_->ContainsSubstring(c.error)) << ::testing::PrintToString(log_->Texts());
        // A refused level must not be kept, or a later load would take it from designs without the
        // check.
        EXPECT_EQ(LevelsManager::Inst()->designs.count(c.level), 0u);
    }
    // The counter-example: both goal templates named by level 2 are real, so the level is kept
    // with its two goals.
    log_->Clear();
    LevelsManager::Inst()->loadLevel(2);
    ASSERT_EQ(LevelsManager::Inst()->designs.count(2), 1u) << ::testing::PrintToString(log_->Texts());
    EXPECT_EQ(LevelsManager::Inst()->designs[2]->goals.size(), 2u);
}

TEST_F(LevelsManagerTest, ANumberBelowOneStartsThePlayersLevel) {
    auto* storage = Framework::Storage::StorageManager::Inst();
    storage->SetInitedForTest(true);
    storage->GetStorage<Framework::Storage::StorageUserInfo>()->Level(3);
    for (int n : {0, -3}) {
        // Cleared on each pass, so that the second number can't succeed on what the first one
        // selected.
        LevelDesign::selected.reset();
        Levels()->StartLevel(n);
        ASSERT_NE(LevelDesign::selected, nullptr) << n;
        EXPECT_EQ(LevelDesign::selected->number, 3) << n;
    }
    // With the current design cleared, the getter falls back on the player's level and loads 3 by
    // itself.
    Levels()->currLevelDesign(nullptr);
    EXPECT_EQ(Levels()->currLevelDesign()->number, 3);
    EXPECT_NE(AnalyticsTool::CacheStore().GetString(AnalyticsTool::BatchLogCacheKey).find("\"Enter_Level\""), std::string::npos);
}

TEST_F(LevelsManagerTest, NextLevelStartsThePlayersLevelAndNeverReplaysTheLastOne) {
    auto* storage = Framework::Storage::StorageManager::Inst();
    storage->SetInitedForTest(true);
    auto* user = storage->GetStorage<Framework::Storage::StorageUserInfo>();
    user->Level(2);
    Levels()->NextLevel();
    ASSERT_NE(LevelDesign::selected, nullptr);
    EXPECT_EQ(LevelDesign::selected->number, 2);
    // The table has no level 50, so this start fails. A restart of level 2 would have put a fresh
    // copy into selected, so the unchanged pointer shows that nothing was replayed.
    user->Level(50);
    auto before = LevelDesign::selected;
    Levels()->NextLevel();
    EXPECT_TRUE(log_->Contains("No Design"));
    EXPECT_EQ(LevelDesign::selected, before);
}

TEST_F(LevelsManagerTest, StartingLoadsTheLevelSceneAndARetryInItStartsAFreshCopyAtOnce) {
    Levels()->StartLevel(1);
    // The design in designs stays as it was parsed; what is played is a copy of it, and that copy
    // is also the current design.
    auto kept = Levels()->designs.at(1);
    ASSERT_NE(LevelDesign::selected, nullptr);
    EXPECT_NE(LevelDesign::selected, kept);
    EXPECT_EQ(Levels()->currLevelDesign(), LevelDesign::selected);
    StepFrames(3);
    ASSERT_EQ(GetEngine().ActiveSceneName(), "Game");
    // Switching to the scene does not create a session by itself. The next StartLevel() runs
    // inside the scene and has one ready at once, with no frame stepped.
    EXPECT_EQ(SessionInfo::current(), nullptr);

    Levels()->StartLevel(1);
    SessionInfo* first = SessionInfo::current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level(), 1);
    EXPECT_EQ(first->GetMovesCount(), 20);
    (*first->design())["addedDuringPlay"].Int(1);
    // Holding the first copy keeps its memory in use, so the new copy can't land on the same
    // address and spoil the comparison below.
    auto firstCopy = LevelDesign::selected;

    Levels()->StartLevel(1);
    SessionInfo* second = SessionInfo::current();
    ASSERT_NE(second, first);
    EXPECT_NE(LevelDesign::selected, firstCopy);
    // The parameter added during play lives in the first copy only. It must show up neither in the
    // retry's copy nor in the kept design, or changes would leak from one attempt to the next.
    EXPECT_EQ(FindParameter(second->design()->parameters, "addedDuringPlay"), nullptr);
    EXPECT_EQ(FindParameter(kept->parameters, "addedDuringPlay"), nullptr);
    EXPECT_EQ(Levels()->designs.size(), 1u);
}

TEST_F(LevelsManagerTest, AReadTextReplacesTheKeptDesignAndEmptyTextChangesNothing) {
    Levels()->loadLevel(7, PlainLevel(7, 5, 4, 11).dump());
    ASSERT_EQ(Levels()->designs.count(7), 1u);
    // PlainLevel() writes number 1 into every file, so the 7 comes from the argument and not from
    // the text. Level 7 has no table row either: a text handed in needs no lookup.
    EXPECT_EQ(Levels()->designs.at(7)->number, 7);
    Levels()->loadLevel(7, PlainLevel(8, 5, 4, 11).dump());
    EXPECT_EQ(Levels()->designs.at(7)->width(), 8);
    // Empty text is not parsed, so the design of width 8 stays kept and current.
    Levels()->loadLevel(7, "");
    EXPECT_EQ(Levels()->currLevelDesign()->width(), 8);
}

TEST_F(LevelsManagerTest, FiveMoreMovesAreQueuedOnTheSessionAndAnswerTheFailPanel) {
    // With no session there is nothing to queue on: the call only logs, and the count of retries
    // by ad stays at 0.
    LevelHelper::AddFiveMove(1);
    EXPECT_TRUE(log_->ContainsSubstring("AddFiveMove: no session"));
    EXPECT_EQ(LevelHelper::Inst()->retryReliveCount_byAd, 0);

    SessionInfo::current(std::make_shared<SessionInfo>(Levels()->currLevelDesign()));
    SessionInfo* s = SessionInfo::current();
    LevelHelper::AddFiveMove(1);
    // Both calls queue a booster, but the ad count ends at 1, so the call with 0 does not add to
    // it.
    LevelHelper::AddFiveMove(0);
    ASSERT_EQ(s->mBooster.size(), 2u);
    EXPECT_NE(dynamic_cast<TestBooster*>(s->mBooster[0].Get()), nullptr);
    EXPECT_EQ(s->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Use);
    EXPECT_EQ(LevelHelper::Inst()->retryReliveCount_byAd, 1);
}

// Starts from the plain fixture because the design file and its folder flag have to be in place
// before BootLevels(), which LevelsManagerTest has already called in its SetUp().
class DesignFolderTest : public LevelTest {};

TEST_F(DesignFolderTest, TheDesignersFolderIsReadWhenTheConfigSaysSo) {
    Level(1, 1, PlainLevel(5, 5, 4, 20).dump());
    DesignLevel(1, PlainLevel(7, 5, 4, 20));
    BootLevels();
    GameConfig::Inst()->UseDebugLevel = true;
    LevelsManager::Inst()->loadLevel(1);
    ASSERT_NE(LevelsManager::Inst()->currLevelDesign(), nullptr);
    // Both folders hold a LevelItem_1, and the widths tell them apart: 5 in the release folder, 7
    // in the designers' one.
    EXPECT_EQ(LevelsManager::Inst()->currLevelDesign()->width(), 7);
    // The config is a singleton, so a flag left on would send later tests to the designers'
    // folder.
    GameConfig::Inst()->UseDebugLevel = false;
}

class LevelHelperTest : public testsupport::EngineTest {};

TEST_F(LevelHelperTest, ResetClearsTheAttemptAndKeepsDirectionWinBoostersAndRetries) {
    auto* h = LevelHelper::Inst();
    h->rocketDirection = 2;
    h->ContinuedWinBoosters = {104};
    h->retryCount = 3;
    h->FrontBoosters = {101, 102};
    h->cash = 500;
    h->LevelStar = 3;
    h->ExtraMove = 5;
    h->retryReliveCount = 2;
    h->retryReliveCount_byAd = 1;
    h->oldContinuedWin = 4;
    // Puts an entry into LevelBehaviour, so that the check for an empty one after Reset() means
    // something.
    MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::rocket, 2);
    h->Reset();
    EXPECT_EQ(h->rocketDirection, 2);
    EXPECT_EQ(h->ContinuedWinBoosters, std::vector<std::int32_t>{104});
    EXPECT_EQ(h->retryCount, 3);
    EXPECT_TRUE(h->FrontBoosters.empty());
    EXPECT_TRUE(h->LevelBehaviour.empty());
    // One sum covers five fields, each of which was set to a positive number above.
    EXPECT_EQ(h->cash + h->LevelStar + h->ExtraMove + h->retryReliveCount + h->retryReliveCount_byAd, 0);
    // Its cleared value is -1 and not 0, so it can't be part of the sum.
    EXPECT_EQ(h->oldContinuedWin, -1);
}

TEST_F(LevelHelperTest, BehaviourCountsAreTalliedPerType) {
    using T = MatchBIHelper::MatchBIType;
    EXPECT_EQ(LevelHelper::GetBehaviourCount("20260101", T::bomb), 0);
    MatchBIHelper::GenerateBomb(T::bomb, 1);
    MatchBIHelper::GenerateBomb(T::bomb, 2);
    // The amounts of one type add up, 1 + 2 = 3, and the day passed in does not narrow the result.
    // A type with no entry gives 0.
    EXPECT_EQ(LevelHelper::GetBehaviourCount("any day", T::bomb), 3);
    EXPECT_EQ(LevelHelper::GetBehaviourCount("", T::three_star), 0);
}

}  // namespace
}  // namespace leveltest
