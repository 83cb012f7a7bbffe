/*
 * Drives the level's top bar: moves, score and stars, goal counters, the few-moves tip and the
 * mascot. OnCreate looks up the nodes, Init fills them from the session's design and subscribes to
 * the move and score events, and those events then keep the display current. Clear unsubscribes
 * and resets the bar, and OnDestroy runs it as well. PlayDogAnim works apart from this cycle, with
 * its own listener and a queue of finish callbacks.
 */
#include "screens/LevelTop.h"

#include <vector>

#include "board/LevelDesign.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/NodeTweens.h"
#include "engine/Tween.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"
#include "level/ILevelGoal.h"
#include "level/LevelHelper.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "level/TargetCounter.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

namespace {

// A missing node or component gives an empty reference, which is why the users of these parts test
// them first.
template <class T>
engine::Ref<T> Part(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

// Builds an equal listener for subscribing and unsubscribing, so Clear can name the one Init
// registered.
EventManager::Listener Handler(LevelTop* top, void (LevelTop::*method)(const std::any&)) { return {top, method}; }
void Nothing(const std::any&) {}

bool Debug() {
    GameConfig* config = GameConfig::Inst();
    return config && config->DebugEnable;
}

PlayingMode Mode(SessionInfo* session) {
    return session && session->rule ? session->rule->GetMode() : PlayingMode::NA;
}

}  // namespace

void LevelTop::OnCreate() {
    engine::Node* root = GetNode();
    tip_ = root->Find("bg/Last5MovesTip");
    if (tip_) tipHome_ = tip_->LocalPosition();
    goals_ = root->Find("content/goal_bg/goals");
    rocket_ = root->Find("RocketDirection");
    bonus_ = root->Find("content/LevelBonus");
    bonusTarget = root->Find("content/LevelBonus/Coin");
    goalText_ = Part<engine::ui::Label>(root, "content/goal_bg/GoalText");
    levelText_ = Part<engine::ui::Label>(root, "content/moves_bg/LevelText");
    moveCount = Part<engine::ui::Label>(root, "content/moves_bg/moveCount");
    scoreText_ = Part<engine::ui::Label>(root, "content/ScoreText");
    progress_ = Part<engine::ui::Image>(root, "content/progress");
    progressBG_ = Part<engine::ui::Rect>(root, "content/progressBG");
    static const char* const kStars[3] = {"content/progress/star1", "content/progress/star2", "content/progress/star3"};
    static const char* const kMarks[3] = {"content/progress/star1/star11", "content/progress/star2/star22",
                                          "content/progress/star3/star33"};
    for (int i = 0; i < 3; ++i) {
        stars_[i] = root->Find(kStars[i]);
        marks_[i] = root->Find(kMarks[i]);
    }
}

// The first path holding a skeleton wins and is cached. While none is found the search repeats on
// the next call, so a mascot added later is still picked up.
engine::Skeleton* LevelTop::dog() {
    if (dog_) return dog_.Get();
    // Our level screen keeps the mascot one level higher, at "bg/pet".
    for (const char* path : {"bg/bg/pet", "bg/pet"})
        if (engine::Node* pet = GetNode()->Find(path); pet && !dog_) dog_ = pet->GetComponentInChildren<engine::Skeleton>(true);
    return dog_.Get();
}

// An empty name plays nothing and drops the callbacks still waiting. With a missing mascot or an
// unknown animation the callback is not queued, so callers must not count on it being run.
void LevelTop::PlayDogAnim(const std::string& animName, bool loop, std::function<void()> finishCallback) {
    if (animName.empty()) {
        dogFinish_.clear();
        return;
    }
    engine::AnimationState* state = dog() ? dog_->State() : nullptr;
    if (!state || !dog_->HasAnimation(animName)) {
        engine::Log::Warning("LevelTop: the mascot has no animation " + animName);
        return;
    }
    // Registered once for all animations; a listener per call would run OnDogComplete several
    // times for one ending.
    if (!dogListening_) {
        state->Complete.AddListener({this, &LevelTop::OnDogComplete});
        dogListening_ = true;
    }
    state->SetAnimation(0, animName, loop);
    // A loop has no final end to report, so its callback is discarded.
    if (finishCallback && !loop) dogFinish_.push_back(std::move(finishCallback));
}

void LevelTop::OnDestroy() {
    Clear();
    // The skeleton may be gone before this bar, so it is tested before the listener is taken back.
    if (dogListening_ && dog_ && dog_->State()) dog_->State()->Complete.RemoveListener({this, &LevelTop::OnDogComplete});
    dogListening_ = false;
}

void LevelTop::OnDogComplete(engine::TrackEntry*) {
    // Taken first: a callback may play the next animation and queue a new one.
    std::vector<std::function<void()>> pending;
    pending.swap(dogFinish_);
    for (auto& finish : pending) finish();
}

float LevelTop::progress() const { return progress_ ? progress_->FillAmount() : 0.0f; }

// Turns the arrow to the direction stored in LevelHelper; a value outside 0 to 2 leaves the
// rotation as it is.
void LevelTop::ApplyRocketRotation() {
    if (!rocket_) return;
    switch (LevelHelper::Inst()->rocketDirection) {
        case 0: rocket_->SetLocalEulerAngles({0, 0, 0}); break;
        case 1: rocket_->SetLocalEulerAngles({0, 0, -58}); break;
        case 2: rocket_->SetLocalEulerAngles({0, 0, -152}); break;
        default: break;
    }
}

void LevelTop::OnRocketClick() {
    LevelHelper* helper = LevelHelper::Inst();
    // Steps through 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. The value lives in LevelHelper,
    // so it outlasts this bar's own state.
    helper->rocketDirection = (helper->rocketDirection + 1) % 3;
    ApplyRocketRotation();
}

// Works without a session too: the fixed texts are set, while star places, move count and goals
// are left out.
void LevelTop::Init() {
    SessionInfo* session = SessionInfo::current();
    const LevelDesign* design = session ? session->design().get() : nullptr;

    if (rocket_) {
        if (auto* button = rocket_->GetComponent<engine::ui::Button>())
            button->Clicked().AddListener({this, &LevelTop::OnRocketClick});
        // Hidden unless the debug setting is on.
        rocket_->SetActive(false);
        if (Debug()) {
            rocket_->SetActive(true);
            ApplyRocketRotation();
        }
    }
    if (moveCount) moveCount->GetNode()->SetActive(true);
    if (scoreText_) {
        scoreText_->SetText("Score:0");
        if (Debug()) scoreText_->GetNode()->SetActive(true);
    }

    // Star marks along the bar; a design without a third-star score has no bar to place them on.
    if (design && progressBG_) {
        if (design->thirdStarScore > 0) {
            // Stars sit at their share of the third-star score. With a bar 300 wide and scores of
            // 400, 700 and 1000, the first star goes to x 120 and the second to 210; the third is
            // not moved. The cast to float comes before the division, which would otherwise cut
            // the fraction to 0.
            const float width = progressBG_->Width();
            const float third = static_cast<float>(design->thirdStarScore);
            if (stars_[0])
                engine::ui::Rect::Of(*stars_[0]).SetAnchoredPosition(
                    {static_cast<float>(design->firstStarScore) / third * width, 2});
            if (stars_[1])
                engine::ui::Rect::Of(*stars_[1]).SetAnchoredPosition(
                    {static_cast<float>(design->secondStarScore) / third * width, 2});
        } else {
            // The design was read from the session, so the session is not null here.
            engine::Log::Error("LevelTop: level " + std::to_string(session->level()) +
                               " has no third-star score; the score bar stays empty");
        }
    }

    EventManager* events = EventManager::Inst();
    // subscribed_ keeps a repeated Init from doubling the handlers; Clear resets it.
    if (events && !subscribed_) {
        events->Subscribe(EventManagerType::MoveCountChange, Handler(this, &LevelTop::MoveCountChange));
        events->Subscribe(EventManagerType::ScoreChange, Handler(this, &LevelTop::ScoreChange));
        events->Subscribe(EventManagerType::LevelBonus, EventManager::Listener(&Nothing));
        events->Subscribe(EventManagerType::LevelBonusStep, EventManager::Listener(&Nothing));
        subscribed_ = true;
    }

    if (goalText_) goalText_->SetText(LanguageTool::Get("goal"));
    if (levelText_) levelText_->SetText(LanguageTool::Get("moves"));
    // Shows the design's count at once, as MoveCountChange writes the label only when an event
    // arrives.
    if (moveCount && design) moveCount->SetText(std::to_string(design->movesCount));

    GenerateGoals();

    if (tip_) {
        if (auto* text = tip_->Find("Text"))
            if (auto* label = text->GetComponent<engine::ui::Label>()) label->SetText(LanguageTool::Get("last_5_moves"));
        tip_->SetActive(false);
        tipHome_ = tip_->LocalPosition();
    }
}

void LevelTop::GenerateGoals() {
    engine::Node* container = goals_.Get();
    if (!container) return;
    // Walks a copy of the child list, because destroying a child may change the list itself.
    for (engine::Node* child : std::vector<engine::Node*>(container->Children())) engine::Node::Destroy(child);
    SessionInfo* session = SessionInfo::current();
    if (!session) return;
    std::vector<TargetCounter*> shown;
    for (const auto& ref : session->goals) {
        ILevelGoal* goal = ref.Get();
        if (!goal) continue;
        for (TargetCounter* counter : goal->GetCurrentCounters(session, true)) {
            if (!counter) continue;
            // Subscribed before ForceUpdateCounters, so that the forced update reaches the new
            // counters and they start with current values.
            goal->SubsribeToUpdate(counter);
            shown.push_back(counter);
        }
        goal->ForceUpdateCounters();
    }
    // Known only after all goals have given their counters, hence the second loop. Four counters
    // are shrunk to 0.85 with spacing 15; three keep full size with spacing 0.
    const bool many = shown.size() >= 4;
    if (auto* layout = container->GetComponent<engine::ui::HorizontalLayout>()) layout->SetSpacing(many ? 15.0f : 0.0f);
    for (TargetCounter* counter : shown) {
        engine::Node* node = counter->GetNode();
        node->SetParent(container, false);
        node->SetLocalScale(many ? engine::Vec3{0.85f, 0.85f, 1} : engine::Vec3{1, 1, 1});
    }
}

void LevelTop::MoveCountChange(const std::any&) {
    SessionInfo* session = SessionInfo::current();
    if (!session) return;
    const std::int32_t moves = session->GetMovesCount();
    if (moveCount) moveCount->SetText(std::to_string(moves));
    // The tip needs the exact step from 6 to 5: a drop from 7 to 5 does not show it, and it shows
    // again if moves are added and the count passes 6 to 5 once more. lastMove is updated after
    // this test, or the step could not be seen.
    if (lastMove == 6 && moves == 5 && Mode(session) != PlayingMode::Bonus) StartRoutine(Last5Moves());
    lastMove = moves;
}

// Takes 6 seconds: 0.5 to slide down 200 units, 4.5 resting there, 0.5 to slide back and 0.5 more
// before hiding. It starts from tipHome_, so an earlier move leaves no offset.
engine::Routine LevelTop::Last5Moves() {
    engine::Node* tip = tip_.Get();
    if (!tip) co_return;
    tip->SetLocalPosition(tipHome_);
    tip->SetActive(true);
    engine::TweenLocalMoveY(*tip, tipHome_.y - 200, 0.5f).Easing(engine::Ease::InOutBounce).Target(tip);
    co_yield engine::WaitSeconds{0.5 + 4.5};
    // The node may be destroyed during a wait. The plain pointer is usable only while tip_ still
    // holds, so it is tested after both waits.
    if (!tip_) co_return;
    engine::TweenLocalMoveY(*tip, tipHome_.y, 0.5f).Easing(engine::Ease::InOutBounce).Target(tip);
    co_yield engine::WaitSeconds{0.5 + 0.5};
    if (tip_) tip->SetActive(false);
}

void LevelTop::ScoreChange(const std::any&) {
    SessionInfo* session = SessionInfo::current();
    const LevelDesign* design = session ? session->design().get() : nullptr;
    if (!design) return;
    const std::int32_t score = session->score;
    // A score of 250 out of 1000 fills a quarter. The comparison also keeps a third-star score of
    // 0 from becoming a divisor for scores of 0 and up.
    if (score < design->thirdStarScore && progress_)
        progress_->SetFillAmount(static_cast<float>(score) / static_cast<float>(design->thirdStarScore));
    const std::int32_t marks[3] = {design->firstStarScore, design->secondStarScore, design->thirdStarScore};
    // Reaching a threshold hides that star's mark: with 400, 700 and 1000, a score of 750 hides
    // the first two. A lower score later does not bring them back; Clear does.
    for (int i = 0; i < 3; ++i)
        if (marks_[i] && score >= marks[i]) marks_[i]->SetActive(false);
    if (scoreText_ && scoreText_->GetNode()->ActiveSelf()) scoreText_->SetText("Score:" + std::to_string(score));
}

// Refuses during the bonus, after a win or loss and once the goals are complete. Without a session
// the quit panel still opens.
void LevelTop::GotoLabby() {
    SessionInfo* session = SessionInfo::current();
    const PlayingMode mode = Mode(session);
    if (mode == PlayingMode::Bonus || mode == PlayingMode::YouWin || mode == PlayingMode::YouLose) return;
    if (session && session->IsCompleteTarget()) return;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameQuitPanel);
}

