/*
 * Runs two kinds of guidance: the table-driven tutorial of a level, and guide views that follow
 * one another step by step. Start collects a level's rows, checks them against the board and hands
 * them to one of four logic classes, which reports its end through OnTutorialFinish. Guide views
 * advance through NextGuide, which ends the current view, waits briefly and creates the next one.
 * While a view is up, the CanInteractive functions let through only the cells or the booster it
 * names. Saved progress is read and written only when the profile is ready.
 */
#include "screens/GuideManager.h"

#include <algorithm>
#include <utility>

#include "assets/AssetLoaderUtils.h"
#include "board/LevelDesign.h"
#include "board/Slot.h"
#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Rect.h"
#include "level/SessionInfo.h"
#include "screens/GuideView.h"
#include "screens/LevelTutorials.h"
#include "tables/Table.h"
#include "tables/TableLevelTutorial.h"

using Vexmor::GameCore::int2;

namespace {

const std::string kGuideFolder = "Match3Submodule/Export/guide";

enum class Logic { Common, CollectTarget, CombineBomb, Booster, Unknown };

// The comparison is exact, including case. A missing or empty text counts as Common, while a
// misspelt one becomes Unknown, so that CheckRows can refuse it instead of running the wrong
// logic.
Logic LogicOf(const std::optional<std::string>& text) {
    const std::string t = text.value_or("");
    if (t == "CollectTarget") return Logic::CollectTarget;
    if (t == "CombineBomb") return Logic::CombineBomb;
    if (t == "BoosterTutorial") return Logic::Booster;
    if (t.empty() || t == "Common") return Logic::Common;
    return Logic::Unknown;
}

bool ProfileReady() {
    auto* storage = Framework::Storage::StorageManager::Exists() ? Framework::Storage::StorageManager::Inst() : nullptr;
    return storage && storage->Inited();
}

// The cells a row names, for the board check.
std::vector<int2> Named(const std::optional<List_Triangle_int_int_int>& list) {
    // An absent list or a null entry names no cell, so it cannot fail the board check.
    std::vector<int2> out;
    if (list)
        for (const auto& c : *list)
            if (c) out.emplace_back(c->V1, c->V2);
    return out;
}

// Once slots exist, the cell must have one, so a hole inside the board is refused too. Before that
// only the design's size can be checked: at width 9, x from 0 to 8 passes and 9 fails. With no
// design to compare against, the cell is let through.
bool OnBoard(const int2& cell) {
    if (!Vexmor::GameCore::Slot::all.Empty()) return Vexmor::GameCore::Slot::HasSlot(cell) != nullptr;
    SessionInfo* session = SessionInfo::current();
    if (!session || !session->design()) return true;
    return cell.x >= 0 && cell.y >= 0 && cell.x < session->design()->width() && cell.y < session->design()->height();
}

}  // namespace

// Defined here, where the tutorial classes are complete types, because a unique_ptr needs the full
// type to delete what it holds.
GuideManager::~GuideManager() = default;

void GuideManager::OnAwake() {
    if (ProfileReady()) finishLevel = Framework::Storage::StorageManager::Inst()
                                          ->GetStorage<Framework::Storage::StorageUserInfo>()
                                          ->GuideFinishLevel();
}

void GuideManager::OnDestroy() {
    // Emptied after FinishLogic, which may have just parked the last logic there. The base class
    // comes last, when no logic is left that could call back.
    FinishLogic();
    retired_.reset();
    D_Singleton<GuideManager>::OnDestroy();
}

void GuideManager::FinishLogic() {
    if (tutorialLogic) {
        // Finish ends in OnTutorialFinish, which lets go of the logic.
        BaseTutorial* logic = tutorialLogic.get();
        // Called through the plain pointer because the callback moves the object into retired_
        // during this very call; it stays alive there until the call has returned.
        logic->Finish();
    }
    // Has an effect only when Finish did not lead to the callback; otherwise the member is already
    // empty.
    tutorialLogic.reset();
}

