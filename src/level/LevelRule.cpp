/*
 * Runs a level from building the board to win or loss, as a state machine made of routines.
 * _Session sets everything up, then loops over SessionPipeline, which runs the steps of one mode
 * until a step yields the next PlayingMode. A usual turn goes Wait, Matching, Reaction,
 * TargetChecking, ResourceChecking, Shuffle and back to Wait. Complete goals lead through Bonus to
 * YouWin, and having no moves left leads to YouLose. The loop ends when a pipeline finishes
 * without naming a mode, after which the board is removed.
 */
#include "level/LevelRule.h"

#include <algorithm>
#include <exception>

#include "assets/Res.h"
#include "board/Content.h"
#include "board/ControlAssistant.h"
#include "board/IChip.h"
#include "board/ISlotContent.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/Utils.h"
#include "board/WaitWithDelay.h"
#include "core/EventDispatcher.h"
#include "core/EventManager.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/TableBI.h"
#include "engine/InlineRoutine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/PointerInput.h"
#include "level/CompleteBonus.h"
#include "level/EffectSound.h"
#include "level/IBooster.h"
#include "level/IBoosterAssistant.h"
#include "level/ILevelGoal.h"
#include "level/IReactionProvider.h"
#include "level/ISessionAssistant.h"
#include "level/LevelHelper.h"
#include "level/LevelPanels.h"
#include "level/LevelScene.h"
#include "level/LevelSession.h"
#include "level/MatchBIHelper.h"
#include "level/MoveAnimator.h"
#include "level/Reaction.h"
#include "tables/Table.h"
#include "tables/TableGoods.h"
#include "tables/TableLevelInfo.h"
#include "tables/TableMatchElement.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

using namespace Vexmor::GameCore;

