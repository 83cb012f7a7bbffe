/*
 * Prepares and starts a level, either fresh or as a retry, chosen by the first argument. SetData
 * resets the shared LevelHelper, fills the booster slots and streak boosters, then decides between
 * the plain play button and the pair with a rewarded video. Both ways of playing end in
 * PlayGameClick, which checks lives and hands over to LevelsManager; the video adds a booster to
 * the helper first. OnUpdate only turns the prize picture. OnClose clears the slots and makes the
 * panel playable again. The small panel at the end announces that no further levels exist yet.
 */
#include "screens/GameStartPanel.h"

#include <any>
#include <string>
#include <utility>

#include "assets/Res.h"
#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "data/AdManager.h"
#include "data/DataManager.h"
#include "data/LoginManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/TableBI.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/EffectSound.h"
#include "level/ISessionAssistant.h"
#include "level/LevelHelper.h"
#include "level/LevelsManager.h"
#include "screens/FrontBoosterItem.h"
#include "screens/InLevelPanelParts.h"
#include "tables/Table.h"
#include "tables/TableGoods.h"
#include "tables/TableLevelInfo.h"
#include "tables/TableUITutorial.h"
#include "ui/MatchUI_Utils.h"
#include "ui/UIManager.h"

namespace {

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

UserInfo* User() { return DataManager::Inst()->userInfo(); }

StorageUserInfo* StoredUser() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }

// Like the Show helpers below, this skips a missing part, so a prefab without some label or node
// still opens.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->GetNode()->SetActive(on);
}

bool LivesLeft() {
    // The infinite-life check is a hook that may be unset; then only the energy count decides.
    const bool infinite = UserInfo::lives.infiniteLife && UserInfo::lives.infiniteLife();
    return infinite || User()->Energy() > 0;
}

// The count is kept per date key, so a new day reads its own entry and nothing has to be reset.
int TodayAdPlays() { return StoredUser()->DailyAdPlayCount().Item(SystemClock::DateKey()); }

// The rewarded callback reports hasAd 1 and the other one 0; the coins and wheel counts are read
// at the time of the report.
void AdReward(int hasAd) {
    StorageUserInfo* stored = StoredUser();
    const std::string today = SystemClock::DateKey();
    TableBI::Ad_Reward(4, hasAd, 0, User()->Coins(), stored->AdWheelCount().Item(today),
                       stored->DailyAdWheelCount().Item(today));
}

// The button on the node or, failing that, on its first child that has one.
engine::Ref<engine::ui::Button> ButtonAt(engine::Node* node) {
    if (!node) return {};
    if (auto* own = node->GetComponent<engine::ui::Button>()) return engine::Ref<engine::ui::Button>(own);
    for (engine::Node* child : node->Children())
        if (auto* b = child->GetComponent<engine::ui::Button>()) return engine::Ref<engine::ui::Button>(b);
    return {};
}

// The tables and the profile are read (a panel opened before the start-up shows only its frame).
bool GameReady() { return Table::Inited && StorageManager::Inst()->Inited(); }

void DestroyChildren(engine::Node* node) {
    if (!node) return;
    for (engine::Node* child : node->Children()) engine::Node::Destroy(child);
}

}  // namespace

