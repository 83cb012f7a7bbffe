/*
 * Builds the banner that lists a level's goals and takes it down again by itself. SetData clears
 * the old cells, reads the goals of the current level design, makes a GoalItem cell for each goal
 * or colour, and then starts the coroutine that counts the display time. The static End flag is
 * shared by that coroutine, by OnClose and by whoever waits for the banner: SetData lowers it
 * first, and both ways out raise it. OnAwake must have found the container before SetData runs, or
 * no cells are made. The goals-complete panel at the end only fills in one text.
 */
#include "screens/GameTargetPanel.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetLoaderUtils.h"
#include "board/LevelDesign.h"
#include "board/LevelGoalInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/EffectSound.h"
#include "level/LevelsManager.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UiTables.h"

namespace {

constexpr int kOpenSoundRow = 48;
constexpr int kCloseSoundRow = 49;

// Before the tables are read the cue is dropped in silence, so the banner can still open and
// close.
void PlayCue(int row) {
    if (Table::Inited) PlayEffectSound(row);
}

// A panel opened before the game has read its tables shows the text's key.
std::string Lang(const char* key) { return UiTables::Inited() ? LanguageTool::Get(key) : key; }

// The cast to unsigned char is needed: std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void GoalItem::SetData(std::shared_ptr<LevelGoalInfo> info, Vexmor::GameCore::ItemColor color, std::int32_t n) {
    levelGoalInfo = std::move(info);
    itemColor = color;
    count = n;
    Initialize();
}

// A second call returns at once, so the fields SetData stores must be in place before the first
// one.
void GoalItem::Initialize() {
    if (isInit) return;
    targetImage = ChildComponent<engine::ui::Image>(GetNode(), "TargetImage");
    targetNumberText = ChildComponent<engine::ui::Label>(GetNode(), "TargetText");
    std::string icon;
    // Stands as it is for a colour cell. Other goals arrive here with -1 from the banner, and the
    // record's own count replaces it below.
    std::int32_t number = count;
    if (levelGoalInfo && levelGoalInfo->goalId == GameTargetPanel::kColorGoalId) {
        icon = Lower(Vexmor::GameCore::ItemColorUtils::Name(itemColor));
    } else if (levelGoalInfo) {
        auto row = Table::MatchElement.Get(levelGoalInfo->goalId);
        if (row && row->goalIcon)
            icon = *row->goalIcon;
        else
            engine::Log::Error("GoalItem: goal " + std::to_string(levelGoalInfo->goalId) +
                               " has no element row with an icon; the cell shows its number only");
        number = (*levelGoalInfo)["count"].Int();
    }
    // Without a picture the cell shows its number alone.
    const bool found =
        !icon.empty() && AssetLoaderUtils::GetSprite(AssetLoaderUtils::featureIcon_prefix, "fetureIcon_" + icon);
    if (targetImage) {
        // This path must match the folder and name just looked up. A colour named Red, for
        // instance, would give fetureIcon_red in both places.
        if (found) targetImage->SetSpritePath(AssetLoaderUtils::featureIcon_prefix + "/fetureIcon_" + icon);
        targetImage->GetNode()->SetActive(found);
    }
    if (targetNumberText) targetNumberText->SetText(std::to_string(number));
    isInit = true;
}

void GameTargetPanel::OnAwake() {
    TargetContainer = engine::Ref<engine::Node>(GetNode()->Find("root/TargetBg/TargetContainer"));
}

void GameTargetPanel::SetData(const UIArgs&) {
    End = false;
    ClearCells();
    // Outside a game that has read its tables there is no level to show.
    auto design = Table::Inited ? LevelsManager::Inst()->currLevelDesign() : nullptr;
    if (!design) engine::Log::Warning("GameTargetPanel: no level design; the banner shows no goals");
    if (design && TargetContainer) {
        for (const auto& record : design->goals) {
            if (!record) continue;
            std::vector<std::pair<Vexmor::GameCore::ItemColor, std::int32_t>> cells;
            // A record with targetColorCount 3 gives three cells, read from count_0, count_1 and
            // count_2; zero or less gives a single cell without a colour.
            const std::int32_t colours = (*record)["targetColorCount"].Int();
            if (colours <= 0) {
                cells.emplace_back(Vexmor::GameCore::ItemColor::Unknown, -1);
            } else {
                for (std::int32_t j = 0; j < colours; ++j) {
                    LevelParameter& p = (*record)["count_" + std::to_string(j)];
                    cells.emplace_back(p.ItemColor, p.Int());
                }
            }
            for (const auto& [colour, n] : cells) {
                engine::Node* cell =
                    AssetLoaderUtils::GetTemplate(AssetLoaderUtils::publicpanel_prefix, GoalItem::kTemplate, true);
                if (!cell) continue;
                cell->SetParent(TargetContainer.Get(), false);
                cell->SetLocalPosition({0, 0, 0});
                cell->SetLocalEulerAngles({0, 0, 0});
                cell->SetLocalScale({1, 1, 1});
                GoalItem* item = cell->GetComponent<GoalItem>();
                // The template may already carry the component; adding it only when absent keeps a
                // cell from having two.
                if (!item) item = cell->AddComponent<GoalItem>();
                item->SetData(record, colour, n);
            }
        }
    }
    PlayCue(kOpenSoundRow);
    closeRoutine_ = StartRoutine(CloseRoutine());
}

engine::Routine GameTargetPanel::CloseRoutine() {
    // Time is counted in resumed frames, not by a clock: with a step of 0.02 the banner stays for
    // 100 frames, about 1.7 seconds at 60 frames a second.
    double shown = 0;
    // A hair of slack, so 100 steps of 0.02 reach 2.0 despite the rounding of the sum.
    while (shown + 1e-9 < kShowSteps) {
        // The banner was closed by other means during the wait, so the routine leaves without
        // calling Close a second time.
        if (End) {
            closeRoutine_ = {};
            co_return;
        }
        shown += engine::Time::FixedDeltaTime();
        co_yield engine::WaitFrame{};
    }
    // Cleared before Close, so that OnClose finds no handle and does not try to stop the routine
    // it is being called from.
    closeRoutine_ = {};
    if (End) co_return;
    End = true;
    Close(false);
}

void GameTargetPanel::ClearCells() {
    if (!TargetContainer) return;
    for (engine::Node* child : TargetContainer->Children()) engine::Node::Destroy(child);
}

void GameTargetPanel::OnClose() {
    ClearCells();
    PlayCue(kCloseSoundRow);
    End = true;
    // The exchange empties the member before the stop, so no stale handle is left for the next
    // opening.
    if (closeRoutine_.Valid()) StopRoutine(std::exchange(closeRoutine_, {}));
}

void AllGoalCompletePanel::OnStart() {
    if (textSet_) return;
    textSet_ = true;
    targetCompleteText = ChildComponent<engine::ui::Label>(GetNode(), "root/AllCompleteText");
    if (targetCompleteText) targetCompleteText->SetText(Lang("goals_complete"));
}