// Returns the end of a log sentence that Start completes, or an empty string when the rows can be
// played. The rows must already be sorted, since the first one decides the logic.
std::string GuideManager::CheckRows(const std::vector<Row>& rows) {
    if (rows.empty()) return {};
    const Logic logic = LogicOf(rows.front()->TutorialLogic);
    if (logic == Logic::Unknown) return "names the unknown step logic \"" + rows.front()->TutorialLogic.value_or("") + "\"";
    // Counts the rows whose cells are checked: one for Common, two for CollectTarget and
    // CombineBomb, and one or two for Booster. A third row is not looked at, and the count never
    // exceeds the number of rows.
    size_t used = 1;
    if (logic == Logic::CollectTarget || logic == Logic::CombineBomb) {
        if (rows.size() < 2) return "has no second step, which its logic needs";
        used = 2;
    }
    if (logic == Logic::Booster && rows.size() >= 2) used = 2;
    for (size_t i = 0; i < used; ++i) {
        // The bomb step's cells are set when it opens.
        if (logic == Logic::CombineBomb && i == 1) continue;
        for (const auto* list : {&rows[i]->HLCells, &rows[i]->ClickCells})
            for (const int2& cell : Named(*list))
                if (!OnBoard(cell))
                    return "step " + std::to_string(rows[i]->Id) + " names the cell (" + std::to_string(cell.x) + ", " +
                           std::to_string(cell.y) + "), which is not on the board";
    }
    return {};
}

void GuideManager::StartLevelGuide(std::int32_t level) { Inst()->Start(level); }

void GuideManager::Start(std::int32_t level) {
    FinishLogic();
    // Comes after FinishLogic, which parks the previous logic here.
    retired_.reset();
    curIndex = -1;
    std::vector<Row> rows;
    if (Table::Inited)
        for (const auto& row : Framework::Tables::TableLevelTutorial::GetAll())
            if (row && row->Level == level) rows.push_back(row);
    // Stored before the early return below, so with guides hidden GetTutorialMsg can still give
    // the first row's text. The sorted rows replace these once the checks have passed.
    levelTutorials = rows;
    GameConfig* config = GameConfig::Inst();
    if (rows.empty() || (config && config->HideGuide)) return;

    if (ProfileReady() && DataManager::Inst()->userInfo()->AlreadyGuide().Contains(level)) {
        levelTutorials = std::vector<Row>{};
        return;
    }
    // Must run before CheckRows and the choice of logic, as both look at the first row. Being
    // stable, it keeps rows with an equal index in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->index < b->index; });
    if (const std::string fault = CheckRows(rows); !fault.empty()) {
        engine::Log::Error("GuideManager: the tutorial of level " + std::to_string(level) + " " + fault +
                           "; it is skipped and the level plays without it");
        levelTutorials = std::vector<Row>{};
        return;
    }
    levelTutorials = rows;

    // CheckRows has already refused Unknown, so the default case is reached only by Common.
    switch (LogicOf(rows.front()->TutorialLogic)) {
        case Logic::CollectTarget: tutorialLogic = std::make_unique<CollectGoalTutorial>(level, rows); break;
        case Logic::CombineBomb: tutorialLogic = std::make_unique<CombineBombTutorial>(level, rows); break;
        case Logic::Booster: tutorialLogic = std::make_unique<BoosterTutorial>(level, rows); break;
        default: tutorialLogic = std::make_unique<CommonTutorial>(level, rows); break;
    }
    tutorialLogic->Init();
    tutorialLogic->OnTutorialFinishCallBack = [this] { OnTutorialFinish(); };
}

// Without a running tutorial, or while its step has set no OnNext, the call does nothing.
void GuideManager::OnTutorialContinue() {
    if (!Exists()) return;
    BaseTutorial* logic = Inst()->tutorialLogic.get();
    if (!logic || !logic->OnNext) return;
    // A copy: the step may clear its own handler.
    auto next = logic->OnNext;
    next();
}

std::string GuideManager::GetTutorialMsg() {
    if (!Exists()) return {};
    const auto& rows = Inst()->levelTutorials;
    if (!rows || rows->empty()) return {};
    return rows->front()->Msg.value_or("");
}

// The test before the move matters: on a second call the member is empty, and moving it would
// release the parked logic, perhaps in the middle of its own call.
void GuideManager::OnTutorialFinish() {
    levelTutorials.reset();
    // The logic may be running the call that finished it: it is let go of at the next start.
    if (tutorialLogic) retired_ = std::move(tutorialLogic);
}

void GuideManager::OnTutorialShown(std::int32_t level) {
    if (!ProfileReady()) return;
    DataManager::Inst()->userInfo()->SaveGuide(level);
}

