/*
 * Runs the star race's invitation and ranking panels. SetData hides the list and requests the
 * ranking; the reply is parsed into local lists, moved into the panel and drawn by Refresh, which
 * rebuilds the rows, picks the racing or the finished view and gives the collect button its
 * action. A clock tick updates the countdown and asks for the ranking again when the time is up.
 * Claim sends a second kind of request, whose reply credits the reward through shared data,
 * whether or not the panel still exists. One flag for each kind of request keeps a second one from
 * starting while the first is out.
 */
#include "home/PersonalStarRacePanels.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/CommonUtil.h"
#include "core/DebugUtil.h"
#include "core/EliteUtil.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/Toast.h"
#include "data/UserInfo.h"
#include "engine/CloneNode.h"
#include "engine/ComponentRegistry.h"
#include "engine/Delegate.h"
#include "engine/JsonNumber.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/GameHelper.h"
#include "home/GoodsPanels.h"
#include "home/PersonalRaceStarRankController.h"
#include "net/HttpRequestTool.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace {

using Json = nlohmann::ordered_json;
using goodsui::SetText;
using goodsui::Text;

// Switches the node that carries the component, not just the component, and ignores a child that
// was not found.
template <class T>
void Show(const engine::Ref<T>& c, bool on) {
    if (c) c->GetNode()->SetActive(on);
}

ActivityInfo* Activities() { return ServerDataManager::Inst()->activityInfo(); }

// The reward of the rank, by the rank the entry names.
std::optional<PersonalStarRankRewarInfo> RewardOfRank(const std::vector<PersonalStarRankRewarInfo>& rewards, int rank) {
    // Looks at the rank written in each entry, not at its position, so gaps in the list do no
    // harm. With entries for ranks 1, 2 and 5, rank 5 finds the third and rank 4 finds none.
    for (auto& reward : rewards)
        if (reward.rank == rank) return reward;
    return std::nullopt;
}

// A nickname never set, or still the stand-in one.
bool NickNameUnset() {
    auto* stored = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    // Missing storage and a missing name both end up as nullopt and count as unset.
    const auto name = stored ? stored->NickName() : std::nullopt;
    if (!name) return true;
    // The name is trimmed before the comparison, so " Player " counts as unset and so does a name
    // of blanks alone. The match is exact: "player" counts as a chosen name.
    const auto first = name->find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return true;
    const auto last = name->find_last_not_of(" \t\r\n");
    return name->substr(first, last - first + 1) == "Player";
}

}  // namespace

// ---- invitation

void UIPersonalStarRaceInvitePanel::OnAwake() {
    engine::Node* root = GetNode();
    titleText = ChildComponent<engine::ui::Label>(root, "root/bannerBG/titleText");
    tipText = ChildComponent<engine::ui::Label>(root, "root/Bg1/TipText");
    continueText = ChildComponent<engine::ui::Label>(root, "root/ContinueButton/GreenImage/ContinueText");
    continueBtn = ChildComponent<engine::ui::Button>(root, "root/ContinueButton/GreenImage");
    SetText(titleText, Text(std::string("start_tournament")));
    SetText(tipText, Text(std::string("win_level")));
    SetText(continueText, Text(std::string("continue")));
    // Continue only closes the panel; joining the race needs no request from here.
    goodsui::Bind(continueBtn, {this, &UIPersonalStarRaceInvitePanel::OnContinue});
}

// ---- ranking row

void PersonalStarRankItem::Find() {
    // Both SetData and SetSelected come through here, so either may be called first; the flag
    // limits the child lookup to one pass.
    if (found_) return;
    found_ = true;
    engine::Node* node = GetNode();
    bg = ChildComponent<engine::ui::Image>(node, "bg");
    RankTxt = ChildComponent<engine::ui::Label>(node, "RankTxt");
    NameTxt = ChildComponent<engine::ui::Label>(node, "NameTxt");
    CoinTxt = ChildComponent<engine::ui::Label>(node, "CoinTxt");
    StarTxt = ChildComponent<engine::ui::Label>(node, "StarTxt");
    rank1 = ChildComponent<engine::ui::Image>(node, "rank1");
    rank2 = ChildComponent<engine::ui::Image>(node, "rank2");
    rank3 = ChildComponent<engine::ui::Image>(node, "rank3");
    selected = ChildComponent<engine::ui::Image>(node, "selected");
    CountryFlag = ChildComponent<engine::ui::Image>(node, "CountryFlag");
    GoodsIcon = ChildComponent<engine::ui::Image>(node, "GoodsIcon");
}

