/*
 * Shows the result of a won level and leads the player home. OnAwake finds the nodes; SetData
 * fills the texts, builds the goal counters from the current session, registers the star drop for
 * when the panel has opened, and asks for the friends' ranking, whose reply fills the list later.
 * The flag dropped_ links SetData, DropStars and OnStart, because a start can come after the stars
 * have begun to fall. The buttons, the escape key and a click on the background all end in GoHome,
 * which loads the home scene and does not close the panel itself.
 */
#include "screens/GameWinPanel.h"

#include <algorithm>
#include <string>

#include "assets/Res.h"
#include "data/DataManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/ILevelGoal.h"
#include "level/LevelsManager.h"
#include "level/SessionInfo.h"
#include "level/TargetCounter.h"
#include "ui/LanguageTool.h"
#include "ui/UiTables.h"

namespace {

constexpr float kStarDropHeight = 600;
constexpr float kStarDropSeconds = 0.3f;
// Each star starts 0.1 s after the one before and falls for 0.3 s, so the third lands 0.5 s after
// the drop begins.
constexpr float kStarDropDelays[3] = {0.0f, 0.1f, 0.2f};
constexpr float kCounterScale = 1.4f;

// A panel opened before the game has read its tables shows the text's key.
std::string Lang(const char* key) { return UiTables::Inited() ? LanguageTool::Get(key) : key; }

// A label that was not found is skipped, so the rest of the panel is still filled.
void SetLabel(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Called from OnBegin and from SetData, whichever comes first, since ShowFriends hands over the
// data right after adding the component. The flag spares the second caller the search.
void FriendItem::Find() {
    if (isInit) return;
    engine::Node* node = GetNode();
    head_ = ChildComponent<engine::ui::Image>(node, "bg/head");
    rank_ = ChildComponent<engine::ui::Label>(node, "bg/rank");
    name_ = ChildComponent<engine::ui::Label>(node, "bg/name");
    score_ = ChildComponent<engine::ui::Label>(node, "bg/score");
    self_ = engine::Ref<engine::Node>(node->Find("bg/selfImage"));
    isInit = true;
}

void FriendItem::SetData(const UserLevelRankItem& item) {
    Find();
    SetLabel(rank_, std::to_string(item.UserLevelRank));
    SetLabel(name_, item.UserName);
    SetLabel(score_, std::to_string(item.UserLevelScore));
    if (self_) self_->SetActive(item.isSelf);
}

void GameWinPanel::OnAwake() {
    engine::Node* node = GetNode();
    title_ = ChildComponent<engine::ui::Label>(node, "root/titleTxt");
    scoreText_ = ChildComponent<engine::ui::Label>(node, "root/ScoreTxt");
    continueText_ = ChildComponent<engine::ui::Label>(node, "root/ContinueButton/Text");
    goals_ = engine::Ref<engine::Node>(node->Find("root/goals"));
    // The nodes are numbered from 1 and the array from 0: root/starBG1/star becomes stars_[0].
    for (int k = 0; k < 3; ++k)
        stars_[k] = engine::Ref<engine::Node>(node->Find("root/starBG" + std::to_string(k + 1) + "/star"));
    friends_ = engine::Ref<engine::Node>(node->Find("content2"));
    friendList_ = engine::Ref<engine::Node>(node->Find("content2/FriendBG/friednList"));
    if (auto* button = ChildComponent<engine::ui::Button>(node, "root/ContinueButton").Get())
        button->Clicked().AddListener({this, &GameWinPanel::ContinueClick});
    if (auto* button = ChildComponent<engine::ui::Button>(node, "root/CloseButton").Get())
        button->Clicked().AddListener({this, &GameWinPanel::CloseClick});
}

void GameWinPanel::SetData(const UIArgs& args) {
    score = UIArg<std::int32_t>(args, 0, 0);
    starCount = UIArg<std::int32_t>(args, 1, 0);
    // The flag is lowered and the stars hidden before DropStars is registered, so each opening
    // starts with no star in view.
    dropped_ = false;
    HideStars();
    SessionInfo* session = SessionInfo::current();
    SetLabel(continueText_, Lang("continue"));
    SetLabel(title_, Lang("level") + " " + std::to_string(session ? session->level() : 0));
    SetLabel(scoreText_, Lang("scroe") + ": " + std::to_string(score));
    GenerateGoals();
    OnOpenLister.AddListener({this, &GameWinPanel::DropStars});
    RequestFriends();
    if (friends_) friends_->SetActive(true);
}

void GameWinPanel::OnStart() {
    // Each activation hides the stars; the drop of this opening, when it has begun, keeps them.
    if (!dropped_) HideStars();
}

// With the flag lowered again, the next activation hides the stars until their new drop begins.
void GameWinPanel::OnClose() {
    RemoveFriends();
    dropped_ = false;
}

void GameWinPanel::GenerateGoals() {
    engine::Node* container = goals_.Get();
    if (!container) return;
    // The old counters go before the session is checked, so without a session the container ends
    // up empty instead of showing an earlier level's goals.
    for (engine::Node* child : container->Children()) engine::Node::Destroy(child);
    SessionInfo* session = SessionInfo::current();
    if (!session) return;
    for (const auto& ref : session->goals) {
        ILevelGoal* goal = ref.Get();
        if (!goal) continue;
        std::vector<TargetCounter*> counters = goal->GetCurrentCounters(session, true);
        // The counters are subscribed before the forced update, so that it reaches them and they
        // show their values at once.
        for (TargetCounter* counter : counters)
            if (counter) goal->SubsribeToUpdate(counter);
        goal->ForceUpdateCounters();
        for (TargetCounter* counter : counters) {
            if (!counter) continue;
            counter->GetNode()->SetParent(container, false);
            // Set after the parent, so the factor of 1.4 is relative to the container.
            counter->GetNode()->SetLocalScale({kCounterScale, kCounterScale, 1});
        }
    }
}

// A count of 5 gives 3 and a count of -1 gives 0, so DropStars can use the result as its loop
// limit without leaving the array.
std::int32_t GameWinPanel::StarsShown(std::int32_t count) { return std::clamp(count, 0, 3); }

void GameWinPanel::HideStars() {
    for (auto& s : stars_)
        if (s) s->SetActive(false);
}

// The flag is raised before the first star moves, so an OnStart that follows leaves the falling
// stars alone.
void GameWinPanel::DropStars() {
    dropped_ = true;
    const std::int32_t shown = StarsShown(starCount);
    for (int k = 0; k < shown; ++k) {
        engine::Node* s = stars_[k].Get();
        if (!s) continue;
        s->SetActive(true);
        // The star rests at its parent's origin and is placed 600 units above it. It is already
        // active while its delay runs, waiting at that height.
        s->SetLocalPosition({0, kStarDropHeight, 0});
        engine::TweenLocalMove(*s, {0, 0, 0}, kStarDropSeconds)
            .Delay(kStarDropDelays[k])
            .Easing(engine::Ease::InCubic)
            .Target(s);
    }
}

void GameWinPanel::RequestFriends() {
    // Without a profile there is no account to ask for, as the request itself would find.
    if (!Framework::Storage::StorageManager::Inst()->Inited()) return;
    UserInfo* user = DataManager::Inst()->userInfo();
    SessionInfo* session = SessionInfo::current();
    // The reply may come after the panel is gone. Capturing a Ref lets the callback test for that,
    // where a plain this pointer would dangle.
    engine::Ref<GameWinPanel> self(this);
    // The session raised the player's level at the win, so the level just won is one below.
    ServerDataManager::Inst()->LevelRankInfo()->GetFriendsLevelRankData(user ? user->Level() - 1 : 0,
                                                                       session ? session->score : 0, [self] {
                                                                           // A reply after the close finds the panel back in the pool.
                                                                           if (self && !self->IsCloseing() &&
                                                                               self->GetNode()->ActiveInHierarchy())
                                                                               self->ShowFriends();
                                                                       });
}

// The rows come from the shared ranking list, not from an argument of the reply. Earlier rows are
// removed first, so a second reply replaces them instead of adding to them.
void GameWinPanel::ShowFriends() {
    RemoveFriends();
    engine::Node* list = friendList_.Get();
    if (!list) return;
    for (const auto& entry : ServerDataManager::Inst()->LevelRankInfo()->UserLevelRankList) {
        auto* row = Framework::Asset::Res::LoadResource<engine::Node>(FriendItem::kPath, false);
        if (!row) {
            engine::Log::Error("GameWinPanel: no friend row template " + FriendItem::kPath + "; the ranking stays empty");
            // Each row uses the same template, so a failed load ends the loop with one error
            // instead of one for each friend.
            return;
        }
        row->SetParent(list, false);
        row->SetLocalPosition({0, 0, 0});
        row->SetLocalEulerAngles({0, 0, 0});
        row->SetLocalScale({1, 1, 1});
        FriendItem* item = row->GetComponent<FriendItem>();
        // A row that has been recycled may already carry its FriendItem, and a second one is not
        // wanted.
        if (!item) item = row->AddComponent<FriendItem>();
        item->SetData(entry);
        friendItems.emplace_back(item);
    }
}

void GameWinPanel::RemoveFriends() {
    // Recycling must come first: the sweep below destroys whatever is still under the list, and a
    // row left there would be lost for reuse.
    for (auto& item : friendItems)
        if (item) Framework::Asset::Res::Recycle(item->GetNode());
    friendItems.clear();
    if (engine::Node* list = friendList_.Get())
        for (engine::Node* child : list->Children()) engine::Node::Destroy(child);
}

void GameWinPanel::GoHome() {
    // The loader is a hook that can be unset. In that case the panel stays open with its buttons,
    // and the press can be repeated.
    if (LevelsManager::loadScene)
        LevelsManager::loadScene(kHomeScene);
    else
        engine::Log::Warning("GameWinPanel: no scene loader; staying on the level");
}

void GameWinPanel::ContinueClick() { GoHome(); }
void GameWinPanel::CloseClick() { GoHome(); }
