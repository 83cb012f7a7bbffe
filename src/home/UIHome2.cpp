/*
 * Runs the home page: its start button, its feature widgets and the two animations that bring the
 * last level's results home. OnAwake finds and initialises the widgets, and OnStart refreshes them
 * from the player's data on each showing. UIHome's entry sequence then plays the star animation
 * and after it the daily-target one, with the start button disabled meanwhile. Each animation
 * credits its result at its end, whether or not its template could be loaded. Parts missing from
 * the template stay null and are skipped.
 */
#include "home/UIHome2.h"

#include <any>
#include <optional>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/GameRunTimeData.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/TableBI.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/TweenManager.h"
#include "level/LevelHelper.h"
#include "level/MatchBIHelper.h"
#include "screens/GameStartPanel.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace {

using Framework::Asset::Res;
using Framework::Storage::StorageUserInfo;
using MatchBIHelper::MatchBIType;

StorageUserInfo* StoredUser() {
    return Framework::Storage::StorageManager::Inst()->GetStorage<StorageUserInfo>();
}

// A copy of a fly template under the page, at the node's place.
engine::Node* FlyCopy(const std::string& path, engine::Node& parent, const engine::Node* at) {
    // The copy belongs to the caller, which destroys it when the flight is over. With no node to
    // start from, it keeps the template's own place.
    engine::Node* copy = Res::LoadResource<engine::Node>(path, false);
    if (!copy) {
        DebugUtil::LogWarning("UIHome2: the fly template {0} is missing; no fly", path);
        return nullptr;
    }
    copy->SetParent(&parent, false);
    if (at) copy->SetPosition(at->Position());
    copy->SetLocalScale({1, 1, 1});
    return copy;
}

// The target's position is read once, at the start. The callers wait the same 0.3 seconds before
// destroying the flying node, so a longer flight here needs longer waits there.
void FlyTo(engine::Node& node, const engine::Component* target) {
    if (target) engine::TweenMove(node, target->GetNode()->Position(), 0.3f).Easing(engine::Ease::InCubic);
}

}  // namespace

UIHome2::StartResult UIHome2::OnStartGame() {
    const int level = DataManager::Inst()->userInfo()->Level();
    // The click is reported before the level check, so presses past the last level are counted
    // too.
    TableBI::Click_Level(level);
    UIManager* ui = UIManager::Inst();
    // The last level itself is still playable: with a maximum of 100, level 100 opens the start
    // panel and 101 does not.
    if (level > Table::GameConst.levelMax()) {
        if (ui) ui->ShowUI(kNoMoreLevelsPath);
        return StartResult::NoMoreLevels;
    }
    const UIArgs args{std::any(GameStartPanel::GameStartType::Start)};
    // A missing UI manager and a panel that fails to show give the same result.
    if (!ui || !ui->ShowUI(GameStartPanel::kPath, false, args)) return StartResult::NoPanel;
    return StartResult::StartPanel;
}

void UIHome2::OnAwake() {
    engine::Node* node = GetNode();
    startBtn = ChildComponent<engine::ui::Button>(node, "StartButton/GreenImage");
    levelText = ChildComponent<engine::ui::Label>(node, "StartButton/GreenImage/Text");
    crown_image = ChildComponent<engine::ui::Image>(node, "StartButton/GreenImage/Crown_Image");
    if (startBtn) startBtn->Clicked().AddListener([] { OnStartGame(); });
    else DebugUtil::LogWarning("UIHome2: no \"StartButton/GreenImage\" in the template");

    // Finds a widget and initialises it at once. One that is not found is logged and its field
    // stays null, which is why every later use tests the field.
    auto widget = [node]<class T>(engine::Ref<T>& field, const char* path) {
        field = ChildComponent<T>(node, path);
        if (field) field->Init();
        else DebugUtil::LogWarning("UIHome2: no widget at {0}", std::string(path));
    };
    widget(cheastLevelController, "TopLeft/CheastLevel");
    widget(cheastStarController, "TopRight/CheastStar");
    widget(continueWinController, "TopRight/ContinueWin");
    widget(firstSalePromotionController, "TopRight/FirstSalePromotion");
    widget(purchaseRewardController, "TopRight/PurchaseReward");
    widget(dailyTargetController, "TopRight/DailyTarget");
    widget(personalRaceStarRankController, "TopLeft/PersonalRaceStarRank");
    widget(dailyWheelController, "TopLeft/DailyWheel");
    widget(loginRewardController, "TopLeft/LoginReward");
}