namespace {

float RealNow() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

UserInfo* User() { return DataManager::Inst()->userInfo(); }
DataManager::LevelRecord* LevelRecord() { return DataManager::Inst()->ChangedDataInLevel(); }

// Null means that no panel is up, so a caller that would wait for the panel to close can tell and
// go on.
BaseUI* Show(const std::string& path, const UIArgs& args = {}) {
    UIManager* ui = UIManager::Inst();
    if (!ui) {
        engine::Log::Warning("LevelRule: no panel manager for " + path);
        return nullptr;
    }
    return ui->ShowUI(path, false, args);
}

// Runs a routine to its end at once, ignoring what it yields.
void RunToEnd(engine::Routine& routine) {
    try {
        while (routine.MoveNext()) {
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LevelRule: a reaction failed: ") + e.what());
    }
}

template <class T>
bool AnyLive(const std::function<bool(T*)>& condition) {
    return ILiveContent::Contains<T>(condition);
}

}  // namespace

const char* PlayingModeName(PlayingMode mode) {
    switch (mode) {
        case PlayingMode::NA: return "NA";
        case PlayingMode::Wait: return "Wait";
        case PlayingMode::Matching: return "Matching";
        case PlayingMode::Gravity: return "Gravity";
        case PlayingMode::Reaction: return "Reaction";
        case PlayingMode::TargetChecking: return "TargetChecking";
        case PlayingMode::Shuffle: return "Shuffle";
        case PlayingMode::ResourceChecking: return "ResourceChecking";
        case PlayingMode::Bonus: return "Bonus";
        case PlayingMode::YouWin: return "YouWin";
        case PlayingMode::YouLose: return "YouLose";
        case PlayingMode::Booster: return "Booster";
    }
    return "NA";
}

// ---- Reactor

LevelRule::Reactor::Reactor(std::function<engine::Routine()> provider_, std::shared_ptr<Reaction> reaction_)
    : reaction(std::move(reaction_)), provider(std::move(provider_)) {
    // The routine is made here and is used up by one run.
    if (provider) _logic = provider();
}

void LevelRule::Reactor::Reset() {
    // A finished routine can't be started again, so another run needs a fresh one from the
    // provider.
    if (provider) _logic = provider();
}

// The level's own reactions come first and the session's providers after them; ReactionPre takes
// them from the front, so this is also the order they run in.
std::vector<std::shared_ptr<LevelRule::Reactor>> LevelRule::Reactor::GenerateRectionList(LevelRule* rule) {
    std::vector<std::shared_ptr<Reactor>> list;
    if (!rule) return list;
    for (const auto& reaction : rule->reactions) {
        if (!reaction) continue;
        // The lambda holds its own shared pointer, which keeps the reaction alive as long as the
        // reactor can ask it for a routine.
        std::shared_ptr<Reaction> r = reaction;
        list.push_back(std::make_shared<Reactor>([r] { return r->React(); }, r));
    }
    if (LevelSession* session = LevelSession::current())
        for (const auto& provider : session->GetReactions())
            if (provider) list.push_back(std::make_shared<Reactor>(provider->GetReactorLogic(), nullptr));
    return list;
}

// ---- the rule

LevelRule::LevelRule() = default;
LevelRule::~LevelRule() = default;

// Clears flags left from an earlier session. A stale gameFailedAfterShuffle, for one, would turn a
// plain loss into the no-solution ending.
void LevelRule::Initialize() {
    gameFailedAfterShuffle = false;
    gameFailUsedEnergy = false;
    Initialized = true;
    GuideAppearIfHas = false;
    ILiveContent::Initialize();
}

// The three routines run side by side, so the player's input is handled while _Session sits in
// Wait.
void LevelRule::Run() {
    StartRoutine(_Session());
    StartRoutine(_StatusCheck());
    StartRoutine(ControlAssistant::ControlRoutine(this));
}

// While a booster runs, the booster assistant may report a mode of its own, which then stands in
// for Booster.
PlayingMode LevelRule::GetMode() const {
    if (mode == PlayingMode::Booster)
        if (auto* boosters = IBoosterAssistant::main(); boosters && boosters->boosterMode) return *boosters->boosterMode;
    return mode;
}

void LevelRule::SetMode(PlayingMode value) {
    // The test uses the reported mode, so a change is also accepted during Booster when the
    // assistant's own mode is Wait.
    if (GetMode() != PlayingMode::Wait) {
        engine::Log::Error("You can change playing mode only when current mode is Wait");
        return;
    }
    mode = value;
}

void LevelRule::Complete() {
    // Tests the stored mode, not the reported one, so nothing happens while a booster runs. From
    // Wait, WaitPost notices the new mode on its next pass and hands it to the session loop.
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouWin;
}

void LevelRule::Fail() {
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouLose;
}

void LevelRule::GenerateBoosters() {
    LevelSession* session = LevelSession::current();
    LevelHelper* helper = LevelHelper::Inst();
    // Makes the booster for a goods id and queues it on the session; the first WaitPost then runs
    // the queue before the player's first move.
    auto queue = [&](std::int32_t goodsId, bool counted) {
        auto row = Framework::Tables::TableGoods::Get(goodsId);
        if (!row) {
            engine::Log::Warning("LevelRule: no goods row for the booster " + std::to_string(goodsId));
            return;
        }
        auto* booster = Content::GetInstance<IBooster>(row->AddBoosterLogicName.value_or(""), Content::ContentType::Booster);
        if (!booster) return;
        if (session) {
            session->mBooster.emplace_back(booster);
            session->boosterSelected = true;
        }
        // Boosters picked before the level cost one from the player's stock, win-streak boosters
        // don't. Coming after the instance check, this charges nothing for a booster that couldn't
        // be made.
        if (counted) {
            User()->ChangeGoodsCount(goodsId, -1, WrenfoldPos::BeforeEnterLevelUseItem);
            LevelRecord()->AddPreLevelGoodsUseCount(goodsId);
        }
    };
    for (std::int32_t id : helper->FrontBoosters) queue(id, true);
    helper->FrontBoosters.clear();
    for (std::int32_t id : helper->ContinuedWinBoosters) queue(id, false);
    // These lists live in LevelHelper and outlast the level, so they are emptied to keep the same
    // boosters out of the next one.
    helper->ContinuedWinBoosters.clear();
}

// Returns how many times the player has entered the current level, not a clock time: 1 on the
// first entry, 2 on the second. Each call adds one, so it should run once per entry. Moving on to
// level 12 starts a new key and deletes that of level 11.
std::int32_t LevelRule::GetEnterTime() {
    const int level = User()->Level();
    const std::string key = "EnterTime_Level" + std::to_string(level);
    const int n = engine::Prefs::GetInt(key, 0) + 1;
    engine::Prefs::SetInt(key, n);
    engine::Prefs::DeleteKey("EnterTime_Level" + std::to_string(level - 1));
    return n;
}

void LevelRule::BILevelTarget() {
    LevelSession* session = LevelSession::current();
    if (!session) return;
    std::string* fields[] = {&bIMatch.LevelTarget1, &bIMatch.LevelTarget2, &bIMatch.LevelTarget3, &bIMatch.LevelTarget4};
    const auto& goals = session->GetGoals();
    // The record has four slots, so a fifth goal is left out. A null goal leaves its slot as it
    // was without shifting the later ones.
    for (size_t i = 0; i < goals.size() && i < 4; ++i)
        if (goals[i]) *fields[i] = goals[i]->GetInfo();
}

void LevelRule::BITargetResult() {
    LevelSession* session = LevelSession::current();
    if (!session) return;
    std::string* fields[] = {&bIMatch.Target1Result, &bIMatch.Target2Result, &bIMatch.Target3Result,
                             &bIMatch.Target4Result};
    const auto& goals = session->GetGoals();
    for (size_t i = 0; i < goals.size() && i < 4; ++i)
        if (goals[i]) *fields[i] = goals[i]->GetProgressInfo(UsedMoves);
}

void LevelRule::SendGameEvent() {
    // Fills in the end time only when no ending has set it yet.
    if (bIMatch.LevelEndTime <= 0) bIMatch.LevelEndTime = SystemClock::Now();
}

// Tells whether a press counts as skipping the bonus: it does in Bonus mode from level 3 on, the
// same limit at which BonusPre shows the skip tip.
bool LevelRule::skipBonus() {
    LevelSession* session = LevelSession::current();
    if (!session || !session->rule || session->rule->GetMode() != PlayingMode::Bonus || session->level() < 3)
        return false;
    // The points are given once. With 4 moves left and a row score of 50 the first press adds 200,
    // and later presses add nothing but still return true.
    if (!isSkip) {
        isSkip = true;
        auto row = Framework::Tables::TableMatchElement::Get(37);
        const int perMove = row ? row->destroyScore : 0;
        session->AddScorePoint(perMove * std::max(0, bonusMovesLeft));
    }
    return true;
}

void LevelRule::OnUpdate() {
    if (engine::ui::PointerInput::IsDown()) skipBonus();
}

// ---- the session routine

engine::Routine LevelRule::_Session() {
    LevelSession* session = LevelSession::current();
    Log("LevelRule Start,level:{0}", session ? session->level() : 0);
    Log("CreateField");
    // Lowers the flag before the banner opens; left raised by an earlier level, it would end the
    // wait for the banner at once.
    LevelScene::GoalBannerEnd(false);
    GuideAppearIfHas = false;
    co_yield StartRoutine(LevelScene::CreateField());
    co_yield engine::WaitSeconds{0.2};
    co_yield engine::WaitSeconds{0.1};
    reactions = Reaction::GetReactions();
    Log("Finish CreateField");
    // The board isn't shown yet, so the chips are put in place at once without an animation.
    if (!IsThereAnySolutions()) {
        Log("After CreateField,No any solution");
        Log("Start Shuffle");
        co_yield Shuffle(true);
        Log("Finish Shuffle");
    }
    EventManager::Inst()->Fire(EventManagerType::LevelCreated);
    LevelScene::ShowField();
    // Emptied before the energy and boosters are spent, so the record covers this attempt alone.
    LevelRecord()->Clear();
    LevelScene::StartLevelGuide(session ? session->level() : 0);
    User()->ChangeEnergy(-1, WrenfoldPos::EnterLevelCostEnergy);
    // The streak is put aside and zeroed while the level runs, so leaving midway loses it. With a
    // streak of 3, the helper keeps 3 and the player has 0; a win makes it 4, and giving up
    // restores 3 or leaves 0, depending on the level's row.
    LevelHelper::Inst()->oldContinuedWin = User()->ContinuedWinCount();
    User()->ContinuedWinCount(0);

    bIMatch = BIMatch{};
    bIMatch.LevelId = LevelDesign::selected ? LevelDesign::selected->number : 0;
    bIMatch.LevelMove = TotalMoves;
    bIMatch.EnterTime = GetEnterTime();
    bIMatch.EnterMode = LevelHelper::Inst()->retryCount != 0 ? "RETRY" : "ENTER";
    bIMatch.LevelStartTime = SystemClock::Now();
    BILevelTarget();
    // Records the starting progress, so the fields are filled even if no target check follows.
    BITargetResult();

    Log("Start Hide Loading Tip");
    Log("Fnish Hide Loading Tip");
    Log("Show Target panel");
    if (!Show(LevelPanels::kGameTargetPanel)) {
        // Without a banner nothing would ever close it.
        engine::Log::Warning("LevelRule: the goal banner could not be shown; play begins without it");
        LevelScene::GoalBannerEnd(true);
    }
    {
        auto closed = std::make_shared<engine::WaitUntil>([] { return LevelScene::GoalBannerEnd(); });
        co_yield closed;
    }
    _levelAnimStateMachine = LevelScene::NewLevelAnimStateMachine();
    if (_levelAnimStateMachine) _levelAnimStateMachine->Start();
    Log("Close Target panel");
    co_yield engine::WaitSeconds{0.5};
    EventManager::Inst()->Fire(EventManagerType::PopShowTargetViewClose);
    GuideAppearIfHas = true;

    Log("Start Generate Front Boosters");
    // Has to come before the first Wait, where the queue is looked at.
    GenerateBoosters();
    Log("Finish Generate Front Boosters");
    Log("Start Generator Corutinue");
    if (auto* assistant = ISessionAssistant::main()) assistant->StartGenerator();

    mode = PlayingMode::Wait;
    // Looked up again, since the waits above give the session time to change.
    if ((session = LevelSession::current())) session->isPlaying(true);
    LevelStartTime = RealNow();
    Log("Start Session Pipeline");

    // The mode loop: the pipeline of the mode runs until one of its steps yields the next mode.
    auto pipeline = std::make_shared<engine::InlineRoutine>(SessionPipeline(mode));
    for (;;) {
        co_yield pipeline;
        // Reached by the endings that name no next mode: a win, or a loss that isn't played on.
        if (pipeline->Done()) break;
        const PlayingMode* value = pipeline->ValueAs<PlayingMode>();
        // A yielded value that is no mode reads as NA, and the same pipeline goes on.
        const PlayingMode next = value ? *value : PlayingMode::NA;
        // One frame passes before each switch, so modes that name their successor at once, such as
        // Matching, don't chain within a single frame.
        co_yield engine::WaitFrame{};
        if (next != PlayingMode::NA) {
            // Replacing the pipeline drops the old one, so nothing after a step's mode yield runs.
            // The endless loop in WaitPost depends on this to stop.
            mode = next;
            pipeline = std::make_shared<engine::InlineRoutine>(SessionPipeline(mode));
        }
    }

    Log("Session Pipeline Over");
    if ((session = LevelSession::current())) {
        session->isPlaying(false);
        session->beginGravity(false);
    }
    LevelScene::RemoveField();
    Log("Remove Field");
    mode = PlayingMode::NA;
    if (_levelAnimStateMachine) _levelAnimStateMachine->Exit();
}

// ---- the pipeline

engine::Routine LevelRule::SessionPipeline(PlayingMode value) {
    // A mode yielded here skips the other two parts. They are reached when the pre steps name
    // none, as in Wait, Gravity and a TargetChecking with complete goals.
    co_yield PreSessionModes(value);
    co_yield SessionModes(value);
    co_yield PostSessionModes(value);
}

engine::Routine LevelRule::PreSessionModes(PlayingMode value) {
    Log(std::string("PreSessonMode: ") + PlayingModeName(value));
    LevelSession* session = LevelSession::current();
    switch (value) {
        case PlayingMode::Wait:
            WaitPre();
            break;
        case PlayingMode::Matching:
            if (session) session->beginGravity(true);
            co_yield PlayingMode::Reaction;
            break;
        case PlayingMode::Reaction:
            co_yield ReactionPre();
            break;
        case PlayingMode::TargetChecking:
            co_yield TargetCheckingPre();
            break;
        case PlayingMode::ResourceChecking:
            // A missing session counts as having no moves left.
            if (!session || session->GetMovesCount() <= 0) {
                Log("Go to Lose");
                co_yield PlayingMode::YouLose;
            } else {
                Log("Go to Wait");
                // Shuffle is the last check on the way to Wait: ShufflePre passes straight on when
                // the board still has a move.
                co_yield PlayingMode::Shuffle;
            }
            break;
        case PlayingMode::Shuffle:
            co_yield ShufflePre();
            break;
        case PlayingMode::Bonus:
            co_yield BonusPre();
            break;
        case PlayingMode::YouWin:
            co_yield WinPre();
            break;
        case PlayingMode::YouLose:
            co_yield LosePre();
            break;
        case PlayingMode::Booster:
            co_yield BoosterPre();
            break;
        case PlayingMode::Gravity:
        case PlayingMode::NA:
            break;
    }
}

engine::Routine LevelRule::PostSessionModes(PlayingMode value) {
    Log(std::string("Post Session mode: ") + PlayingModeName(value));
    switch (value) {
        case PlayingMode::Wait:
            co_yield WaitPost();
            break;
        case PlayingMode::Gravity:
            co_yield PlayingMode::Matching;
            break;
        // An incomplete goal has already sent the session to ResourceChecking, so getting here
        // means that GoalsComplete has run.
        case PlayingMode::TargetChecking: {
            LevelSession* session = LevelSession::current();
            if (!targetIsReached && session && session->IsCompleteTarget()) {
                targetIsReached = true;
                Log("Complete Target Reached");
            }
            co_yield PlayingMode::Bonus;
            break;
        }
        default:
            break;
    }
}

void LevelRule::WaitPre() {
    startTime = lastTime = RealNow();
    Project::onStartWaitingNextMove.Invoke();
    LevelSession* session = LevelSession::current();
    // The move count at which the reactions are due, one below the present. With 20 moves left it
    // is 19, so ReactionPre runs them after a move has been spent and skips a pass that leaves the
    // count at 20.
    eachMoveReaction = (session ? session->GetMovesCount() : 0) - 1;
    // Made anew each turn, as ReactionPre uses up the list.
    reactors = Reactor::GenerateRectionList(this);
    Log("Pre Wait,move:" + std::to_string(RemainMoves));
}

// Idles frame by frame until the mode changes or a booster is queued. The timers are local, so
// each return to Wait starts them again.
engine::Routine LevelRule::WaitPost() {
    Log("Enter Post Wait");
    float hintTimer = RealNow();
    float solutionTimer = hintTimer;
    for (;;) {
        const float now = RealNow();
        // After 6 seconds without a mode change a hint appears, and again every 6 seconds.
        if (now - hintTimer > 6.0f) {
            hintTimer = now;
            showTheBestHelper();
        }
        // The search for a solution runs every 1.5 seconds instead of each frame.
        if (now - solutionTimer > 1.5f) {
            solutionTimer = now;
            // While a match is under way the board is still changing, so a lack of solutions says
            // nothing yet.
            if (!IsThereAnySolutions() && !matching) {
                Log("Go to Shuffle From Post Wait");
                co_yield PlayingMode::Shuffle;
            }
        }
        LevelSession* session = LevelSession::current();
        const bool noBoosters = !session || session->mBooster.empty();
        if (GetMode() == PlayingMode::Wait && noBoosters) {
            co_yield engine::WaitFrame{};
            continue;
        }
        // Queued boosters go first: when the mode has changed as well, the booster still runs
        // before anything else.
        if (noBoosters) {
            Log(std::string("Goto next mode:") + PlayingModeName(GetMode()));
            startTime = lastTime = RealNow();
            co_yield GetMode();
        } else {
            Log("Goto Booster From Wait");
            co_yield PlayingMode::Booster;
        }
        co_yield engine::WaitFrame{};
    }
}

engine::Routine LevelRule::ReactionPre() {
    for (;;) {
        bool locked = false;
        // Gravity is still held by content about to be destroyed, and the board isn't settled
        // until that has gone.
        for (auto* locker : ISlotContent::gravityLockers)
            if (auto* content = dynamic_cast<ISlotContent*>(locker); content && content->willbeDestroyed) locked = true;
        if (!locked) break;
        co_yield engine::WaitFrame{};
    }
    // Ingredients have to come to rest before the targets are checked, since one that is still
    // falling may be the one that completes a goal.
    if (AnyLive<IChip>([](IChip* c) { return c->isIngredient(); })) {
        Log("Waiting For Ingredint Falling");
        co_yield WaitForIngredint();
    }
    LevelSession* session = LevelSession::current();
    if (!reactors.empty() && session && eachMoveReaction == session->GetMovesCount()) {
        while (!reactors.empty()) {
            auto reactor = reactors.front();
            // The reactor is taken off the list after its run even when it throws, so the loop is
            // sure to end.
            RunToEnd(reactor->logic());
            reactors.erase(reactors.begin());
        }
        if (Reaction::clearCrushed) Reaction::clearCrushed();
    }
    co_yield PlayingMode::TargetChecking;
}

// Lets the ingredients fall and be collected in two rounds. It sets prepareFalling and waits until
// that flag is cleared elsewhere, then until nothing falls.
engine::Routine LevelRule::WaitForIngredint() {
    auto setPrepare = [] {
        for (auto* chip : ILiveContent::GetAll<IChip>([](IChip* c) { return c->isIngredient(); }))
            chip->prepareFalling = true;
    };
    auto anyPrepare = [] { return AnyLive<IChip>([](IChip* c) { return c->isIngredient() && c->prepareFalling; }); };
    auto anyFalling = [] { return AnyLive<IChip>([](IChip* c) { return c->isIngredient() && c->falling; }); };
    auto anyCollected = [] {
        return AnyLive<IChip>([](IChip* c) { return c->isIngredient() && c->willBeCollected(); });
    };
    co_yield engine::WaitSeconds{0.05};
    setPrepare();
    while (anyPrepare()) co_yield engine::WaitFrame{};
    while (anyFalling()) co_yield engine::WaitFrame{};
    while (anyCollected()) co_yield engine::WaitFrame{};
    // The second round catches ingredients that can fall only after the collected ones have left
    // the board.
    setPrepare();
    while (anyPrepare()) co_yield engine::WaitFrame{};
    while (anyFalling()) co_yield engine::WaitFrame{};
}

engine::Routine LevelRule::TargetCheckingPre() {
    Log("Waiting For Destroying slotContent");
    // Comes before the decision, so the record is up to date whichever way the session goes.
    BITargetResult();
    LevelSession* session = LevelSession::current();
    if (session && session->IsCompleteTarget()) {
        // Names no mode, so the pipeline goes on to the post steps, which lead to Bonus.
        co_yield GoalsComplete();
    } else {
        Log("Go to mode ResourceChecking");
        co_yield PlayingMode::ResourceChecking;
    }
}

// Shows the banner for 1.5 seconds within a fixed 3.5 second pause, without waiting for the
// player.
engine::Routine LevelRule::GoalsComplete() {
    EventManager::Inst()->Fire(EventManagerType::LevelComplete);
    Project::onAllTargetsIsReached.Invoke();
    Log("All Targets Is Reached");
    co_yield engine::WaitSeconds{1};
    Show(LevelPanels::kAllGoalCompletePanel);
    co_yield engine::WaitSeconds{1.5};
    if (UIManager* ui = UIManager::Inst()) ui->CloseUI(LevelPanels::kAllGoalCompletePanel, nullptr, false);
    co_yield engine::WaitSeconds{1};
}

engine::Routine LevelRule::BoosterPre() {
    IBoosterAssistant* boosters = IBoosterAssistant::main();
    // Lowered before the run, so a cancel from an earlier booster can't be taken for this one's.
    if (boosters) boosters->CancelBooster = false;
    LevelSession* session = LevelSession::current();
    if (session && !session->mBooster.empty()) {
        Log("Prepare Booster");
        if (boosters)
            co_yield StartRoutine(boosters->Run(session->mBooster));
        else
            engine::Log::Warning("LevelRule: no booster assistant in the scene; the queued boosters are dropped");
    }
    EventManager::Inst()->Fire(EventManagerType::BoosterOver);
    // Emptied even when nothing could run; otherwise WaitPost would come straight back to Booster.
    if ((session = LevelSession::current())) session->mBooster.clear();
    if (boosters && boosters->CancelBooster) {
        Log("Cancle Booster");
        co_yield PlayingMode::Wait;
    } else {
        Log("Use Booster");
        co_yield PlayingMode::Matching;
    }
}

// ---- shuffle

engine::Routine LevelRule::ShufflePre() {
    co_yield engine::WaitFrame{};
    LevelSession* session = LevelSession::current();
    const int movesLeft = session ? session->GetMovesCount() : 0;
    const bool anyMoves = IsThereAnyMoves();
    const bool complete = session && session->IsCompleteTarget();
    Log("moveCount:{0},isthereAnyMoves:{1},isCompleteTarget{2}:", movesLeft, anyMoves, complete);
    // With complete goals, a possible move or no moves left there is nothing to shuffle for.
    if (complete || anyMoves || movesLeft <= 0) {
        co_yield PlayingMode::Wait;
        co_return;
    }
    Log("waiting global shuffling or combinating");
    while (shuffling || combinating) co_yield engine::WaitFrame{};
    Log("waiting simpleChip Falling down");
    // Collects the chips afresh on each call, so the waiting loop doesn't hold pointers to chips
    // that have gone.
    auto plain = [] {
        return ILiveContent::GetAll<IChip>([](IChip* c) { return c->GetNode() && c->GetNode()->Name() == "SimpleChip"; });
    };
    for (IChip* chip : plain()) chip->prepareFalling = true;
    for (;;) {
        bool pending = false;
        for (IChip* chip : plain()) pending = pending || chip->prepareFalling;
        if (!pending) break;
        co_yield engine::WaitFrame{};
    }
    {
        auto rest = std::make_shared<WaitWithDelay>(
            [] { return AnyLive<IChip>([](IChip* c) { return !c->falling; }); }, 1.0f);
        co_yield rest;
    }
    // The chips that fell may have opened a move. The fall may also have changed the goals, so the
    // targets are checked again before play goes on.
    if (IsThereAnyMoves()) {
        Log("Goto mode  PlayingMode.TargetChecking");
        co_yield PlayingMode::TargetChecking;
        co_return;
    }
    Log("Start shuffle");
    co_yield Shuffle(false);
    if (IsThereAnySolutions()) {
        co_yield PlayingMode::Wait;
        co_return;
    }
    Log("After shuffle, still no any solution");
    // Sends LosePre to the no-solution panel instead of the extra-moves offer, since more moves
    // don't help on a stuck board.
    gameFailedAfterShuffle = true;
    TableBI::NoWayOut_Level(User()->Level(), movesLeft);
    co_yield PlayingMode::YouLose;
}

// Takes the movable chips out of their slots and deals them at random over the same slots, up to
// 100 times, until a move exists. Callers check the board afterwards, as no result is returned.
engine::Routine LevelRule::Shuffle(bool immediate) {
    PlayEffectSound(58);
    Log("Shuffle Function Start");
    shuffling = true;
    std::vector<IChip*> chips;
    std::vector<Slot*> cells;
    for (const auto& [at, slot] : Slot::allActive) {
        if (!slot) continue;
        auto* chip = dynamic_cast<IChip*>(slot->GetCurrentContent());
        // Chips without a physical colour or the IShuffled type stay where they are, and so do
        // their slots.
        if (!chip || !ItemColorUtils::IsPhysicalColor(slot->color()) || !dynamic_cast<IShuffled*>(chip)) continue;
        chips.push_back(chip);
        cells.push_back(slot);
    }
    Log("Shuffle Function, chips count:{0}", chips.size());
    bool found = false;
    for (int attempt = 0; attempt < 100 && !found; ++attempt) {
        // All the chips leave before the first is dealt, so no slot still holds one that is about
        // to move.
        for (IChip* chip : chips) chip->ParentRemove();
        const std::vector<IChip*> deal = Utils::Unsort(chips);
        // Both lists have the same length, one slot per chip, so each slot gets exactly one chip
        // back.
        for (size_t k = 0; k < deal.size(); ++k) cells[k]->setChip(deal[k]);
        chips = deal;
        found = IsThereAnyMoves();
    }
    if (!found) {
        shuffling = false;
        Log("Shuffle Function OVer ,Fail ");
        co_return;
    }
    if (immediate) {
        // The chips already belong to their new slots; zeroing the local position brings the nodes
        // along.
        for (IChip* chip : chips)
            if (chip->GetNode()) chip->GetNode()->SetLocalPosition({0, 0, 0});
        shuffling = false;
        Log("Shuffle Function OVer,immediate ,Sucess");
        co_return;
    }
    PlayEffectSound(58);
    std::vector<engine::Ref<IChip>> moved(chips.begin(), chips.end());
    for (auto& chip : moved) {
        if (!chip || !chip->slot) continue;
        const engine::Vec3 target = chip->slot->GetNode()->Position();
        MoveAnimator::MoveObject(chip->GetNode(), chip->GetNode()->Position(), target, 0.5f,
                                 MoveAnimator::main() ? MoveAnimator::main()->ShuffleCurve : engine::Curve{});
    }
    Log("Shuffle Function OVer,Sucess");
    // As long as the 0.5 second moves above; the two values belong together, or shuffling would
    // end while chips are still moving.
    co_yield engine::WaitSeconds{0.5};
    // A count of animated shuffles that worked, not a duration.
    bIMatch.ShuffleTime += 1;
    shuffling = false;
}

// ---- level end

engine::Routine LevelRule::BonusPre() {
    // Taken before the bonus can use up the remaining moves. WinPre reports the difference: 25
    // moves in total and 18 used gives 7 left.
    bIMatch.PlayerMove = UsedMoves;
    EventManager::Inst()->Fire(EventManagerType::LevelBonus);
    LevelSession* session = LevelSession::current();
    const int level = session ? session->level() : 0;
    if (level >= 3) LevelScene::ShowSkipTip(true);
    // Kept for skipBonus, which turns these moves into points.
    bonusMovesLeft = std::max(0, RemainMoves);
    if (!bonus) {
        try {
            bonus = Content::Emit<CompleteBonus>("BombBonus", Content::ContentType::Bonus);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("LevelRule: no bonus: ") + e.what());
        }
    }
    SoundPlay::StopMusic();
    Log("Start Bonus");
    // A missing or finished bonus is passed over, and the level goes on to the win.
    if (bonus && !bonus->IsComplete()) co_yield StartRoutine(bonus->Logic());
    Log("Finish Bonus");
    co_yield PlayingMode::YouWin;
}