void PersonalStarRankItem::SetData(const PersonalStarRankInfo& info, const PersonalStarRankRewarInfo* reward) {
    Find();
    // Every SetData clears the highlight, so SetSelected has to be called after it, as the panel's
    // Refresh does.
    Show(selected, false);
    SetText(RankTxt, std::to_string(info.rank));
    // Ranks 1 to 3 show their own image in place of the number. Rank 2 shows rank2 alone, while
    // rank 4, or a rank below 1, shows the number.
    Show(RankTxt, info.rank < 1 || info.rank > 3);
    Show(rank1, info.rank == 1);
    Show(rank2, info.rank == 2);
    Show(rank3, info.rank == 3);
    SetText(NameTxt, EliteUtil::TrimString(info.nickName, 10, "..."));
    SetText(StarTxt, std::to_string(info.star));
    // The server's text only picks one of the shipped flags.
    if (CountryFlag) CountryFlag->SetSpritePath(UIPersonalStarRacePanel::kFlagFolder + LanguageTool::country2Lang(info.country));
    // A row without a reward hides both the amount and the icon, so nothing left from the template
    // or an earlier call stays visible.
    Show(CoinTxt, reward != nullptr);
    Show(GoodsIcon, reward != nullptr);
    if (reward) {
        SetText(CoinTxt, std::to_string(reward->goodsNum));
        goodsui::SetIcon(GoodsIcon, reward->goodsId, "PersonalStarRankItem");
    }
}

void PersonalStarRankItem::SetSelected(bool on) {
    Find();
    Show(selected, on);
}

// ---- ranking panel

void UIPersonalStarRacePanel::OnAwake() {
    engine::Node* root = GetNode();
    auto node = [root](const char* path) { return engine::Ref<engine::Node>(root->Find(path)); };
    rankContainer = node("root/Scroll View/Viewport/Content");
    loading = ChildComponent<engine::ui::Label>(root, "root/Loading");
    rankItemTemplate = node("root/RankItem");
    title = ChildComponent<engine::ui::Label>(root, "root/Title/Txt");
    racingRankText = ChildComponent<engine::ui::Label>(root, "root/Racing/rankTxt");
    raceFinishedRankText = ChildComponent<engine::ui::Label>(root, "root/RaceFinished/rank/value");
    rewardNumText = ChildComponent<engine::ui::Label>(root, "root/RaceFinished/reward/value");
    rewardGoodsIcon = ChildComponent<engine::ui::Image>(root, "root/RaceFinished/reward/Image");
    cdText = ChildComponent<engine::ui::Label>(root, "root/cdBg/cdTxt");
    collectBtn = ChildComponent<engine::ui::Button>(root, "root/CollectButton/GreenImage");
    collectText = ChildComponent<engine::ui::Label>(root, "root/CollectButton/GreenImage/Text");
    closeBtn = ChildComponent<engine::ui::Button>(root, "root/CloseBtn");
    racingGroup_ = node("root/Racing");
    finishedGroup_ = node("root/RaceFinished");
    // Neither view shows until a reply has been drawn; Refresh then turns on exactly one of them.
    if (racingGroup_) racingGroup_->SetActive(false);
    if (finishedGroup_) finishedGroup_->SetActive(false);
    // The template itself stays hidden and serves only as the source of the clones, which Refresh
    // activates one by one.
    if (rankItemTemplate) rankItemTemplate->SetActive(false);
    Show(loading, false);
    SetText(title, Text(std::string("start_tournament")));
    SetText(loading, Text(std::string("loading")));
    goodsui::Bind(closeBtn, {this, &UIPersonalStarRacePanel::OnCloseBtn});
}

