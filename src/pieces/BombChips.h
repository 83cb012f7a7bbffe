#pragma once

#include <string>
#include <vector>

#include "board/IChip.h"
#include "board/Side.h"
#include "board/SlotContentInterfaces.h"
#include "board/int2.h"
#include "engine/Object.h"
#include "pieces/PieceProtocol.h"

namespace engine {
class SpriteRenderer;
}

namespace Vexmor::GameCore {

// Base of the colour bomb.
class BombChip : public IChip, public IColored, public IBomb {
public:
    ItemColor color() const override { return _color; }
    void setColor(ItemColor value) override { _color = value; }
    void Reset() override {
        IChip::Reset();
        _color = ItemColor::Unknown;
    }
    int destroyReward() const override { return 1; }
    void Explode() override {}
    engine::Routine Destroying() override { co_return; }

private:
    ItemColor _color = ItemColor::Unknown;
};

// The bomb: hits the eight cells around its own at once and keeps them free for a moment.
class GrayBomb final : public IChip, public IBomb, public ILevelRuleExclusive, public ISortingLayer {
public:
    static constexpr int kExplosionRow = 12;
    static constexpr float kExplosionTime = 1.9f;
    static constexpr float kChainDelay = 0.05f;
    static constexpr float kHoldTime = 0.25f;

    void Reset() override;
    void Explode() override;
    std::vector<Slot*> GetExplodeScope() override;
    engine::Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool IsCompatibleWith(const LevelRule* rule) const override;
    void sortingLayer(int layer) override;
};

// A line bomb: fires along any set of the eight sides, one cell further each step, with a band of
// `offset` cells on both sides of each ray.
class CrossGrayBomb : public IChip, public IBomb, public ILevelRuleExclusive {
public:
    static constexpr float kStepTime = 0.02f;
    static constexpr float kTailTime = 0.1f;

    int offset = 0;
    bool top = false;
    bool topRight = false;
    bool right = false;
    bool bottomRight = false;
    bool bottom = false;
    bool bottomLeft = false;
    bool left = false;
    bool topLeft = false;
    bool animating = false;

    // The sides whose flag is set: Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft.
    std::vector<Side> Sides() const;

    void Initialize() override;
    void Reset() override;
    void OnCreateDestroyingEffect(IEffect* effect) override;
    void Explode() override;
    std::vector<Slot*> GetExplodeScope() override;
    engine::Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool IsCompatibleWith(const LevelRule* rule) const override;

    // Hits one cell of a ray (offset 0) or of its band (coord + offset x offsetSide) unless this
    // explosion hit it already.
    static void Hit(const int2& coord, int offset, Side offsetSide, std::vector<int2>& hitted,
                    ILiveContent* from);

protected:
    void OnBegin() override;
    engine::Ref<engine::SpriteRenderer> iconRenderer;
    engine::Ref<engine::Node> iconTransform;

private:
    // The sides in board order (counter-clockwise from Right).
    std::vector<Side> SidesInBoardOrder() const;
};

// The rocket: a line bomb along its row or its column, chosen once per life on the board.
class HorVCrossGrayBomb final : public CrossGrayBomb, public ISortingLayer {
public:
    static constexpr int kTrailRow = 13;
    static constexpr int kVerticalTrailRow = 43;
    static constexpr float kTrailTime = 2.5f;

    // 0: the horizontal look; 1: the vertical look (sprite paths).
    std::vector<std::string> icons;
    engine::Ref<engine::Node> HObject;
    engine::Ref<engine::Node> VObject;

    void Initialize() override;
    void Reset() override;
    void OnCreateDestroyingEffect(IEffect*) override {}
    void PlayDestroyCompleteEffect(Slot* slot) override;
    std::vector<Slot*> GetExplodeScope() override;
    engine::Routine Destroying() override;
    void sortingLayer(int layer) override;

    // Picks the row or the column from Direction, the player's setting and the level's chance.
    void ChooseDirection();
    bool horizontal() const { return left; }
    bool directionChosen() const { return chosen_; }

protected:
    void OnBegin() override;

private:
    void EnsureDirection() {
        if (!chosen_) ChooseDirection();
    }
    bool chosen_ = false;
};

}  // namespace Vexmor::GameCore