void LevelTop::Clear() {
    // Skipped when Init has not subscribed, so a second Clear, such as the one from OnDestroy,
    // does not touch the bus again.
    if (EventManager* events = EventManager::Inst(); events && subscribed_) {
        events->Unsubscribe(EventManagerType::MoveCountChange, Handler(this, &LevelTop::MoveCountChange));
        events->Unsubscribe(EventManagerType::ScoreChange, Handler(this, &LevelTop::ScoreChange));
        events->Unsubscribe(EventManagerType::LevelBonusStep, EventManager::Listener(&Nothing));
        events->Unsubscribe(EventManagerType::LevelBonus);
    }
    subscribed_ = false;
    if (rocket_)
        if (auto* button = rocket_->GetComponent<engine::ui::Button>())
            button->Clicked().RemoveListener({this, &LevelTop::OnRocketClick});
    if (progress_) progress_->SetFillAmount(0);
    if (scoreText_ && scoreText_->GetNode()->ActiveSelf()) scoreText_->SetText("Score:0");
    if (bonus_) bonus_->SetActive(false);
    for (auto& mark : marks_)
        if (mark) mark->SetActive(true);
    // Put back because Init reads tipHome_ anew from wherever the tip stands.
    if (tip_) tip_->SetLocalPosition(tipHome_);
    if (goals_)
        for (engine::Node* child : std::vector<engine::Node*>(goals_->Children())) engine::Node::Destroy(child);
}