void UIPersonalStarRacePanel::SetData(const UIArgs&) {
    // The old list and countdown disappear before the request, so a failure leaves only the
    // message on screen. Refresh brings both back.
    if (rankContainer) rankContainer->SetActive(false);
    Show(cdText, false);
    Show(loading, true);
    SetText(loading, Text(std::string("loading")));
    const ActivityItem* item = Activities()->GetActivityItem(PersonalRaceStarRankController::activityName);
    // The activity is copied again on each call, even when a request is already out; the pending
    // reply is then drawn with this newer copy.
    activityItem = item ? std::optional<ActivityItem>(*item) : std::nullopt;
    if (rankRequesting_) return;
    if (!goodsui::ProfileReady()) {
        DebugUtil::LogWarning("UIPersonalStarRacePanel: no profile loaded; the ranking is not asked for");
        // Uses the same path as a failed request, so the collect button still gets an action that
        // closes the panel.
        OnRankingError();
        return;
    }
    auto body = std::make_shared<ActivityRankingBody>();
    body->activityUuid = activityItem ? activityItem->activityUuid : std::string();
    UserInfo* user = DataManager::Inst()->userInfo();
    body->level = user->Level();
    body->totalStar = user->GetGoodsCount(Table::GoodsId.Star());
    // Set before sending, so a callback that ran inside the call could still clear it. Set
    // afterwards, it would stay true and block later requests.
    rankRequesting_ = true;
    // The callbacks hold this reference and test it, because the panel can be destroyed before the
    // reply arrives.
    engine::Ref<UIPersonalStarRacePanel> self(this);
    HttpRequestTool::SendMessage(
        body,
        [self](const std::string& reply) {
            if (self) self->OnRankingReply(reply);
        },
        [self](const std::string&) {
            if (self) self->OnRankingError();
        });
}

void UIPersonalStarRacePanel::ParseRanking(const std::string& reply, std::vector<PersonalStarRankInfo>& ranks,
                                           std::vector<PersonalStarRankRewarInfo>& rewards, int& rank) {
    // Malformed text throws here, and a wrong shape throws below before the output lists are
    // cleared. Entries that are not objects are skipped, so one odd row does not reject the whole
    // reply.
    const Json json = Json::parse(reply);
    if (!json.is_object()) throw std::runtime_error("the ranking reply is not an object");
    auto rankList = json.find("rankInfo"), rewardList = json.find("rewardInfo");
    if (rankList == json.end() || !rankList->is_array() || rewardList == json.end() || !rewardList->is_array())
        throw std::runtime_error("the ranking reply lacks \"rankInfo\" or \"rewardInfo\"");
    ranks.clear();
    rewards.clear();
    for (auto& row : *rankList)
        if (row.is_object()) ranks.push_back(PersonalStarRankInfo::FromJson(row));
    for (auto& row : *rewardList)
        if (row.is_object()) rewards.push_back(PersonalStarRankRewarInfo::FromJson(row));
    // Refresh relies on this order, because it finds rewards by position. The stable sort keeps
    // entries of equal rank in the order the server sent them.
    std::stable_sort(ranks.begin(), ranks.end(), [](auto& a, auto& b) { return a.rank < b.rank; });
    std::stable_sort(rewards.begin(), rewards.end(), [](auto& a, auto& b) { return a.rank < b.rank; });
    // A reply without a rank falls back to 0, which Refresh treats as having no reward.
    rank = engine::ReadJsonMember<int>(json, "rank", 0, "ranking reply");
}

void UIPersonalStarRacePanel::OnRankingReply(const std::string& reply) {
    // Cleared before parsing, which may throw; the flag is then already free for the next request.
    rankRequesting_ = false;
    std::vector<PersonalStarRankInfo> ranks;
    std::vector<PersonalStarRankRewarInfo> rewards;
    int rank = 0;
    // A broken reply throws here, before anything changed, and reaches the error path.
    ParseRanking(reply, ranks, rewards, rank);
    Show(loading, false);
    DebugUtil::Log("UIPersonalStarRacePanel ranking: " + reply);
    rankInfos = std::move(ranks);
    rewardInfos = std::move(rewards);
    myRank = rank;
    Refresh();
}

void UIPersonalStarRacePanel::OnRankingError() {
    rankRequesting_ = false;
    DebugUtil::LogWarning("UIPersonalStarRacePanel: the ranking could not be had; the list stays hidden");
    // The loading label doubles as the error line, so it is shown again here with another text.
    Show(loading, true);
    SetText(loading, Text(std::string("no_internet")));
    SetText(collectText, Text(std::string("continue")));
    SetCollectAction(false);
}

void UIPersonalStarRacePanel::SetCollectAction(bool claim) {
    if (!collectBtn) return;
    // Both actions are removed before one is bound. Without this, repeated refreshes would stack
    // handlers, and one tap could claim and close together.
    goodsui::Unbind(collectBtn, {this, &UIPersonalStarRacePanel::Claim});
    goodsui::Unbind(collectBtn, {this, &UIPersonalStarRacePanel::ClosePanel});
    if (claim)
        goodsui::Bind(collectBtn, {this, &UIPersonalStarRacePanel::Claim});
    else
        goodsui::Bind(collectBtn, {this, &UIPersonalStarRacePanel::ClosePanel});
}

