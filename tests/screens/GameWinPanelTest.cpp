/*
 * Plays levels to a real win and checks the win panel that follows: its texts, goals, stars,
 * friends ranking and way home. Requests for the home scene are caught by a replaced loader and
 * only recorded, so both buttons can be pressed in turn on one panel, while other scenes load as
 * usual. Where a ranking is involved, the fake server and the account are set up before the level
 * is won, so that a request made on winning finds them. The shared log and recorded scenes are
 * cleared between cases that would otherwise see each other's entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "data/DataManager.h"
#include "data/LoginManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/LevelsManager.h"
#include "level/TargetCounter.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "screens/GameWinPanel.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

using testsupport::FakeGameServer;

std::string Text(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

// A level won by its first tap: the two reds of the top row are the whole goal.
Json OneTapWin(int first, int second, int third) {
    Json level = FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 3, Json::array({ColorGoal({{"Red", 2}})}));
    // The star scores are overwritten so that the caller fixes the stars, not the points of the
    // tap: 1, 2, 3 earns three stars, while a first score of 1,000,000 earns none.
    level["firstStarScore"] = first;
    level["secondStarScore"] = second;
    level["thirdStarScore"] = third;
    return level;
}

class GameWinPanelTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Saved after the base set-up, so a loader installed there is the one that other scenes
        // are passed on to. It may be empty, which the lambda checks before calling it.
        savedLoader_ = LevelsManager::loadScene;
        // The way home is recorded; the level's own scene still loads.
        LevelsManager::loadScene = [this](const std::string& scene) {
            if (scene == GameWinPanel::kHomeScene)
                scenes_.push_back(scene);
            else if (savedLoader_)
                savedLoader_(scene);
        };
    }
    void TearDown() override {
        // The replacement refers to this fixture, so it has to go before the fixture does. The
        // server is released last and is still there while the base class shuts the game down.
        LevelsManager::loadScene = savedLoader_;
        PlayTest::TearDown();
        server_.reset();
    }

    // The player has an account on a game server of the test's own.
    FakeGameServer& Server() {
        // Each call replaces the former server, so its request counts start from zero. A reference
        // from an earlier call is dead after this line.
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
        Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageAccountInfo>()->Uid(
            std::string("U1"));
        LoginManager::Inst()->Session = "debug_session";
        return *server_;
    }

    // Plays the design to its win and steps until the panel's opening has ended.
    GameWinPanel* WinDesign(const Json& level) {
        // Null means that the level could not be entered, and callers have to check for it.
        if (!EnterDesign(level)) return nullptr;
        Tap(0, 3);
        return AwaitPanel();
    }
    GameWinPanel* AwaitPanel() {
        GameWinPanel* win = nullptr;
        // Gives up after 3600 frames and then returns null.
        for (int i = 0; i < 60 * 60 && !win; ++i) {
            StepFrames(1);
            win = dynamic_cast<GameWinPanel*>(UIManager::Inst()->GetUI(GameWinPanel::kPath));
        }
        StepFrames(60);  // the opening and the stars' drop
        return win;
    }
    static int StarsShown(GameWinPanel* win) {
        int n = 0;
        // Stars are numbered from 1, so the result lies between 0 and 3.
        for (int k = 1; k <= 3; ++k) n += win->star(k)->ActiveSelf() ? 1 : 0;
        return n;
    }
    static void Click(GameWinPanel* win, const char* path) {
        win->GetNode()->Find(path)->GetComponent<engine::ui::Button>()->Invoke();
    }
    // Collects one label from each row in list order, so a whole column can be compared at once.
    std::vector<std::string> Rows(GameWinPanel* win, const char* child) {
        std::vector<std::string> out;
        for (engine::Node* row : win->friendList()->Children()) out.push_back(Text(row, child));
        return out;
    }

    std::vector<std::string> scenes_;
    std::function<void(const std::string&)> savedLoader_;
    std::unique_ptr<FakeGameServer> server_;
};

TEST_F(GameWinPanelTest, LevelOneWonShowsItsLevelScoreGoalsAndTheStarsEarnedAndBothButtonsGoHome) {
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_EQ(PlayOut(), ScriptedPlayer::Outcome::Won);
    GameWinPanel* win = AwaitPanel();
    ASSERT_NE(win, nullptr);
    engine::Node* node = win->GetNode();
    EXPECT_EQ(Text(node, "root/titleTxt"), LanguageTool::Get("level") + " 1");
    // The key has to keep this spelling. The last check of this group shows that the lookup finds
    // a text under it.
    EXPECT_EQ(Text(node, "root/ScoreTxt"), LanguageTool::Get("scroe") + ": " + std::to_string(player.score()));
    EXPECT_EQ(Text(node, "root/ContinueButton/Text"), LanguageTool::Get("continue"));
    EXPECT_NE(LanguageTool::Get("scroe"), "scroe") << "the score label has a table row";

    engine::Node* goals = node->Find("root/goals");
    ASSERT_EQ(goals->ChildCount(), Session()->goals.size()) << "level 1 has one colour goal";
    EXPECT_EQ(goals->Child(0)->LocalScale(), (engine::Vec3{1.4f, 1.4f, 1}));
    auto* counter = goals->Child(0)->GetComponent<TargetCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->complete) << "the won goal's counter shows its complete mark";

    const int earned = Session()->GetStarCount();
    // With no star earned, the landing check below would loop over nothing and pass.
    ASSERT_GE(earned, 1);
    EXPECT_EQ(StarsShown(win), earned);
    for (int k = 1; k <= earned; ++k)
        EXPECT_EQ(win->star(k)->LocalPosition(), (engine::Vec3{0, 0, 0})) << "star " << k << " has landed";

    // The recorded loader leaves the panel in place, so the second button can be pressed too. Each
    // press adds one entry.
    Click(win, "root/ContinueButton");
    Click(win, "root/CloseButton");
    EXPECT_EQ(scenes_, (std::vector<std::string>{"HomeScene", "HomeScene"}));
}

TEST_F(GameWinPanelTest, TheStarsShownAreTheStarsEarnedNoneForNoneAndThreeAtMost) {
    struct Case {
        int first, second, third;
        int earned;
    };
    // Star scores far above any score leave a win without stars.
    const Case wins[] = {{1'000'000, 2'000'000, 3'000'000, 0}, {1, 2'000'000, 3'000'000, 1}, {1, 2, 3, 3}};
    for (const Case& c : wins) {
        SCOPED_TRACE("a win earning " + std::to_string(c.earned));
        GameWinPanel* win = WinDesign(OneTapWin(c.first, c.second, c.third));
        ASSERT_NE(win, nullptr);
        ASSERT_EQ(Session()->GetStarCount(), c.earned);
        EXPECT_EQ(StarsShown(win), c.earned);
        Click(win, "root/ContinueButton");
        UIManager::Inst()->CloseUI(win, nullptr, true);
        StepFrames(150);  // the session ends itself
    }

    // Opened by hand with counts a level cannot earn.
    for (const auto& [count, shown] : std::vector<std::pair<int, int>>{{2, 2}, {5, 3}, {-1, 0}}) {
        // Both arguments are built as std::int32_t because std::any is read back by exact type.
        // Counts outside 0 to 3 are clamped: 5 shows three stars and -1 shows none.
        auto* win = dynamic_cast<GameWinPanel*>(
            UIManager::Inst()->ShowUI(GameWinPanel::kPath, false, {std::any(std::int32_t{10}), std::any(std::int32_t{count})}));
        ASSERT_NE(win, nullptr);
        StepFrames(60);
        EXPECT_EQ(StarsShown(win), shown) << "star count " << count;
        UIManager::Inst()->CloseUI(win, nullptr, true);
    }
}

TEST_F(GameWinPanelTest, TheFriendsRankingOfTheLevelJustWonFillsOneRowPerFriend) {
    FakeGameServer& server = Server();
    // The player's own entry arrives with the name x but its row must read "Me", so the shown name
    // follows isSelf and not the reply's text.
    server.SetReply(URLConfig::GetFriendsLevelRank, [](const FakeGameServer::Request&) {
        return Json::parse(R"({"code":0,"rankInfo":[
            {"isSelf":0,"UserName":"Ann","UserLevelRank":1,"UserLevelScore":900},
            {"isSelf":1,"UserName":"x","UserLevelRank":2,"UserLevelScore":500},
            {"isSelf":0,"UserName":"Bo","UserLevelRank":3,"UserLevelScore":100}],
            "selfInfo":{"rank":2,"score":500}})");
    });
    GameWinPanel* win = WinDesign(OneTapWin(1, 2, 3));
    ASSERT_NE(win, nullptr);
    // The reply arrives at no fixed frame, so frames are stepped until rows exist.
    ASSERT_TRUE(testsupport::PumpUntil([&] { StepFrames(1); }, [&] { return !win->friendItems.empty(); }));

    auto sent = server.Requests(URLConfig::GetFriendsLevelRank);
    ASSERT_EQ(sent.size(), 1u);
    // The win has already raised the stored level, so the level just played is one less.
    EXPECT_EQ(sent[0].body["level"], DataManager::Inst()->userInfo()->Level() - 1) << "the level just won";
    EXPECT_EQ(sent[0].body["score"], Session()->score);
    EXPECT_TRUE(win->GetNode()->Find("content2")->ActiveSelf());
    EXPECT_EQ(Rows(win, "bg/name"), (std::vector<std::string>{"Ann", "Me", "Bo"}));
    EXPECT_EQ(Rows(win, "bg/rank"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Rows(win, "bg/score"), (std::vector<std::string>{"900", "500", "100"}));
    std::vector<bool> self;
    for (engine::Node* row : win->friendList()->Children()) self.push_back(row->Find("bg/selfImage")->ActiveSelf());
    EXPECT_EQ(self, (std::vector<bool>{false, true, false})) << "only the player's own row is marked";

    UIManager::Inst()->CloseUI(win, nullptr, true);
    StepFrames(1);
    EXPECT_EQ(win->friendList()->ChildCount(), 0u) << "closing gives the rows back";
}

TEST_F(GameWinPanelTest, AFriendsListThatFailsOrIsNeverAskedForLeavesThePanelWorking) {
    struct Case {
        const char* name;
        FakeGameServer::Fault fault;
        bool account;
        const char* logged;
    };
    // Both faults must leave a log line and no rows. Without an account there must be no request
    // at all, and so no line to look for.
    const Case cases[] = {
        {"server error", FakeGameServer::Fault::Http500, true, "GetFriendsLevelRankData Fail :"},
        {"not JSON", FakeGameServer::Fault::NotJson, true, "GetFriendsLevelRankData"},
        {"no account", FakeGameServer::Fault::None, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGameServer& server = Server();
        server.SetFault(URLConfig::GetFriendsLevelRank, c.fault);
        // Server() sets an account each time, so it is removed only after that call.
        if (!c.account)
            Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageAccountInfo>()->Uid(
                std::string());
        // Both expected messages contain the same method name, so a line left from the first case
        // would satisfy the second.
        log_->Clear();
        scenes_.clear();
        GameWinPanel* win = WinDesign(OneTapWin(1, 2, 3));
        ASSERT_NE(win, nullptr);
        // No rows will come, so the wait is for an idle request queue. Without an account it is
        // idle from the start.
        testsupport::PumpUntil([&] { StepFrames(1); }, [] {
            return !HttpRequestTool::Inst()->IsRequesting() && HttpRequestTool::Inst()->WaitingCount() == 0;
        });
        EXPECT_EQ(server.Count(URLConfig::GetFriendsLevelRank), c.account ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log_->ContainsSubstring(c.logged));
        }
        EXPECT_EQ(win->friendList()->ChildCount(), 0u) << "no rows";
        EXPECT_EQ(StarsShown(win), 3);

        Click(win, "root/CloseButton");
        Click(win, "root/ContinueButton");
        EXPECT_EQ(scenes_, (std::vector<std::string>{"HomeScene", "HomeScene"})) << "both buttons still go home";
        UIManager::Inst()->CloseUI(win, nullptr, true);
        // The finished session needs these frames to end before the next case enters its level.
        StepFrames(150);
    }
}

}  // namespace
}  // namespace playtest
