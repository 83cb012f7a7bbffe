/*
 * Builds one level attempt and answers for it while it is played. The constructor clones the
 * design, fills the colour mask and bakes: the rule comes from its template, takes the move budget
 * and helps to colour the open cells. Baking closes the design and mask setters, so both must be
 * set first. Later calls change the rule's move counts or the score and fire events. The session
 * made current is also published to the board as a raw pointer.
 */
#include "level/SessionInfo.h"

#include <exception>
#include <utility>

#include "assets/Res.h"
#include "board/Content.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/SlotSettings.h"
#include "board/Utils.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "level/ILevelGoal.h"
#include "level/LevelHelper.h"
#include "level/LevelRule.h"

using Vexmor::GameCore::BoardSession;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::ItemColorUtils;
using Vexmor::GameCore::OrderedMap;
using Vexmor::GameCore::Side;
using Vexmor::GameCore::Utils;

namespace {

using Cells = OrderedMap<int2, std::shared_ptr<SlotSettings>>;
using NeighbourColors = LevelRule::NeighbourColors;

// Reading a record's colour gives it a "color" parameter.
ItemColor ColorOf(SlotContent& record) { return record["color"].ItemColor; }

// A remainder can be negative in C++, so 2 is added before the second one: a sum of -1 gives -1,
// then 1, and counts as odd.
bool OddParity(const int2& at) { return ((at.x + at.y) % 2 + 2) % 2 == 1; }

}  // namespace

void SessionInfo::current(std::shared_ptr<SessionInfo> session) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // A session never outlives the engine run it was made in.
        engine::Engine::AddResetHook([] {
            // Another owner may keep the session alive past the reset, so the board's pointer is
            // cleared here and not left to the destructor.
            if (BoardSession::current == _current.get()) BoardSession::current = nullptr;
            _current.reset();
        });
    }
    // This may destroy the previous session, whose destructor nulls the board's pointer if it
    // still names that session; the pointer is therefore set afterwards.
    _current = std::move(session);
    BoardSession::current = _current.get();
}

SessionInfo::SessionInfo() = default;

SessionInfo::SessionInfo(const std::shared_ptr<LevelDesign>& levelDesign) {
    if (!levelDesign) return;
    auto copy = levelDesign->Clone();
    // The extra moves go to the clone and are then zeroed, so they count for one attempt: 20 moves
    // with 3 extra give 23 here.
    copy->movesCount += LevelHelper::Inst()->ExtraMove;
    LevelHelper::Inst()->ExtraMove = 0;
    SetDesign(std::move(copy));
    SetMask();
    Bake(true);
}

SessionInfo::~SessionInfo() {
    if (BoardSession::current == this) BoardSession::current = nullptr;
}

void SessionInfo::SetDesign(std::shared_ptr<LevelDesign> value) {
    if (!baked) _design = std::move(value);
}

void SessionInfo::SetMask() {
    if (baked || !_design) return;
    colorMask.Clear();
    // Past the six physical colours there is nothing to map; the level reader refuses such files.
    const auto n = std::min<std::int32_t>(_design->colorCount, static_cast<std::int32_t>(ItemColorUtils::physiscalColors.size()));
    for (std::int32_t i = 0; i < n; ++i) {
        const ItemColor c = ItemColorUtils::physiscalColors[static_cast<size_t>(i)];
        colorMask.Set(c, c);
    }
}

void SessionInfo::SetMask(OrderedMap<ItemColor, ItemColor> mask) {
    if (!baked) colorMask = std::move(mask);
}