// Looks up the parts and binds the clicks once per instance. OnClose does not unbind them, unlike
// in the other in-level panels, so SetData has no binding to do.
void GameStartPanel::OnAwake() {
    engine::Node* root = GetNode();
    tryAgain_ = root->Find("root/content1/PlayContainer/TryAgain");
    tipFailedText_ = ChildComponent<engine::ui::Label>(root, "root/content1/PlayContainer/TryAgain/TipFailedText");
    targetContainer_ = root->Find("root/content1/PlayContainer/TargetContainer");
    itemContainer_ = root->Find("root/content1/PlayContainer/ItemContainer");
    levelText_ = ChildComponent<engine::ui::Label>(root, "root/content1/BaseBoard/TextLayout/LevelText");
    titleText_ = ChildComponent<engine::ui::Label>(root, "root/content1/BaseBoard/TextLayout/TitleText");
    selectText_ = ChildComponent<engine::ui::Label>(root, "root/content1/PlayContainer/SelectText");
    closeButton_ = ChildComponent<engine::ui::Button>(root, "root/content1/BaseBoard/CloseButton");
    playGroup_ = root->Find("root/content1/PlayButton");
    playButton_ = ChildComponent<engine::ui::Button>(root, "root/content1/PlayButton/GreenImage");
    playText_ = ChildComponent<engine::ui::Label>(root, "root/content1/PlayButton/GreenImage/PlayText");
    crownImage_ = ChildComponent<engine::ui::Image>(root, "root/content1/PlayButton/GreenImage/Crown_Image");
    addThreeImage_ = ChildComponent<engine::ui::Image>(root, "root/content1/PlayButton/GreenImage/AddThreeImage");
    adsGroup_ = root->Find("root/content1/PlayButtonAds");
    adsPlainButton_ = ChildComponent<engine::ui::Button>(root, "root/content1/PlayButtonAds/GreenImage");
    adsPlainText_ = ChildComponent<engine::ui::Label>(root, "root/content1/PlayButtonAds/GreenImage/PlayText");
    adsVideoButton_ = ChildComponent<engine::ui::Button>(root, "root/content1/PlayButtonAds/AdsBtn");
    adsVideoText_ = ChildComponent<engine::ui::Label>(root, "root/content1/PlayButtonAds/AdsBtn/PlayText");
    prizeIcon_ = ChildComponent<engine::ui::Image>(root, "root/content1/PlayButtonAds/AdsBtn/iconBG/goods");
    addThreeButtonNode_ = root->Find("root/content1/AddThreeButton");
    addThreeButton_ = ChildComponent<engine::ui::Button>(root, "root/content1/AddThreeButton");
    addThreeButtonImage_ = ChildComponent<engine::ui::Image>(root, "root/content1/AddThreeButton/Image");
    fbLoginButton_ = root->Find("content2/fbLoginButton");
    fbLoginButtonButton_ = ButtonAt(fbLoginButton_.Get());
    fbLoginText_ = ChildComponent<engine::ui::Label>(root, "content2/fbLoginButton/Text");

    inlevel::Bind(playButton_, {this, &GameStartPanel::PlayGameClick});
    inlevel::Bind(adsPlainButton_, {this, &GameStartPanel::PlayGameClick});
    inlevel::Bind(adsVideoButton_, {this, &GameStartPanel::AdsPlayClick});
    inlevel::Bind(addThreeButton_, {this, &GameStartPanel::AddThreeMoveClick});
    inlevel::Bind(closeButton_, {this, &GameStartPanel::CloseButtonClick});
    if (fbLoginButtonButton_)
        fbLoginButtonButton_->Clicked().AddListener([] { LoginManager::Inst()->BindFB(); });

    frontBoosterIDs.clear();
    if (!Table::Inited) return;
    // The slots follow the order of the goods table; a row takes part only when its FrontBooster
    // is exactly 1.
    for (const auto& row : Framework::Tables::TableGoods::GetAll())
        if (row && row->FrontBooster == 1) frontBoosterIDs.push_back(row->Id);
    powerups = {Table::GoodsId.Rocket(), Table::GoodsId.Bomb(), Table::GoodsId.RainbowBall()};
}