engine::Routine LevelRule::WinPre() {
    UserInfo* user = User();
    auto* record = LevelRecord();
    LevelHelper* helper = LevelHelper::Inst();
    // Read before the player's level goes up, so the score and the report belong to the level just
    // played.
    const int level = user->Level();
    TableBI::Complete_Level(level, std::max(0, TotalMoves - bIMatch.PlayerMove), user->Coins(),
                            record->PreLevelUsedGoods(), record->InLevelUsedGoods(), record->BuyLifeCount(),
                            record->WatchAdCount(), record->WheelGotLifeCount(),
                            user->getContinuedWinRewardLevel(helper->oldContinuedWin),
                            record->CoinNumAtLevelStart() - user->Coins());
    bIMatch.LevelEndTime = SystemClock::Now();
    bIMatch.LevelResult = "PASS";
    LevelScene::ShowSkipTip(false);
    if (level < Table::GameConst.continuedWin_unlockLevel())
        user->ContinuedWinCount(0);
    else
        user->ContinuedWinCount(helper->oldContinuedWin + 1);
    LevelSession* session = LevelSession::current();
    const int score = session ? session->GetScore() : 0;
    user->SetLevelScore(level, score);
    // The win on the last level still counts up once: with a maximum of 100, winning level 100
    // gives 101, which then stays.
    if (level <= Table::GameConst.levelMax()) user->Level(level + 1);
    Project::onLevelComplete.Invoke();
    Project::onLevelEnd.Invoke();
    // Follows both end events, as their listeners would otherwise be gone before hearing them.
    Project::ClearDelegates();
    Log("Add Reward");
    helper->CacheUserCoin = user->Coins();
    bIMatch.Cash = helper->cash;
    // Gives back the energy taken at the start, so a won level costs none.
    user->ChangeEnergy(1, WrenfoldPos::CompleteLevelGotEnergy);
    PlaySoundRow(100305);
    SendGameEvent();
    LevelScene::HideBars();
    const std::int32_t stars = session ? session->GetStarCount() : 0;
    // A std::any can be read only as the exact type it holds, so the score is cast to the same
    // integer type as the stars.
    Show(LevelPanels::kGameWinPanel, {std::any(static_cast<std::int32_t>(score)), std::any(stars)});
    MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::three_star, 1);
    helper->LevelStar = stars;
    user->ChangeGoodsCount(Table::GoodsId.Star(), stars, WrenfoldPos::Unknown);
    EventUtil::EventDispatcher::TriggerEvent("OnActivityLevelWin");
    // Leaves the win panel up for two seconds before Quit takes the board away.
    co_yield engine::WaitSeconds{2};
    if (auto* assistant = ISessionAssistant::main()) assistant->Quit();
    Log("Win and Quit");
}

