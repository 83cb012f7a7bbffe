#pragma once

#include <optional>
#include <vector>

#include "board/IChipMix.h"
#include "board/ItemColor.h"
#include "board/Side.h"
#include "board/int2.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

// A mix led by one of its chips' own firing routine (colour bombs), run on the mix object.
class IMixableChipMix : public IChipMix {
public:
    static inline const char* const kNoLeader = "IMixableChipMix: one of mixed chips must implement IMixable interface";

    std::optional<engine::Routine> logic;

    void Reset() override;
    // Row 11's sound 0.15 s later, on the mix object.
    void mixSound() override;
    // The leader: the chip of the higher priority when both can lead (ties go to secondChip), else the
    // one that can. Neither: the error is logged and the mix is killed at once.
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    engine::Routine Destroying() override;
};

// The centre cell of a mix: the tapped chip's, else the second chip's.
std::optional<int2> MixCentre(IChip* secondChip, IChip* clickChip);

// The 7 x 7 square around the tapped cell, ring by ring, one ring a frame.
class BigExplosionMix : public IChipMix {
public:
    std::optional<int2> position;
    ItemColor color = ItemColor::Unknown;
    int score = 0;

    void Reset() override;
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    engine::Routine MixAnimation() override;
    engine::Routine Destroying() override;
};

// Rays along the set sides with a band of offset cells beside each, one step every 0.06 s, the whole
// board held still.
class CrossExplosionMix : public IChipMix {
public:
    static inline const char* const kLock = "CrossExplosionMix";

    int offset = 0;
    bool top = false;
    bool topRight = false;
    bool right = false;
    bool bottomRight = false;
    bool bottom = false;
    bool bottomLeft = false;
    bool left = false;
    bool topLeft = false;
    std::optional<int2> position;
    ItemColor color = ItemColor::Unknown;

    std::vector<Side> Sides() const;
    void Reset() override;
    void mixSound() override;
    void OnCreateDestroyingEffect(IEffect* effect) override;
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    engine::Routine Destroying() override;
};

// A wave over the whole board from the tapped cell, one ring every 0.1 s, the board held still.
class FullScreenExplosionMix : public IChipMix {
public:
    static inline const char* const kLock = "FullScreenExplosionMix";

    std::optional<int2> position;
    ItemColor color = ItemColor::Unknown;
    int score = 0;

    // The mean of the four-side and eight-side distances, rounded down.
    static int Ring(int dx, int dy);

    void Reset() override;
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    engine::Routine MixAnimation() override;
    engine::Routine Destroying() override;
};

}  // namespace Vexmor::GameCore