void UIHome2::OnStart() {
    // Raised before the widgets refresh, so that a widget reading the count finds this entry
    // included.
    GameRunTimeData::Inst()->EnterHomeCount += 1;
    UserInfo* user = DataManager::Inst()->userInfo();
    if (crown_image) {
        const bool streak = user->ContinuedWinCount() > 0;
        // The crown picture follows the reward level, not the length of the streak: reward level 2
        // loads active_crown2. Without a streak the crown is hidden and its picture left alone.
        if (streak)
            crown_image->SetSpritePath(kCrownAtlas + "/active_crown" +
                                       std::to_string(user->CurrentContinuedWinRewardLevel()));
        crown_image->GetNode()->SetActive(streak);
    }
    if (levelText) levelText->SetText(LanguageTool::Get("level") + " " + std::to_string(user->Level()));

    auto refresh = [](auto& widget) {
        if (widget) widget->Refresh();
    };
    refresh(cheastLevelController);
    refresh(cheastStarController);
    refresh(continueWinController);
    // The login reward refreshes before the purchase reward, whose panel is queued after it on the
    // first home entry.
    refresh(loginRewardController);
    refresh(firstSalePromotionController);
    refresh(purchaseRewardController);
    refresh(dailyTargetController);
    refresh(dailyWheelController);
    refresh(personalRaceStarRankController);
}

void UIHome2::OnClose() {
    auto close = [](auto& widget) {
        if (widget) widget->OnClose();
    };
    close(cheastLevelController);
    close(cheastStarController);
    close(continueWinController);
    close(loginRewardController);
    close(firstSalePromotionController);
    close(purchaseRewardController);
    close(dailyTargetController);
    close(dailyWheelController);
    close(personalRaceStarRankController);
}

void UIHome2::enableStart(bool on) {
    if (!startBtn) return;
    // Both switches move together, so the sequence that turns the button off must also turn it on
    // again.
    startBtn->SetInteractable(on);
    startBtn->SetEnabled(on);
}

void UIHome2::PunchStartButton() {
    if (!startBtn) return;
    engine::Node* parent = startBtn->GetNode()->Parent();
    if (!parent) return;
    // A punch still running is stopped and the scale put back to 1, or the new punch would start
    // from a half-scaled button. The parent is scaled so that everything under it moves as one.
    engine::TweenManager::Current().KillTarget(parent);
    parent->SetLocalScale({1, 1, 1});
    engine::TweenPunchScale(*parent, {0.2f, 0.2f, 0.2f}, 0.3f, {10, 1});
}