void UIPersonalStarRacePanel::Refresh() {
    if (rankContainer) rankContainer->SetActive(true);
    Show(cdText, true);
    // Rows are rebuilt from scratch on each refresh: the old nodes are destroyed first, and only
    // then are the references to them dropped.
    for (auto& row : rankDisplayItems)
        if (row) engine::Node::Destroy(row->GetNode());
    rankDisplayItems.clear();

    for (size_t i = 0; i < rankInfos.size(); ++i) {
        if (!rankItemTemplate || !rankContainer) break;
        engine::Node* copy = engine::CloneNode(*rankItemTemplate, rankContainer.Get());
        copy->SetLocalScale(engine::Vec3::One());
        copy->SetActive(true);
        auto* row = copy->GetComponent<PersonalStarRankItem>();
        if (!row) {
            DebugUtil::LogError("UIPersonalStarRacePanel: the row template has no PersonalStarRankItem");
            // The copy is already attached to the list, so it has to be destroyed. The loop stops
            // because every further clone would lack the component too.
            engine::Node::Destroy(copy);
            break;
        }
        // Rows and rewards pair by position in the two sorted lists. With 10 rows and 3 rewards,
        // rows 0 to 2 get one and the other seven get null. The pointer is used only during the
        // call.
        row->SetData(rankInfos[i], i < rewardInfos.size() ? &rewardInfos[i] : nullptr);
        row->SetSelected(rankInfos[i].rank == myRank);
        rankDisplayItems.emplace_back(row);
    }

    // Removes the tick of an earlier refresh, so at most one is registered and a finished race has
    // none.
    StopTick();
    const int now = SystemClock::Now();
    const bool running = activityItem && activityItem->isRewarded <= 0 && now < activityItem->CompetitionEndTime;
    const PersonalStarRankRewarInfo* reward = nullptr;
    if (running) {
        finished = false;
        // Fills in the countdown at once instead of leaving the old text until the first tick.
        OnSecond();
        SystemClock::AddListener(engine::Action(this, &UIPersonalStarRacePanel::OnSecond));
        SetText(racingRankText, std::to_string(myRank));
    } else {
        finished = true;
        SetText(cdText, Text(std::string("finished")));
        SetText(raceFinishedRankText, std::to_string(myRank));
        SetText(racingRankText, std::to_string(myRank));
        // Rank 2 with 5 rewards reads index 1; rank 0, or a rank past the end, gives none. The
        // lower bound is tested first, since a negative rank would turn into a huge size_t in the
        // cast.
        if (myRank >= 1 && static_cast<size_t>(myRank) <= rewardInfos.size()) reward = &rewardInfos[myRank - 1];
        Show(rewardNumText, reward != nullptr);
        Show(rewardGoodsIcon, reward != nullptr);
        if (reward) {
            SetText(rewardNumText, std::to_string(reward->goodsNum));
            goodsui::SetIcon(rewardGoodsIcon, reward->goodsId, "UIPersonalStarRacePanel");
        }
    }
    if (racingGroup_) racingGroup_->SetActive(!finished);
    if (finishedGroup_) finishedGroup_->SetActive(finished);
    // No activity counts as rewarded, so the dereferences of activityItem below are reached only
    // when there is one.
    const bool rewarded = !activityItem || activityItem->isRewarded > 0;
    if (rewarded || activityItem->IsRacing()) {
        SetText(collectText, Text(std::string("continue")));
        SetCollectAction(false);
    } else {
        SetCollectAction(true);
        // The text is "finished" only when the competition time has passed and no reward was found
        // for the rank. In the running branch reward stays null, which is why the time is tested
        // as well.
        SetText(collectText, Text(std::string(now < activityItem->CompetitionEndTime || reward ? "claim" : "finished")));
    }
}

// With CompetitionEndTime 1000, a tick at 940 shows 60 seconds and one at 1000 reloads. The tick
// is removed before the reload; otherwise a failed request would be followed by another one each
// second.
void UIPersonalStarRacePanel::OnSecond() {
    if (!activityItem) return;
    const int left = activityItem->CompetitionEndTime - SystemClock::Now();
    if (left <= 0) {
        // One reload: the reply's refresh decides whether the countdown goes on.
        StopTick();
        SetData({});
        return;
    }
    SetText(cdText, CommonUtil::SecondToTimeFormat(left));
}