void GameStartPanel::SetData(const UIArgs& args) {
    // Comes first, so that the slots and streak boosters below are filled into a helper that has
    // already been reset.
    LevelHelper::Inst()->Reset();
    startType = UIArg<GameStartType>(args, 0, GameStartType::Start);
    // The optional groups are hidden because their conditions need the profile. The play clicks
    // make the same GameReady check, so they do nothing in this state.
    if (!GameReady()) {
        engine::Log::Warning("GameStartPanel: opened before the tables and the profile are read");
        Show(adsGroup_.Get(), false);
        Show(addThreeButtonNode_.Get(), false);
        return;
    }
    const int level = User()->Level();
    SetText(titleText_, inlevel::Text("level"));
    SetText(selectText_, inlevel::Text("select_boosters"));
    SetText(fbLoginText_, inlevel::Text("more_friends"));
    SetText(levelText_, std::to_string(level));
    SetText(tipFailedText_, inlevel::Text("level_failed"));
    // The failed text is what a retry follows; a start has nothing to say there.
    Show(tryAgain_.Get(), startType == GameStartType::Retry);
    const std::string play = inlevel::Text(startType == GameStartType::Retry ? "retry" : "play");
    SetText(playText_, play);
    // The group with the video is offered for a start only, so its texts never need the retry
    // word.
    SetText(adsPlainText_, inlevel::Text("play"));
    SetText(adsVideoText_, inlevel::Text("play"));
    Show(addThreeButtonNode_.Get(), false);
    Show(addThreeImage_, false);

    FillBoosterSlots();
    FillWinStreakBoosters();
    if (startType == GameStartType::Retry) PlaySoundRow(kRetrySound);
    // A gift still waiting from an earlier SetData is stopped first, so two routines cannot run
    // side by side. The exchange also empties the handle, so it is not stopped a second time.
    if (gift_.Valid()) StopRoutine(std::exchange(gift_, {}));
    if (startType == GameStartType::Start && level == kGiftLevel) gift_ = StartRoutine(GiftAfterOpening());

    auto* account = StorageManager::Inst()->GetStorage<StorageAccountInfo>();
    // The login button shows only while the account has no FbId.
    Show(fbLoginButton_.Get(), !account->FbId().has_value());
    ShowCrown();

    // The answer is taken once and used for both groups, so exactly one of them is switched on. A
    // video that finishes loading later does not change the choice until the next SetData.
    const bool ads = AdPlayOffered();
    Show(adsGroup_.Get(), ads);
    Show(playGroup_.Get(), !ads);
    ShowPrize();
}

void GameStartPanel::FillBoosterSlots() {
    // The slots of an earlier opening go: their choices went with the reset.
    for (auto& item : itemList)
        if (item) engine::Node::Destroy(item->GetNode());
    itemList.clear();
    for (int id : frontBoosterIDs) {
        auto* node = Framework::Asset::Res::LoadResource<engine::Node>(FrontBoosterItem::kTemplate, false);
        if (!node) {
            // All slots use the same template, so one failed load ends the loop instead of logging
            // the same error for each booster.
            engine::Log::Error("GameStartPanel: no booster slot template " + std::string(FrontBoosterItem::kTemplate));
            return;
        }
        node->SetParent(itemContainer_.Get(), false);
        node->SetLocalPosition(engine::Vec3::Zero());
        node->SetLocalEulerAngles(engine::Vec3::Zero());
        node->SetLocalScale(engine::Vec3::One());
        auto* item = node->GetComponent<FrontBoosterItem>();
        // The template may come without the component; adding it here lets the slot work either
        // way.
        if (!item) item = node->AddComponent<FrontBoosterItem>();
        item->SetData(id, id);
        itemList.emplace_back(item);
    }
}