engine::Routine UIHome2::PlayGetStarAnim() {
    engine::Ref<UIHome2> self(this);
    LevelHelper* helper = LevelHelper::Inst();
    // A chest that already holds its full cost takes no more: the level's stars are cleared
    // without a flight.
    if (StoredUser()->CurStar() >= Table::GameConst.star_box_cost()) {
        helper->LevelStar = 0;
        co_return;
    }
    co_yield engine::WaitSeconds{0.2f};
    if (!self) co_return;
    const int stars = helper->LevelStar;
    engine::Node* copy = FlyCopy(kGetStarAnimPath, *GetNode(), startBtn ? startBtn->GetNode() : nullptr);
    engine::Ref<engine::Node> anim(copy);
    if (anim) {
        if (engine::Node* first = anim->Find("star1")) first->SetActive(false);
        // Turns the stars on one by one, 0.1 seconds apart: two earned stars show star1 and star2
        // and hide star3. The loop uses only locals and tests anim on each pass, so the test of
        // self can wait until after it.
        for (int i = 1; i <= 3; ++i) {
            if (engine::Node* star = anim ? anim->Find("star" + std::to_string(i)) : nullptr)
                star->SetActive(stars >= i);
            co_yield engine::WaitSeconds{0.1f};
        }
        co_yield engine::WaitSeconds{0.3f};
        if (!self) co_return;
        for (int i = 1; i <= 3; ++i)
            if (engine::Node* star = anim ? anim->Find("star" + std::to_string(i)) : nullptr)
                FlyTo(*star, cheastStarController.Get());
        // Lasts as long as the flight, so the copy is destroyed only when the stars have arrived.
        co_yield engine::WaitSeconds{0.3f};
        if (!self) co_return;
        if (anim) engine::Node::Destroy(anim.Get());
    }
    // Without the template the stars count all the same.
    if (cheastStarController) cheastStarController->Shake();
    // Adding and clearing happen with no wait between them, so no other routine can see the stars
    // both stored and pending: 7 stored and 3 earned become 10 and 0.
    StoredUser()->CurStar(StoredUser()->CurStar() + helper->LevelStar);
    helper->LevelStar = 0;
    if (cheastStarController) cheastStarController->Refresh();
    co_yield engine::WaitSeconds{0.1f};
    if (!self) co_return;
    PunchStartButton();
    co_yield engine::WaitSeconds{0.1f};
}

engine::Routine UIHome2::PlayGetDailyTargetAnim() {
    engine::Ref<UIHome2> self(this);
    // The date is taken once, so the collected check and the count use the same day even if
    // midnight passes during the animation.
    const std::string today = SystemClock::DateKey();
    if (StoredUser()->DailyTargetRewardCollected().Item(today)) co_return;
    if (!dailyTargetController || !dailyTargetController->isLevelReachToShow()) co_return;
    const auto row = DailyTargetController::GetDailyTargetOfToday();
    if (!row) co_return;
    // A type of no kind reads None (logged) and counts nothing: no fly, the sequence goes on.
    const MatchBIType type = DailyTargetController::TypeOf(row);
    if (type == MatchBIType::None) co_return;
    // The checks up to here end the routine without any wait, so an entry with nothing to show is
    // not delayed.
    const int count = LevelHelper::GetBehaviourCount(today, type);
    if (count <= 0) co_return;
    // The picture path and the count are settled before the first wait; the flight shows these
    // values.
    const std::string sprite = "Texture/dailyTargetIcon/" + row->Icon.value_or("");

    co_yield engine::WaitSeconds{0.2f};
    if (!self) co_return;
    engine::Ref<engine::Node> anim(FlyCopy(kGetDailyTargetAnimPath, *GetNode(), startBtn ? startBtn->GetNode() : nullptr));
    if (anim) {
        if (auto icon = ChildComponent<engine::ui::Image>(anim.Get(), "Icon")) icon->SetSpritePath(sprite);
        if (auto text = ChildComponent<engine::ui::Label>(anim.Get(), "Text")) text->SetText("X" + std::to_string(count));
        co_yield engine::WaitSeconds{0.6f};
        if (!self) co_return;
        if (anim) FlyTo(*anim, dailyTargetController.Get());
        co_yield engine::WaitSeconds{0.3f};
        if (!self) co_return;
        if (anim) engine::Node::Destroy(anim.Get());
    }
    if (dailyTargetController) {
        dailyTargetController->Shake();
    }
    // Saved once the flight is over and before the refresh, so that the widget redraws after the
    // save. The early exits above skip this save.
    MatchBIHelper::SaveLevelBehaviour();
    if (dailyTargetController) dailyTargetController->Refresh();
}
