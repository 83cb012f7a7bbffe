#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ItemColor.h"
#include "board/OrderedMap.h"
#include "board/area.h"
#include "engine/Object.h"
#include "level/LevelSession.h"

namespace engine {
class Node;
}

class LevelDesign;
class ILevelGoal;
class IReactionProvider;

// The state of the level being played: its private design copy, the rule object, score and stars,
// goals, colours in play, boosters waiting to run and the fail panel's answer. The move budget lives
// on the rule. The booster queue, the fail panel's answer, the rule and boosterSelected are kept by
// the LevelSession base, where the rule reaches them.
class SessionInfo final : public LevelSession {
public:
    using ItemColor = Vexmor::GameCore::ItemColor;

    static inline const std::string sessionSaveKey = "lastSession";
    static inline const std::string kRuleTemplate = "Match3Submodule/Export/Match/Main/MatchClick";
    static inline std::int32_t maxBonus = 5;

    // The running session; it stays set after the session ends, until the next one.
    static SessionInfo* current() { return _current.get(); }
    static void current(std::shared_ptr<SessionInfo> session);

    bool baked = false;
    std::vector<engine::Ref<ILevelGoal>> goals;
    std::vector<std::shared_ptr<IReactionProvider>> reactions;
    std::int32_t score = 0;
    std::int32_t swapEvent = 0;
    Vexmor::GameCore::OrderedMap<ItemColor, ItemColor> colorMask;
    std::int32_t starCount = 0;

    SessionInfo();
    // Copies the design, adds the attempt's extra moves, fixes the colours and bakes.
    explicit SessionInfo(const std::shared_ptr<LevelDesign>& levelDesign);
    ~SessionInfo() override;

    void SetDesign(std::shared_ptr<LevelDesign> value);
    // The design's first colorCount physical colours, each to itself.
    void SetMask();
    void SetMask(Vexmor::GameCore::OrderedMap<ItemColor, ItemColor> mask);
    // Makes the rule, sets the moves and the area and, with colorGeneration, gives every open colour
    // of the design a level colour.
    void Bake(bool colorGeneration);
    bool IsBaked() const { return baked; }

    const std::shared_ptr<LevelDesign>& design() const { return _design; }
    const std::vector<engine::Ref<ILevelGoal>>& GetGoals() const override { return goals; }
    const std::vector<std::shared_ptr<IReactionProvider>>& GetReactions() const override { return reactions; }
    std::int32_t GetScore() const override { return score; }
    std::int32_t level() const override;
    std::int32_t GetMovesCount() const override;
    bool OutOfLimit() const;
    std::int32_t GetStarCount() const override;
    // Latched: once all goals were complete it stays true.
    bool IsCompleteTarget() override;
    bool DeepIndexUpdate(bool) { return false; }

    // False, and nothing changed, when no move is left.
    bool BurnMove();
    void AddMove();
    void AddScorePoint(int count) override;
    // A bomb explosion reached a cell: the rule's play record counts it.
    void CountBoostEffect() override;
    void ReachTheThiedStar();
    void AddReaction(std::shared_ptr<IReactionProvider> provider) { reactions.push_back(std::move(provider)); }

    // The session is never saved.
    std::optional<std::string> ToXml() const { return std::nullopt; }
    std::shared_ptr<SessionInfo> FromXml(const std::string&) const { return nullptr; }
    void Save(bool) {}
    static void RemoveSavedSession();

    // What the board reads.
    bool isPlaying() const override { return _isPlaying; }
    void isPlaying(bool value) override { _isPlaying = value; }
    bool beginGravity() const override { return _beginGravity; }
    void beginGravity(bool value) override { _beginGravity = value; }
    Vexmor::GameCore::area designArea() const override;
    Vexmor::GameCore::area activeArea() const override { return _activeArea; }
    // The board's questions about the rule's flags, the colours and the design, and the goal objects
    // it asks for while it builds.
    bool shuffling() const override;
    bool combinating() const override;
    std::vector<ItemColor> maskColors() const override;
    std::shared_ptr<LevelDesign> fieldDesign() const override { return _design; }
    // One goal object per goal record, in file order, from the goal templates.
    void CreateGoals(engine::Node* sceneFolder) override;

private:
    void BakeColors();

    static inline std::shared_ptr<SessionInfo> _current;
    Vexmor::GameCore::area _activeArea;
    std::shared_ptr<LevelDesign> _design;
    bool _isCompleteTarget = false;
    // A goal of the design could not be made; the level can't be won without it.
    bool _goalMissing = false;
    bool _isPlaying = false;
    bool _beginGravity = false;
};