void GameStartPanel::FillWinStreakBoosters() {
    LevelHelper* helper = LevelHelper::Inst();
    // Cleared before the early returns, so a level without the bonus does not inherit boosters
    // from the one before.
    helper->ContinuedWinBoosters.clear();
    UserInfo* user = User();
    const int level = user->Level();
    if (level < Table::GameConst.continuedWin_unlockLevel() || !GameConfig::Inst()->giveContinueWinBonus) return;
    auto row = Framework::Tables::TableLevelInfo::Get(level);
    // A level marked noCrown gives no streak boosters even when the streak and the unlock level
    // would allow them.
    if (row && row->noCrown > 0) return;
    // Each reward level adds one rocket and one bomb: level 2 gives rocket, bomb, rocket, bomb,
    // and level 0 gives nothing.
    for (int step = 0; step < user->CurrentContinuedWinRewardLevel(); ++step) {
        helper->ContinuedWinBoosters.push_back(Table::GoodsId.Rocket());
        helper->ContinuedWinBoosters.push_back(Table::GoodsId.Bomb());
    }
}

void GameStartPanel::ShowCrown() {
    UserInfo* user = User();
    const bool streak = user->ContinuedWinCount() > 0;
    // The reward level is the suffix of the sprite name, so level 2 loads the crown picture ending
    // in 2. Without a streak the picture is left alone and merely hidden.
    if (streak && crownImage_)
        crownImage_->SetSpritePath(kCrownSprite + std::to_string(user->CurrentContinuedWinRewardLevel()));
    Show(crownImage_, streak);
}

bool GameStartPanel::AdPlayOffered() {
    UserInfo* user = User();
    // All conditions must hold. With a daily limit of 3, counts 0 to 2 pass and 3 does not. The
    // streak test is the reverse of the one in ShowCrown, so a player with a crown is not offered
    // the video.
    return AdManager::Instance().IsRewardedVideoLoaded() && LivesLeft() &&
           TodayAdPlays() < Table::GameConst.adPlayCountOneDay() && startType == GameStartType::Start &&
           user->ContinuedWinCount() <= 0 && user->Level() >= Table::GameConst.adplay_unlockLevel();
}

void GameStartPanel::OnUpdate() {
    passTime += static_cast<float>(engine::Time::DeltaTime());
    // The rest is carried over, so the rhythm does not drift: at 2.3 seconds the loop steps twice
    // and keeps 0.3. With three goods, index 2 is followed by 0.
    while (passTime >= 1.f) {
        passTime -= 1.f;
        powerupIndex = (powerupIndex + 1) % static_cast<int>(powerups.size());
        ShowPrize();
    }
}

void GameStartPanel::ShowPrize() {
    if (!prizeIcon_ || powerups.empty()) return;
    // The picture is only a rotating preview; the good actually granted is drawn at random in
    // AdsPlayClick.
    auto row = Framework::Tables::TableGoods::Get(powerups[static_cast<size_t>(powerupIndex) % powerups.size()]);
    if (row && row->Icon) prizeIcon_->SetSpritePath(std::string(MatchUI_Utils::kIconFolder) + "/goods_" + *row->Icon);
}

void GameStartPanel::PlayGameClick() {
    if (!valid || !GameReady()) return;
    // Lowered at once, so a double tap, or a tap while the video's callback is on its way, cannot
    // start the level twice.
    valid = false;
    if (!LivesLeft()) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(kLifePanelPath);
        return;
    }
    LevelHelper* helper = LevelHelper::Inst();
    // A retry has an old session behind it, which has to quit and have its panels cleared before
    // StartLevel runs. A fresh start has none, and sets the retry count back to 0.
    if (startType == GameStartType::Retry) {
        helper->retryCount += 1;
        PlaySoundRow(kClickSound);
        if (auto* assistant = ISessionAssistant::main()) assistant->Quit();
        if (UIManager* ui = UIManager::Inst()) ui->Clear(1);
    } else {
        helper->retryCount = 0;
        PlaySoundRow(kClickSound);
    }
    LevelsManager::Inst()->StartLevel(User()->Level());
}