// ---- guide views

bool GuideManager::CanInteractive() { return !Exists() || !Inst()->guideView; }

// A view that lists no click cells blocks the whole board, while having no view at all leaves it
// open.
bool GuideManager::CanInteractive(const int2& slotPos) {
    if (!Exists() || !Inst()->guideView) return true;
    const auto& cells = Inst()->guideView->guideClickPos;
    return std::find(cells.begin(), cells.end(), slotPos) != cells.end();
}

bool GuideManager::CanInteractiveBooster(int boosterid) {
    if (!Exists() || !Inst()->guideView) return true;
    return Inst()->guideView->guideBoosterId == boosterid;
}

// The default is the reverse of the checks above: without a view no cell counts as occupied.
bool GuideManager::isBeenOccupied(const int2& slotPos) {
    if (!Exists() || !Inst()->guideView) return false;
    const auto& cells = Inst()->guideView->guideOccupiedPos;
    return std::find(cells.begin(), cells.end(), slotPos) != cells.end();
}

void GuideManager::NextGuide() { StartRoutine(NextGuideRoutine()); }

void GuideManager::ShowGuide(GuideType, int) {
    GameConfig* config = GameConfig::Inst();
    if (config && config->HideGuide) return;
    NextGuide();
}

// The position is stored before the next guide is requested. A null slot keeps the earlier
// position but still moves the guide on.
void GuideManager::NextGuideAfterClickSlot(Vexmor::GameCore::Slot* slot) {
    if (slot) clickSlotPosition = slot->position;
    NextGuide();
}

bool GuideManager::Back() { return guideView ? guideView->OnBack() : false; }

// A container 680 wide gives 1 and one 1020 wide gives 1.5; without a container or a Rect the
// scale stays 1.
float GuideManager::GetScale() const {
    auto* rect = guideElementContainer ? guideElementContainer->GetComponent<engine::ui::Rect>() : nullptr;
    return rect ? rect->Width() / 680.0f : 1.0f;
}

void GuideManager::ClearGuideUI() {
    for (const auto* container : {&guideElementContainer, &guideUiContainer})
        if (*container)
            for (engine::Node* child : (*container)->Children()) engine::Node::Destroy(child);
    // Clearing also records progress: for guide 4, finishLevel becomes 5. This happens at each
    // step, so the same value is written again while the guide's ID stays the same.
    finishLevel = currentGuideID + 1;
    if (ProfileReady())
        Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>()->GuideFinishLevel(
            finishLevel);
}

engine::Routine GuideManager::NextGuideRoutine() {
    if (guideView) {
        // The view is ended while its node still exists, since ClearGuideUI destroys the contents
        // of both containers.
        guideView->guideEnd();
        guideView = {};
    }
    ClearGuideUI();
    guideStep += 1;
    // During this wait guideView is empty, so the CanInteractive checks let input through until
    // the next view is created.
    co_yield engine::WaitSeconds{0.2f};
    CreateGuideView(currentGuideID, guideStep, currType);
}

// The name is built from the prefix, the place, the level and the step: level 2, step 1 in the
// game ends in InGame2_1.
void GuideManager::CreateGuideView(int level, int step, GuideType type) {
    const std::string name = guideTemplateNamePrefix + (type == GuideType::InGame ? "InGame" : "InHome") +
                             std::to_string(level) + "_" + std::to_string(step);
    engine::Node* node = AssetLoaderUtils::GetTemplate(kGuideFolder, name, false);
    GuideView* view = node ? node->GetComponent<GuideView>() : nullptr;
    if (!view) {
        engine::Log::Error("GuideManager: no guide view " + kGuideFolder + "/" + name + "; no guide is shown");
        if (node) engine::Node::Destroy(node);
        // A step without a usable view ends the guiding. guideView stays empty, so the board is
        // not left blocked.
        IsGuiding = false;
        return;
    }
    guideView = engine::Ref<GuideView>(view);
    IsGuiding = true;
    // The view's class decides its container, and ClearGuideUI empties both, so either kind is
    // removed before the next step.
    engine::Node* parent = dynamic_cast<GuideUIView*>(view) ? guideUiContainer.Get() : guideElementContainer.Get();
    if (parent) node->SetParent(parent, false);
}
