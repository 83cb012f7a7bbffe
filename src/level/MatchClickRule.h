#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Project.h"
#include "board/SetSpriteColor.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "level/LevelRule.h"

namespace Vexmor::GameCore {
class Slot;
class ISlotContent;
}  // namespace Vexmor::GameCore

namespace engine {
class Node;
}

// The tap rule: a tap on a group of touching plain chips of one colour destroys it and spends a move;
// a big enough group leaves a special chip on the tapped cell.
class MatchClickRule : public LevelRule {
public:
    using Slot = Vexmor::GameCore::Slot;
    using ISlotContent = Vexmor::GameCore::ISlotContent;

    // A special-chip recipe: groups of at least minCount plain chips make the element.
    class Combination final {
    public:
        std::int32_t combinationElementId = 0;
        std::vector<Vexmor::GameCore::SpriteInfo> helper;
        std::int32_t minCount = 4;

        bool IsSuitable(const std::vector<ISlotContent*>& contents) const {
            return static_cast<std::int32_t>(contents.size()) >= minCount;
        }
    };

    // Tried in list order; the first suitable one wins.
    std::vector<Combination> combinations;
    std::vector<Vexmor::GameCore::BombMix> bombMixes;
    engine::Ref<engine::Node> hit;
    // Groups of the last hint refresh, as the contents of their cells; none before the first.
    std::optional<std::vector<std::vector<engine::Ref<ISlotContent>>>> moves;
    // The group playing its can-tap animation.
    std::vector<engine::Ref<ISlotContent>> biggestmove;
    // Contents given a hint sprite since the last reset; only these can show one.
    std::vector<engine::Ref<ISlotContent>> hinted;

    // Hint sprites of the recipes in template form: six a recipe, for Red, Green, Blue, Yellow, Purple
    // and Orange; an empty name gives that colour none.
    std::vector<std::string> combinationHelpers;

    // The template form of the recipes: element id and least count, in pairs.
    static engine::FieldOf<MatchClickRule> CombinationsField();
    static engine::FieldOf<MatchClickRule> HelpersField();
    // Gives the recipes their hint sprites from combinationHelpers.
    void ApplyHelpers();

    void Initialize() override;
    void OnKill() override;

    // Hints: refreshed in the frame after the board's cells changed.
    engine::Routine _StatusCheck() override;
    void showTheBestHelper() override;
    void HideTheBestHelper() override;
    engine::Routine SessionModes(PlayingMode mode) override;

    void Control(bool isBegan, bool isPress, bool IsOverUI, engine::Vec2 point) override;
    void Control() override;
    bool IsThereAnyMoves() override;
    bool IsThereAnySolutions() override;
    // AllUnkonwn: the colours no straight neighbour matches. EvenSlots, OddSlots: one random colour of
    // the list (of the neighbours' colours when the list is empty). EvenFinal: null.
    std::optional<std::vector<ItemColor>> ColorGeneration(const std::vector<ItemColor>& colors,
                                                          const NeighbourColors& neighbours,
                                                          GenerationType type) override;

    // The match routine of one tap.
    engine::Routine Match(Slot* slot);
    // Depth-first group of plain chips joined through straight active neighbours.
    std::vector<Slot*> Matcher(std::vector<Slot*> all, Slot* first);
    bool AreaIsFalling(const std::vector<Slot*>& area) const;
    // Spreads the contents out from the slot, then flies them into it.
    engine::Routine CombineAnimator(std::vector<ISlotContent*> content, Slot* slot, float size, float step);

    // Special chips (MatchClickRuleBombs.cpp). The cluster of special chips joined through straight
    // active neighbours.
    std::vector<Slot*> MatcherBomb(std::vector<Slot*> all, Slot* first);
    // The mix's start effect on the slot; the seconds to wait before the mix starts (0 for a mix
    // without one).
    float PlayMixEffect(const std::string& mixName, Slot* slot);
    // Three row and three column trails on and beside the slot after the delay.
    engine::Routine AddRocketLauntchEff(Slot* slot, float delaySecond);
    // Marks the special chips that touch another one and would mix; clears the mark of the others.
    void CheckIsChainEffect();

    // Groups of two or more touching plain chips, in board order; refreshes the bomb-chain marks.
    std::vector<std::vector<Slot*>> FindMoves();
    // Every group that would make a special chip shows the recipe's hint sprites.
    void ShowHelpers();
    void HideHelpers();
    // The sprite of the chip's colour among the sprites; without sprites, the chip's own.
    void ShowHelper(ISlotContent* chip, const std::vector<Vexmor::GameCore::SpriteInfo>* sprites);

private:
    // A tap on a special chip: the cluster mixes when the mix list has a pair of it, else the tapped
    // chip goes off alone.
    engine::Routine MatchBomb(Slot* slot);
};