void GameStartPanel::AdsPlayClick() {
    if (!GameReady()) return;
    // The panel may be gone by the time the video ends. The callback therefore tests self before
    // using it and carries its own copy of powerups, so the day's count and the booster do not
    // depend on the panel.
    engine::Ref<GameStartPanel> self(this);
    AdManager::Instance().ShowRewardAd(
        {},
        [self, powerups = powerups] {
            StorageUserInfo* stored = StoredUser();
            const std::string today = SystemClock::DateKey();
            // Raises the count that AdPlayOffered compares with the daily limit. The date key is
            // read when the callback runs, so a video that ends after midnight counts for the new
            // day.
            stored->DailyAdPlayCount().Item(today, stored->DailyAdPlayCount().Item(today) + 1);
            AdReward(1);
            // The booster joins the streak boosters and must be in the list before PlayGameClick
            // starts the level. The random index stays in bounds only as long as Range leaves out
            // its upper limit, the list size.
            if (!powerups.empty())
                LevelHelper::Inst()->ContinuedWinBoosters.push_back(
                    powerups[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(powerups.size())))]);
            if (self) self->PlayGameClick();
        },
        {}, [] { AdReward(0); }, kAdPlacement);
}

void GameStartPanel::AddThreeMoveClick() { Show(addThreeImage_, false); }

void GameStartPanel::CloseButtonClick() {
    // Closing a retry leaves the level for the home scene, whereas closing a start only closes the
    // panel. With no scene loader set the panel still closes, and the scene stays as it is.
    if (startType == GameStartType::Retry) {
        if (LevelsManager::loadScene)
            LevelsManager::loadScene(kHomeScene);
        else
            engine::Log::Warning("GameStartPanel: no scene loader; staying on the level");
    }
    Close(false);
}

// The close button's way; its close is the base behaviour's.
void GameStartPanel::OnEscape() { CloseButtonClick(); }

void GameStartPanel::OnClose() {
    valid = true;
    // Closing within the short wait cancels the gift, so neither the goods nor the tutorial appear
    // after the panel has gone.
    if (gift_.Valid()) StopRoutine(std::exchange(gift_, {}));
    DestroyChildren(itemContainer_.Get());
    DestroyChildren(targetContainer_.Get());
    // The children have just been destroyed, so the list must not keep references to them.
    itemList.clear();
}

engine::Routine GameStartPanel::GiftAfterOpening() {
    co_yield engine::WaitSeconds{0.1};
    // The handle is dropped before the tutorial opens, so a close or a new SetData from then on
    // does not try to stop the routine that is still running this code.
    gift_ = {};
    showTutorial();
}

void GameStartPanel::showTutorial() {
    UserInfo* user = User();
    for (int id : {Table::GoodsId.Rocket(), Table::GoodsId.Bomb(), Table::GoodsId.RainbowBall()})
        if (user->GetGoodsCount(id) <= 0) user->SetGoodsCount(id, 1, WrenfoldPos::Unknown);
    auto row = Framework::Tables::TableUITutorial::Get(kTutorialRow);
    // The goods are already given at this point, so a missing row costs only the dialog.
    if (!row) {
        engine::Log::Error("GameStartPanel: the UI tutorial table has no row " + kTutorialRow);
        return;
    }
    if (showTutorialDialog) showTutorialDialog(row);
}

// ---- no more levels

void GameTasPanel::OnAwake() {
    // The texts depend on no argument, so they are set once here. Both buttons lead to the same
    // close.
    engine::Node* root = GetNode();
    SetText(ChildComponent<engine::ui::Label>(root, "root/MoreLiveText"), inlevel::Text("new_levels"));
    SetText(ChildComponent<engine::ui::Label>(root, "root/SoonText"), inlevel::Text("coming_soon"));
    SetText(ChildComponent<engine::ui::Label>(root, "root/ContinueButton/Text"), inlevel::Text("continue"));
    inlevel::Bind(ChildComponent<engine::ui::Button>(root, "root/CloseButton"), {this, &GameTasPanel::CloseClick});
    inlevel::Bind(ChildComponent<engine::ui::Button>(root, "root/ContinueButton"), {this, &GameTasPanel::CloseClick});
}