// Runs once. Without a template or a LevelRule the session still ends up baked, with a null rule:
// it reports 0 moves and is out of limit from the start.
void SessionInfo::Bake(bool colorGeneration) {
    if (baked) return;
    engine::Node* node = nullptr;
    try {
        node = Framework::Asset::Res::LoadResource<engine::Node>(kRuleTemplate, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SessionInfo: the rule template could not be loaded: ") + e.what());
    }
    if (node) rule = node->GetComponent<LevelRule>();
    if (node && !rule) engine::Log::Error("SessionInfo: the rule template has no LevelRule: " + kRuleTemplate);
    if (!node) engine::Log::Error("SessionInfo: no rule template " + kRuleTemplate);
    if (rule) {
        rule->Initialize();
        // The session's own copy carries the attempt's extra moves.
        const std::int32_t moves = _design ? _design->movesCount : 0;
        rule->TotalMoves = moves;
        rule->RemainMoves = moves;
        rule->UsedMoves = 0;
    }
    if (_design) _activeArea = _design->area();
    if (colorGeneration && _design) BakeColors();
    baked = true;
}

// Colours are chosen among the mask's keys: candidate lists first, then three passes through the
// rule, then a random fill for what is still open, and last the mapping to the shown colours.
void SessionInfo::BakeColors() {
    std::vector<ItemColor> colors;
    for (const auto& [c, shown] : colorMask) colors.push_back(c);
    Cells cells;
    for (const auto& s : _design->slots)
        if (s) cells.Set(s->position, s);

    auto contentAt = [&](const int2& at) -> std::shared_ptr<SlotContent> {
        const auto* s = cells.Find(at);
        return s ? (*s)->current() : nullptr;
    };
    auto randomColor = [&] { return Utils::GetRandom(colors); };

    // No list leaves a cell to the random fill at the end, unless the last pass finds one; an
    // empty list gets a random colour within the passes.
    OrderedMap<int2, std::optional<std::vector<ItemColor>>> candidates;
    // Without a rule every open colour is drawn at random below.
    if (!rule)
        for (const auto& [at, s] : cells)
            if (auto content = s->current()) ColorOf(*content);
    if (rule) {
        for (const auto& [at, s] : cells) {
            auto content = s->current();
            if (!content || ColorOf(*content) != ItemColor::Unknown) continue;
            NeighbourColors near;
            for (Side side : Utils::allSides) {
                auto other = contentAt(at + side);
                // Neighbours count for the candidate list when they hold the same element; the
                // passes below look at any matchable colour.
                if (!other || other->elementId != content->elementId) continue;
                const ItemColor c = ColorOf(*other);
                if (ItemColorUtils::IsMatchableColor(c)) near.Set(side, c);
            }
            candidates.Set(at, rule->ColorGeneration(colors, near, LevelRule::GenerationType::AllUnkonwn));
        }
        // Odd cells are coloured first, even cells second, then odd cells again now that the even
        // ones have colours. Cell (1, 2) with sum 3 runs in passes 0 and 2, cell (1, 1) in pass 1.
        // If the last pass gets no list, the colour so far stays.
        for (int pass = 0; pass < 3; ++pass) {
            for (const auto& [at, candidate] : candidates) {
                const bool odd = OddParity(at);
                if ((pass == 1) == odd) continue;
                auto content = contentAt(at);
                NeighbourColors near;
                for (Side side : Utils::allSides) {
                    auto other = contentAt(at + side);
                    if (!other) continue;
                    const ItemColor c = ColorOf(*other);
                    if (ItemColorUtils::IsMatchableColor(c)) near.Set(side, c);
                }
                auto list = pass < 2 ? candidate : rule->ColorGeneration(colors, near, LevelRule::GenerationType::EvenFinal);
                if (!list) continue;
                const auto type = odd ? LevelRule::GenerationType::OddSlots : LevelRule::GenerationType::EvenSlots;
                ItemColor chosen = randomColor();
                if (!list->empty()) {
                    auto picked = rule->ColorGeneration(*list, near, type);
                    if (picked && !picked->empty()) chosen = picked->front();
                }
                (*content)["color"].ItemColor = chosen;
            }
        }
    }

    for (const auto& [at, s] : cells) {
        // Records without a colour parameter stay untouched. The reads above have already given
        // one to the current content of each cell.
        for (const auto& record : s->content)
            if (record && record->HasParameter("color") && ColorOf(*record) == ItemColor::Unknown)
                (*record)["color"].ItemColor = randomColor();
    }
    // Changes the record in place. Non-physical colours pass through; a physical colour missing
    // from the mask, such as one preset by the design, becomes Red.
    auto mapColor = [&](const std::shared_ptr<SlotContent>& record) {
        if (!record || !record->HasParameter("color")) return;
        auto& c = (*record)["color"].ItemColor;
        if (!ItemColorUtils::IsPhysicalColor(c)) return;
        const ItemColor* shown = colorMask.Find(c);
        c = shown ? *shown : ItemColor::Red;
    };
    for (const auto& [at, s] : cells) {
        mapColor(s->chip());
        mapColor(s->block());
    }
}

std::int32_t SessionInfo::level() const { return _design ? _design->number : 0; }

std::int32_t SessionInfo::GetMovesCount() const { return rule ? rule->RemainMoves : 0; }

bool SessionInfo::OutOfLimit() const { return GetMovesCount() < 1; }

std::int32_t SessionInfo::GetStarCount() const {
    if (!_design) return 0;
    // Tested from the top down: with limits 100, 200 and 300, a score of 250 fails the first test
    // and returns 2. A score equal to a limit reaches it.
    if (score >= _design->thirdStarScore) return 3;
    if (score >= _design->secondStarScore) return 2;
    if (score >= _design->firstStarScore) return 1;
    return 0;
}

bool SessionInfo::IsCompleteTarget() {
    if (_isCompleteTarget) return true;
    if (_goalMissing) return false;
    // Goals that are gone are skipped and an empty list counts as complete, so asking before
    // CreateGoals would latch true.
    for (const auto& goal : goals)
        if (goal && !goal->IsComplete()) return false;
    _isCompleteTarget = true;
    return true;
}

bool SessionInfo::BurnMove() {
    if (!rule || rule->RemainMoves < 1) return false;
    rule->RemainMoves -= 1;
    // Bonus moves are spent but not counted as used: from 5 left and 15 used, a bonus move gives 4
    // and 15, a normal one 4 and 16.
    if (rule->GetMode() != PlayingMode::Bonus) rule->UsedMoves += 1;
    EventManager::Inst()->Fire(EventManagerType::MoveCountChange);
    return true;
}

void SessionInfo::AddMove() {
    if (!rule) return;
    rule->RemainMoves += 1;
    EventManager::Inst()->Fire(EventManagerType::MoveCountChange);
}

void SessionInfo::CountBoostEffect() {
    if (LevelRule* r = rule.Get()) r->bIMatch.TotalBoostEffect += 1;
}

void SessionInfo::AddScorePoint(int count) {
    score += count;
    // Listeners of this event see the new score but still the old starCount. A jump over two
    // limits raises the star event once.
    EventManager::Inst()->Fire(EventManagerType::ScoreChange);
    const std::int32_t stars = GetStarCount();
    if (stars != starCount) {
        starCount = stars;
        Vexmor::GameCore::Project::onReachedTheStar.Invoke();
    }
}

void SessionInfo::ReachTheThiedStar() {
    if (_design) score = _design->thirdStarScore;
}

void SessionInfo::RemoveSavedSession() {
    engine::Prefs::DeleteKey(sessionSaveKey);
    engine::Prefs::Save();
}

Vexmor::GameCore::area SessionInfo::designArea() const { return _design ? _design->area() : Vexmor::GameCore::area{}; }

bool SessionInfo::shuffling() const { return rule && rule->shuffling; }

bool SessionInfo::combinating() const { return rule && rule->combinating; }

std::vector<ItemColor> SessionInfo::maskColors() const {
    std::vector<ItemColor> out;
    for (const auto& [c, shown] : colorMask) out.push_back(shown);
    return out;
}

void SessionInfo::CreateGoals(engine::Node* sceneFolder) {
    using Vexmor::GameCore::Content;
    if (!_design) return;
    for (const auto& record : _design->goals) {
        if (!record) continue;
        auto* goal = Content::Emit<ILevelGoal>(record->prefabName, Content::ContentType::Goal);
        if (!goal) {
            // A level naming a goal the game does not have can't be won; the log says which.
            engine::Log::Error("no goal:" + record->prefabName);
            _goalMissing = true;
            continue;
        }
        engine::Node* node = goal->GetNode();
        if (sceneFolder) node->SetParent(sceneFolder, false);
        node->SetLocalPosition(engine::Vec3::Zero());
        node->SetLocalEulerAngles(engine::Vec3::Zero());
        node->SetLocalScale(engine::Vec3::One());
        goal->SetInfo(record, this);
        goals.emplace_back(goal);
    }
    // A second loop, so that the goals have their info and the list is full before the first
    // Initialize; the copy keeps the walk valid if a goal changes the list.
    for (const auto& goal : std::vector<engine::Ref<ILevelGoal>>(goals))
        if (goal) goal->Initialize();
}
