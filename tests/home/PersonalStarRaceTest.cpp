/*
 * Checks the personal star race from the server's activity list to the waiting reward: the cached
 * list, the home widget, the invitation, the ranking panel and the question for a nickname on
 * closing. A fake game server answers the requests, so a step sends, pumps frames until the
 * request queue is idle, and then reads panels, preferences and request counts. The end times, the
 * rank and the rewarded mark of the race entry decide whether the widget shows, which panel a tap
 * opens and whether a reward can be claimed. Countdown checks move the wall clock by hand and step
 * frames past a tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/LoginManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/GameHelper.h"
#include "home/PersonalRaceStarRankController.h"
#include "home/PersonalStarRacePanels.h"
#include "home/UIHome2.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/PopStackManager.h"
#include "ui/UIModuleEnum.h"

namespace {

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using testsupport::FakeGameServer;
using Json = nlohmann::ordered_json;

constexpr int kNow = 1'700'000'000;

// One entry of the activity list. Racing runs until competitionEnd and the activity until end,
// which the tests move separately. A rank of 0 means none yet, and rewarded is 0 or 1.
Json Race(const std::string& uuid, int start, int competitionEnd, int end, int rank = 0, int rewarded = 0) {
    return {{"StartTime", start},       {"CompetitionEndTime", competitionEnd},
            {"EndTime", end},           {"activityName", "psr"},
            {"activityUuid", uuid},     {"rank", rank},
            {"isRewarded", rewarded}};
}

// The shipped content and tables, the profile in memory, a signed-in player and the game server
// on 127.0.0.1.
class PersonalStarRaceTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(kNow);
        GameConfig::Inst()->DebugEnable = true;
        // The countdowns hang on this clock's one-second tick, so it is created up front.
        SystemClock::Inst();
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        // Sends the game's requests to the fake server, which has to happen before a test fetches
        // its first list.
        server_->UseAsGateway();
        StorageManager::Inst()->GetStorage<StorageAccountInfo>()->Uid(std::string("U1"));
        LoginManager::Inst()->Session = "debug_session";
        // Level 10 is high enough for the race and the tutorial counts as seen, so the widget can
        // show without queueing an invitation. The invitation test takes the mark back.
        User()->Level(10);
        Stored()->NickName(std::string("Ann"));
        Stored()->HasTutorialPersonalRace(true);
    }
    void TearDown() override {
        // The time-out is static and some tests shorten it, so it is put back here. The server
        // goes last, after the panels that may still have requests out.
        HttpRequestTool::TimeoutSeconds = 8;
        PanelTest::TearDown();
        server_.reset();
    }

    static UserInfo* User() { return DataManager::Inst()->userInfo(); }
    static StorageUserInfo* Stored() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    static ActivityInfo* List() { return ServerDataManager::Inst()->activityInfo(); }
    // Frames of one millisecond give the network real time to answer while game time hardly moves,
    // so waiting does not drive the ticks on.
    bool Pump(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] { StepFrames(1, 0.001); }, done);
    }
    // Both conditions are needed: between two queued requests none may be out although one is
    // still waiting.
    void Settle() {
        Pump([] { return !HttpRequestTool::Inst()->IsRequesting() && HttpRequestTool::Inst()->WaitingCount() == 0; });
    }
    // The server's list, fetched as every home entry does.
    void Fetch(Json races) {
        server_->SetActivities(std::move(races));
        List()->GetAllActivity();
        Settle();
    }
    // Opening the panel asks the server for the ranking, so by the time it is returned the panel
    // has dealt with the answer or the failure.
    UIPersonalStarRacePanel* OpenRanking() {
        auto* panel = dynamic_cast<UIPersonalStarRacePanel*>(Manager()->ShowUI(UIPersonalStarRacePanel::kPath));
        Settle();
        return panel;
    }
    static std::string Text(const engine::Ref<engine::ui::Label>& label) { return label ? label->Text() : "<none>"; }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) { return c && c->GetNode()->ActiveInHierarchy(); }
    // How often the one-second tick calls the method of that object.
    template <class T>
    static int Ticks(T* target, void (T::*method)()) {
        // A listener matches when object and method are both the same, so other listeners on the
        // tick are not counted.
        int n = 0;
        for (auto& listener : SystemClock::OnSecond)
            if (listener == engine::Action(target, method)) ++n;
        return n;
    }
    // Adds up the amounts of all goods waiting for the next home entry, so a reward of 300
    // credited twice would read 600.
    static int PendingGoods() {
        int n = 0;
        for (auto& [id, count] : GameHelper::Inst()->addGoodsAtHome) n += count;
        return n;
    }

    std::unique_ptr<FakeGameServer> server_;
};

TEST_F(PersonalStarRaceTest, ListIsCachedAndTheWidgetFollowsTheRaceOnTheHomePage) {
    // The second entry has nothing but a name and still counts as an activity, while the code
    // field of the reply does not.
    Fetch(Json::array({Race("r1", kNow - 100, kNow + 3600, kNow + 7200), {{"activityName", "other"}}}));
    ASSERT_NE(List()->GetActivityItem("psr"), nullptr) << "the reply's code is not an activity";
    EXPECT_EQ(List()->activities.size(), 2u);
    EXPECT_NE(engine::Prefs::GetString(ActivityInfo::AcitivityInfoCacheKey).find("\"r1\""), std::string::npos);
    EXPECT_EQ(ActivityInfo().activities.size(), 2u) << "a new run starts from the cache";

    auto* home = dynamic_cast<UIHome2*>(Manager()->ShowUI(UIHome2::kPath));
    ASSERT_TRUE(home && home->personalRaceStarRankController);
    // The reference points into the open home page, which therefore has to stay open to the end of
    // the test.
    PersonalRaceStarRankController& widget = *home->personalRaceStarRankController;
    ASSERT_TRUE(widget.tipText && widget.rankText && widget.animator && widget.button);

    struct Case {
        const char* what;
        int level, competitionEnd, end, rank, rewarded;
        bool shown;
        std::string tip, rankText;
    };
    const std::string finished = LanguageTool::Get("finished");
    // 3600 seconds of racing read 01:00:00. Without a rank the widget goes as soon as either the
    // racing time or the activity is over. A rank keeps it up as finished even when both have
    // ended, and a rank with the reward taken shows finished although 60 seconds of racing remain.
    const Case cases[] = {
        {"racing", 10, kNow + 3600, kNow + 7200, 0, 0, true, "01:00:00", ""},
        {"below the opening level", Table::GameConst.PersonalStarRaceOpenLevel() - 1, kNow + 3600, kNow + 7200, 0, 0, false, "", ""},
        {"over without a rank", 10, kNow - 1, kNow + 7200, 0, 0, false, "", ""},
        {"activity ended first", 10, kNow + 3600, kNow - 1, 0, 0, false, "", ""},
        {"over with a rank", 10, kNow - 1, kNow - 1, 4, 0, true, finished, "4"},
        {"ranked and rewarded while racing", 10, kNow + 60, kNow + 7200, 2, 1, true, finished, "2"},
    };
    auto ticks = [&] { return Ticks(&widget, &PersonalRaceStarRankController::OnSecond); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is set before the fetch, since the arriving list is what brings the widget up
        // to date; Refresh() is not called here.
        User()->Level(c.level);
        // Every row gets its own uuid, because the rewarded mark and a local win belong to one run
        // and would reach into the next row.
        Fetch(Json::array({Race("r-" + std::string(c.what), kNow - 100, c.competitionEnd, c.end, c.rank, c.rewarded)}));
        EXPECT_EQ(widget.GetNode()->ActiveSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(widget.tipText->Text(), c.tip);
        EXPECT_EQ(widget.rankText->Text(), c.rankText);
        // A finished race needs no tick, and a row that follows another countdown must not add a
        // second listener.
        EXPECT_EQ(ticks(), c.tip == finished ? 0 : 1) << "one countdown at most";
    }

    // The countdown runs to the end of the racing time, then the widget hides itself.
    Fetch(Json::array({Race("r9", kNow - 100, kNow + 2, kNow + 7200)}));
    EXPECT_EQ(widget.tipText->Text(), "00:02");
    // With the end at kNow + 2 the text goes from 00:02 to 00:01. When nothing remains, the
    // widget, having no rank, hides and drops its tick.
    engine::WallClock::SetFixed(kNow + 1);
    StepFrames(70);
    EXPECT_EQ(widget.tipText->Text(), "00:01");
    engine::WallClock::SetFixed(kNow + 2);
    StepFrames(70);
    EXPECT_FALSE(widget.GetNode()->ActiveSelf());
    EXPECT_EQ(ticks(), 0);

    Fetch(Json::array({Race("r10", kNow - 100, kNow + 3600, kNow + 7200)}));
    ASSERT_EQ(ticks(), 1);
    widget.OnClose();
    EXPECT_EQ(ticks(), 0) << "a closed page leaves no tick behind";
}

TEST_F(PersonalStarRaceTest, InvitationQueuesOnceAndATapOpensTheRightPanel) {
    // With the tutorial mark off the widget queues the invitation. The queue is emptied first, so
    // the count below starts from nothing.
    Stored()->HasTutorialPersonalRace(false);
    PopStackManager::Inst()->Clear();
    server_->SetActivities(Json::array({Race("r1", kNow - 100, kNow + 3600, kNow + 7200)}));
    List()->GetAllActivity();
    Settle();
    auto* home = dynamic_cast<UIHome2*>(Manager()->ShowUI(UIHome2::kPath));
    ASSERT_TRUE(home && home->personalRaceStarRankController);
    PersonalRaceStarRankController& widget = *home->personalRaceStarRankController;
    // One more refresh after the opening of the page must leave the number of invitations at one;
    // the tutorial mark is set by then.
    widget.Refresh();
    int invitations = 0;
    for (auto& pop : PopStackManager::Inst()->PopStack)
        if (pop.UIName == UIModuleEnum::UIPersonalStarRaceInvitePanel) {
            ++invitations;
            EXPECT_EQ(pop.popIndex, 200);
        }
    EXPECT_EQ(invitations, 1);
    EXPECT_TRUE(Stored()->HasTutorialPersonalRace());
    // Takes the queued invitation away, so that the panel found next is the one opened by the tap.
    PopStackManager::Inst()->Clear();

    // Closes the panel it finds, so that the next tap starts without one. The texts of the
    // invitation are therefore read before this is called.
    auto opened = [&](const char* path) {
        BaseUI* ui = Manager()->GetUI(path);
        if (ui) Manager()->CloseUI(ui, nullptr, true);
        return ui != nullptr;
    };
    // Not raced yet: the invitation, with its texts.
    widget.OnClick();
    auto* invite = dynamic_cast<UIPersonalStarRaceInvitePanel*>(Manager()->GetUI(UIPersonalStarRaceInvitePanel::kPath));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(Text(invite->titleText), LanguageTool::Get("start_tournament"));
    EXPECT_EQ(Text(invite->tipText), LanguageTool::Get("win_level"));
    EXPECT_TRUE(opened(UIModuleEnum::UIPersonalStarRaceInvitePanel));

    // A win while racing: the profile goes to the server first, the ranking 0.1 s later.
    EventUtil::EventDispatcher::TriggerEvent(EventKey::OnLevelWin);
    // The list still has rank 0, so this local mark is what leads the next tap to the ranking.
    EXPECT_TRUE(widget.localJoined);
    // Counted before the tap, so that the push it causes shows as an increase.
    const size_t pushes = server_->Count(URLConfig::SyncPlayData);
    widget.OnClick();
    EXPECT_FALSE(Manager()->GetUI(UIModuleEnum::UIPersonalStarRacePanel));
    // Eight frames of 1/60 make about 0.133 seconds, enough for the delay of 0.1.
    StepFrames(8, 1.0 / 60.0);
    EXPECT_TRUE(opened(UIModuleEnum::UIPersonalStarRacePanel));
    Settle();
    EXPECT_GT(server_->Count(URLConfig::SyncPlayData), pushes);

    // A new run forgets the win; a rank opens the ranking at once.
    Fetch(Json::array({Race("r2", kNow - 100, kNow + 3600, kNow + 7200)}));
    // The other uuid clears the local win, so the tap leads to the invitation again. Later the
    // same run with rank 5 reaches the ranking without a win.
    EXPECT_FALSE(widget.localJoined);
    widget.OnClick();
    EXPECT_TRUE(opened(UIModuleEnum::UIPersonalStarRaceInvitePanel));
    Fetch(Json::array({Race("r2", kNow - 100, kNow + 3600, kNow + 7200, 5)}));
    widget.OnClick();
    EXPECT_TRUE(opened(UIModuleEnum::UIPersonalStarRacePanel));
    Settle();
}

TEST_F(PersonalStarRaceTest, RankingShowsSortedRowsAndTheRewardIsClaimedExactlyOnce) {
    engine::WallClock::SetFixed(kNow);
    // Racing ended a minute ago, the activity goes on for an hour and there is a rank: the state
    // in which a reward can be claimed.
    Fetch(Json::array({Race("r1", kNow - 7200, kNow - 60, kNow + 3600, 2)}));
    // Rows and rewards come out of order, so the panel has to sort both by rank. Chinese is turned
    // into the flag CN, and the country that is no known name falls back to US.
    server_->SetRanking({{"rank", 2},
                         {"rankInfo", Json::array({
                                          {{"country", "US"}, {"nickName", "Cyrano de Bergerac"}, {"star", 30}, {"rank", 3}},
                                          {{"country", "Chinese"}, {"nickName", "Bo"}, {"star", 50}, {"rank", 2}},
                                          {{"country", "../../etc"}, {"nickName", "Ann"}, {"star", 70}, {"rank", 1}},
                                          {{"country", "Chinese"}, {"nickName", "Di"}, {"star", 10}, {"rank", 4}},
                                      })},
                         {"rewardInfo", Json::array({{{"goodsId", Table::GoodsId.Coin()}, {"goodsNum", 300}, {"rank", 2}},
                                                     {{"goodsId", Table::GoodsId.Coin()}, {"goodsNum", 500}, {"rank", 1}},
                                                     {{"goodsId", Table::GoodsId.Coin()}, {"goodsNum", 100}, {"rank", 3}}})}});
    const int coins = User()->Coins();
    UIPersonalStarRacePanel* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    // The first ranking request names the run and the player's level and asks for the reward list
    // as well.
    auto body = server_->Requests(URLConfig::GetPersonalRaceStarRankInfo).at(0).body;
    EXPECT_EQ(body["activityUuid"], "r1");
    EXPECT_EQ(body["needRewardInfo"], 1);
    EXPECT_EQ(body["level"], 10);

    struct Row {
        std::string rank, name, star, coin, flag;
        int medal;
        bool selected;
    };
    // The long name is cut after ten characters, the blank included, and gets three dots. Ranks 1
    // to 3 show a medal in place of the number, whose text is set all the same. Rank 4 has no
    // reward entry and so no coin text. The selected row is the player's own, rank 2 in the reply.
    const Row expected[] = {
        {"1", "Ann", "70", "500", "Texture/countryFlag/US", 1, false},
        {"2", "Bo", "50", "300", "Texture/countryFlag/CN", 2, true},
        {"3", "Cyrano de ...", "30", "100", "Texture/countryFlag/US", 3, false},
        {"4", "Di", "10", "", "Texture/countryFlag/CN", 0, false},
    };
    ASSERT_EQ(panel->rankDisplayItems.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        PersonalStarRankItem& row = *panel->rankDisplayItems[i];
        EXPECT_EQ(Text(row.NameTxt), expected[i].name);
        EXPECT_EQ(Text(row.StarTxt), expected[i].star);
        EXPECT_EQ(Shown(row.RankTxt), expected[i].medal == 0);
        EXPECT_EQ(Text(row.RankTxt), expected[i].rank);
        EXPECT_EQ(Shown(row.rank1), expected[i].medal == 1);
        EXPECT_EQ(Shown(row.rank2), expected[i].medal == 2);
        EXPECT_EQ(Shown(row.rank3), expected[i].medal == 3);
        EXPECT_EQ(Shown(row.CoinTxt), !expected[i].coin.empty());
        if (!expected[i].coin.empty()) {
            EXPECT_EQ(Text(row.CoinTxt), expected[i].coin);
        }
        EXPECT_EQ(row.CountryFlag->SpritePath(), expected[i].flag);
        EXPECT_EQ(Shown(row.selected), expected[i].selected);
    }
    EXPECT_TRUE(panel->finished);
    EXPECT_EQ(Text(panel->cdText), LanguageTool::Get("finished"));
    EXPECT_EQ(Text(panel->raceFinishedRankText), "2");
    // Taken from the unsorted list, the second entry would be 500.
    EXPECT_EQ(Text(panel->rewardNumText), "300") << "the second entry after sorting";
    EXPECT_EQ(Text(panel->collectText), LanguageTool::Get("claim"));

    panel->Claim();
    panel->Claim();  // a second press while the first is out sends nothing
    Settle();
    EXPECT_EQ(server_->Count(URLConfig::ReceiveActivityReward), 1u);
    EXPECT_EQ(Manager()->GetUI(UIPersonalStarRacePanel::kPath), nullptr) << "the claim closes the panel";
    ASSERT_EQ(GameHelper::Inst()->addGoodsAtHome.size(), 1u);
    EXPECT_EQ(GameHelper::Inst()->addGoodsAtHome[0], std::make_pair(Table::GoodsId.Coin(), 300));
    EXPECT_EQ(User()->Coins(), coins) << "credited at the next home entry, not here";

    // The server lists the run unrewarded again and grants every claim: nothing more is credited.
    server_->SetReply(URLConfig::ReceiveActivityReward, [](const FakeGameServer::Request&) { return Json{{"code", 0}, {"success", 1}}; });
    Fetch(Json::array({Race("r1", kNow - 7200, kNow - 60, kNow + 3600, 2)}));
    // The fetched entry says 0, but the mark kept with the cached list wins, so a server that lags
    // behind the claim does not open the reward again.
    EXPECT_EQ(List()->GetActivityItem("psr")->isRewarded, 1);
    panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->collectText), LanguageTool::Get("continue"));
    // With the reward taken, the press sends no request: the count stays at 1 and the waiting
    // goods at 300.
    panel->Claim();
    Settle();
    EXPECT_EQ(server_->Count(URLConfig::ReceiveActivityReward), 1u);
    EXPECT_EQ(PendingGoods(), 300);
    EXPECT_EQ(ActivityInfo().GetActivityItem("psr")->isRewarded, 1) << "also after a restart";
}

TEST_F(PersonalStarRaceTest, AFailingServerHidesTheFeatureAndChangesNothing) {
    // The time-out of 0.3 seconds lies well under the stall of 2, so a stalled reply ends as a
    // failure.
    HttpRequestTool::TimeoutSeconds = 0.3;
    server_->SetStallSeconds(2);
    const Json race = Json::array({Race("r1", kNow - 7200, kNow - 60, kNow + 3600, 1)});
    // One good fetch comes first; the failures below must leave this list and its cached text as
    // they are.
    Fetch(race);
    const std::string cache = engine::Prefs::GetString(ActivityInfo::AcitivityInfoCacheKey);
    const int coins = User()->Coins();
    struct Case {
        const char* what;
        FakeGameServer::Fault fault;
        std::optional<Json> reply;
    };
    // The first three rows fail before there is any JSON to read. The other three are valid JSON
    // of the wrong shape and have to end in the same way.
    const Case cases[] = {
        {"error status", FakeGameServer::Fault::Http500, std::nullopt},
        {"not JSON", FakeGameServer::Fault::NotJson, std::nullopt},
        {"time-out", FakeGameServer::Fault::Stall, std::nullopt},
        {"lists missing", FakeGameServer::Fault::None, Json{{"code", 0}, {"rank", 1}}},
        {"lists of the wrong type", FakeGameServer::Fault::None, Json{{"rankInfo", "x"}, {"rewardInfo", 3}}},
        {"not an object", FakeGameServer::Fault::None, Json::array({1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : {URLConfig::GetActivityInfo, URLConfig::GetPersonalRaceStarRankInfo}) {
            // Both calls get the same failure, so that the list and the ranking are tried in one
            // case.
            server_->SetFault(name, c.fault);
            // The handler keeps its own copy of the reply, so it does not depend on the row.
            if (c.reply) server_->SetReply(name, [reply = *c.reply](const FakeGameServer::Request&) { return reply; });
        }
        // A new capture for each case, so the message of an earlier failure cannot satisfy the
        // check.
        engine::LogCapture log;
        List()->GetAllActivity();
        Settle();
        // The cached text is compared as a whole, so a bad reply may neither empty it nor write a
        // part of itself into it.
        EXPECT_EQ(engine::Prefs::GetString(ActivityInfo::AcitivityInfoCacheKey), cache);
        ASSERT_NE(List()->GetActivityItem("psr"), nullptr);

        UIPersonalStarRacePanel* panel = OpenRanking();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->RankingRequesting());
        EXPECT_FALSE(panel->rankContainer->ActiveSelf()) << "no list is shown";
        EXPECT_TRUE(panel->rankDisplayItems.empty());
        EXPECT_EQ(Text(panel->loading), LanguageTool::Get("no_internet"));
        EXPECT_EQ(Text(panel->collectText), LanguageTool::Get("continue"));
        EXPECT_TRUE(log.ContainsSubstring("UIPersonalStarRacePanel: the ranking could not be had"));
        // With nothing to claim the button reads continue, and a press closes the panel instead of
        // sending a claim.
        panel->collectBtn->Clicked().Invoke();
        EXPECT_EQ(Manager()->GetUI(UIPersonalStarRacePanel::kPath), nullptr) << "the button closes the panel";
        for (const std::string& name : {URLConfig::GetActivityInfo, URLConfig::GetPersonalRaceStarRankInfo}) {
            // The fault and the canned reply are taken off, so the next case opens on the server's
            // usual behaviour.
            server_->ClearFault(name);
            server_->SetReply(name, nullptr);
        }
    }

    // A claim that fails keeps the reward claimable and credits nothing.
    server_->SetRanking({{"rank", 1}, {"rankInfo", Json::array({{{"rank", 1}, {"nickName", "Me"}}})},
                         {"rewardInfo", Json::array({{{"goodsId", Table::GoodsId.Coin()}, {"goodsNum", 50}, {"rank", 1}}})}});
    UIPersonalStarRacePanel* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    // One panel serves all three claims, so each failure has to leave the button ready for the
    // next press. The fault is set for one request, which lets the refusal further down come
    // through.
    for (const Case& c : {cases[0], cases[1], cases[2]}) {
        SCOPED_TRACE(std::string("claim: ") + c.what);
        server_->SetFault(URLConfig::ReceiveActivityReward, c.fault, 1);
        panel->Claim();
        Settle();
        EXPECT_EQ(Text(panel->loading), LanguageTool::Get("no_internet"));
        EXPECT_TRUE(panel->collectBtn->Interactable());
        EXPECT_EQ(PendingGoods(), 0);
    }
    // A refusal: the toast, the panel closed, nothing credited.
    server_->SetReply(URLConfig::ReceiveActivityReward, [](const FakeGameServer::Request&) { return Json{{"code", 0}, {"success", 0}}; });
    panel->Claim();
    Settle();
    EXPECT_EQ(Manager()->GetUI(UIPersonalStarRacePanel::kPath), nullptr);
    EXPECT_EQ(PendingGoods(), 0);
    EXPECT_EQ(User()->Coins(), coins);
    // A refusal leaves the run unrewarded in the list, as a failure does.
    EXPECT_EQ(List()->GetActivityItem("psr")->isRewarded, 0);
}

TEST_F(PersonalStarRaceTest, TheEndOfTheRaceReloadsOnceAndAClosedPanelStopsTicking) {
    // One second is far below the stall of 60 set later, so the hanging reload ends by time-out
    // and not by an answer.
    HttpRequestTool::TimeoutSeconds = 1;
    Fetch(Json::array({Race("r1", kNow - 100, kNow + 2, kNow + 3600)}));
    UIPersonalStarRacePanel* panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    // Captures the panel variable by reference, so it also counts for the panel opened later.
    auto ticks = [&] { return Ticks(panel, &UIPersonalStarRacePanel::OnSecond); };
    EXPECT_FALSE(panel->finished);
    EXPECT_EQ(Text(panel->cdText), "00:02");
    EXPECT_EQ(Text(panel->collectText), LanguageTool::Get("continue")) << "nothing to claim while racing";
    EXPECT_EQ(ticks(), 1);

    // The race ends while the server hangs: one reload goes out, however many seconds pass.
    server_->SetStallSeconds(60);
    server_->SetFault(URLConfig::GetPersonalRaceStarRankInfo, FakeGameServer::Fault::Stall);
    // The racing time ended at kNow + 2, so the next tick finds it over. The request from opening
    // the panel was the first, and the reload makes the second.
    engine::WallClock::SetFixed(kNow + 5);
    StepFrames(300);
    // The request reaches the server in real time, so its arrival is waited for. The 300 frames
    // after it give a repeated reload the chance to show itself.
    EXPECT_TRUE(Pump([&] { return server_->Count(URLConfig::GetPersonalRaceStarRankInfo) == 2; }));
    StepFrames(300);
    EXPECT_EQ(server_->Count(URLConfig::GetPersonalRaceStarRankInfo), 2u);
    EXPECT_EQ(ticks(), 0);

    // A panel closed while counting down leaves no tick behind.
    server_->ClearFault(URLConfig::GetPersonalRaceStarRankInfo);
    // With the clock at kNow + 5 this run has 595 seconds left, so the reopened panel counts down
    // again.
    Fetch(Json::array({Race("r2", kNow - 100, kNow + 600, kNow + 3600)}));
    Manager()->CloseUI(panel, nullptr, true);
    panel = OpenRanking();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(ticks(), 1);
    // Called directly, so the tick has to be dropped by OnClose() itself, before the manager
    // closes the panel.
    panel->OnClose();
    EXPECT_EQ(ticks(), 0);
    Manager()->CloseUI(panel, nullptr, true);
}

TEST_F(PersonalStarRaceTest, ClosingTheRankingAsksForANicknameFirst) {
    Fetch(Json::array({Race("r1", kNow - 100, kNow + 3600, kNow + 7200)}));
    struct Case {
        const char* what;
        std::optional<std::string> name;
        bool asks;
    };
    // Blanks at the ends do not count: Player with a trailing blank is taken as no name of the
    // player's own, while Player One passes as a real one.
    const Case cases[] = {
        {"never set", std::nullopt, true},
        {"blank", std::string("  "), true},
        {"the stand-in with a trailing blank", std::string("Player "), true},
        {"a real name", std::string("Player One"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stored()->NickName(c.name);
        UIPersonalStarRacePanel* panel = OpenRanking();
        ASSERT_NE(panel, nullptr);
        // When the name is missing, the question opens and the ranking stays open with it; with a
        // real name the ranking just closes.
        panel->OnCloseBtn();
        StepFrames(2);
        BaseUI* ask = Manager()->GetUI(UIModuleEnum::GameChangeNamePanel);
        EXPECT_EQ(ask != nullptr, c.asks);
        EXPECT_EQ(Manager()->GetUI(UIPersonalStarRacePanel::kPath) != nullptr, c.asks);
        // Both panels are closed by hand, since one left open would answer the checks of the next
        // case.
        if (ask) Manager()->CloseUI(ask, nullptr, true);
        if (BaseUI* left = Manager()->GetUI(UIPersonalStarRacePanel::kPath)) Manager()->CloseUI(left, nullptr, true);
    }
}

}  // namespace