engine::Routine LevelRule::LosePre() {
    co_yield engine::WaitSeconds{1.5};
    LevelSession* session = LevelSession::current();
    // The stuck-board ending offers no extra moves and ends here, without asking the player.
    if (gameFailedAfterShuffle) {
        Log("Fail,beacause still no ant solution after shuffle ");
        ISessionAssistant::SerialLoseCount += 1;
        bIMatch.LevelResult = "CantMove";
        bIMatch.LevelEndTime = SystemClock::Now();
        bIMatch.PlayerMove = UsedMoves;
        Show(LevelPanels::kGameRetryPanel);
        co_yield engine::WaitSeconds{2};
        if (auto* assistant = ISessionAssistant::main()) assistant->Quit();
        SendGameEvent();
        co_return;
    }
    // Cleared before the panel opens; an answer left from an earlier offer would end the wait at
    // once.
    if (session) session->selectMoveBoosterResult = LevelSession::SelectMoveBooster::Wait;
    UserInfo* user = User();
    auto* record = LevelRecord();
    LevelHelper* helper = LevelHelper::Inst();
    TableBI::Fail_Level(user->Level(), 0, user->Coins(), record->PreLevelUsedGoods(), record->InLevelUsedGoods(),
                        record->BuyLifeCount(), record->WatchAdCount(), record->WheelGotLifeCount(),
                        user->getContinuedWinRewardLevel(helper->oldContinuedWin),
                        record->CoinNumAtLevelStart() - user->Coins());
    Show(LevelPanels::kGameFailPanel);
    {
        auto answered = std::make_shared<WaitWithDelay>(
            [] {
                LevelSession* s = LevelSession::current();
                return s && s->selectMoveBoosterResult != LevelSession::SelectMoveBooster::Wait;
            },
            0.1f);
        co_yield answered;
    }
    session = LevelSession::current();
    // The player gave up. The streak is lost unless the level's row has noCrown at 1 or more, in
    // which case the old one is put back.
    if (session && session->selectMoveBoosterResult == LevelSession::SelectMoveBooster::UnUse) {
        auto row = Framework::Tables::TableLevelInfo::Get(user->Level());
        if (!row || row->noCrown < 1)
            user->ContinuedWinCount(0);
        else
            user->ContinuedWinCount(helper->oldContinuedWin);
        Log("UnUse move booster ");
        ISessionAssistant::SerialLoseCount += 1;
        bIMatch.LevelResult = "FAIL";
        bIMatch.LevelEndTime = SystemClock::Now();
        bIMatch.PlayerMove = UsedMoves;
        if (auto* assistant = ISessionAssistant::main()) assistant->Quit();
        PlaySoundRow(100106);
        Show(LevelPanels::kGameStartPanel, {LevelScene::RetryStartArgument()});
        SendGameEvent();
        co_return;
    }
    Log("Use move booster ");
    PlayEffectSound(6);
    // Counts every continuation; those paid for by an ad are also counted in AddFiveMove.
    helper->retryReliveCount += 1;
    bIMatch.BoostPlayOn += 1;
    if (session) session->selectMoveBoosterResult = LevelSession::SelectMoveBooster::Wait;
    // Back in Wait, the booster that AddFiveMove queued is found and run, which lets play go on.
    co_yield PlayingMode::Wait;
}