void UIPersonalStarRacePanel::Claim() {
    if (claimRequesting_ || !activityItem) return;
    // The panel's copy of the activity may be older than a claim settled since, so the shared mark
    // is checked as well.
    if (activityItem->isRewarded > 0 || Activities()->IsMarkedRewarded(activityItem->activityUuid)) {
        DebugUtil::LogWarning("UIPersonalStarRacePanel: the reward of this race was already claimed");
        return;
    }
    Show(loading, true);
    SetText(loading, Text(std::string("loading")));
    // Disabled while the claim is out; OnClaimDone and OnClaimError both enable it again.
    if (collectBtn) collectBtn->SetInteractable(false);
    auto body = std::make_shared<ActivityReceiveRewardBody>();
    body->activityUuid = activityItem->activityUuid;
    body->activityName = activityItem->activityName;
    claimRequesting_ = true;
    // The reward is settled even when the panel is gone by the time the reply comes.
    const std::string uuid = activityItem->activityUuid;
    // Captured by value together with the id, because rewardInfos and myRank belong to the panel
    // and may change or vanish before the reply.
    const auto reward = RewardOfRank(rewardInfos, myRank);
    engine::Ref<UIPersonalStarRacePanel> self(this);
    HttpRequestTool::SendMessage(
        body,
        [self, uuid, reward](const std::string& reply) {
            // With exceptions turned off, malformed text gives a discarded value instead of a
            // throw. The claim counts as granted only when "success" reads as 1.
            const Json json = Json::parse(reply, nullptr, false);
            const bool granted = engine::ReadJsonMember<int>(json, "success", 0, "claim reply") == 1;
            DebugUtil::Log("UIPersonalStarRacePanel claim: " + reply);
            ActivityInfo* activities = Activities();
            if (granted && !activities->IsMarkedRewarded(uuid)) {
                // Marked before anything is credited, and tested just above, so one race credits
                // its reward at most once even if two granting replies arrive. A reward with an
                // unknown item or a count of 0 is logged and leaves the race marked.
                activities->MarkRewarded(uuid);
                if (reward && reward->goodsNum > 0 && goodsui::KnownGoods(reward->goodsId, "UIPersonalStarRacePanel"))
                    GameHelper::AddHomeGoods(reward->goodsId, reward->goodsNum);
                else if (reward)
                    DebugUtil::LogError("UIPersonalStarRacePanel: the reward entry of the rank is not a goods count; nothing credited");
            } else if (granted) {
                DebugUtil::LogWarning("UIPersonalStarRacePanel: a second grant of a rewarded race credits nothing");
            }
            if (self) self->OnClaimDone(granted);
        },
        [self](const std::string&) {
            if (self) self->OnClaimError();
        });
}

void UIPersonalStarRacePanel::OnClaimDone(bool granted) {
    claimRequesting_ = false;
    Show(loading, false);
    if (collectBtn) collectBtn->SetInteractable(true);
    // A refusal shows a toast, but the panel closes either way. Only a failed request keeps it
    // open.
    if (!granted) ShowToast("claim_failure");
    ClosePanel();
}

// The button keeps its Claim action and the flag is cleared, so the player can tap again to retry.
void UIPersonalStarRacePanel::OnClaimError() {
    claimRequesting_ = false;
    if (collectBtn) collectBtn->SetInteractable(true);
    Show(loading, true);
    SetText(loading, Text(std::string("no_internet")));
}

void UIPersonalStarRacePanel::OnCloseBtn() {
    // While the nickname is unset, the close button opens the name panel and leaves this one open.
    // ClosePanel, used by the collect button and after a claim, skips this check.
    if (NickNameUnset()) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameChangeNamePanel, false, {false});
        return;
    }
    ClosePanel();
}

void UIPersonalStarRacePanel::StopTick() {
    SystemClock::RemoveListener(engine::Action(this, &UIPersonalStarRacePanel::OnSecond));
}

void UIPersonalStarRacePanel::OnClose() { StopTick(); }

// Covers a panel destroyed without being closed; the clock would otherwise keep calling OnSecond
// on it.
void UIPersonalStarRacePanel::OnDestroy() {
    StopTick();
    BaseUI::OnDestroy();
}

void RegisterPersonalStarRacePanels() {
    RegisterPanel<UIPersonalStarRaceInvitePanel>("UIPersonalStarRaceInvitePanel");
    RegisterPanel<UIPersonalStarRacePanel>("UIPersonalStarRacePanel");
    // The row is registered as a plain component, because Refresh expects to find it on each clone
    // of the template.
    engine::ComponentRegistry::Register<PersonalStarRankItem>("PersonalStarRankItem");
}
