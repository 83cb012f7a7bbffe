/*
 * Gives the pieces their shared helpers as static functions without state: a test for matches next
 * to a piece, the switch between layer objects, and cues read from the effect-and-sound table.
 * PlayCue looks up the row, plays its sound and then shows its effect, while PlayCueSound stops
 * after the sound. Missing rows are reported and end the cue, so callers need no check before
 * asking for one.
 */
#include "pieces/PieceProtocol.h"

#include <string>

#include "board/EffectManager.h"
#include "board/IChip.h"
#include "board/MissingRow.h"
#include "board/Slot.h"
#include "engine/Node.h"
#include "level/LevelRule.h"
#include "tables/Table.h"
#include "ui/SoundPlay.h"

namespace Vexmor::GameCore {

bool PieceProtocol::IsMatchedNeighbour(const Slot* own, const ISlotContent* content, bool skipBombs) {
    if (!own || !content) return false;
    // The hit reason must already be set on the content when this is asked, so callers test it
    // while the content is being destroyed.
    if (content->hitReason != HitReason::Matching) return false;
    if (!dynamic_cast<const IChip*>(content)) return false;
    if (skipBombs && dynamic_cast<const IBomb*>(content)) return false;
    const Slot* at = content->slot.Get();
    // Distance 0 is the piece's own cell and 1 a cell sharing a side. A content that is in no slot
    // never counts.
    return at && own->position.FourSideDistanceTo(at->position) <= 1;
}

void PieceProtocol::ShowLayer(const std::vector<engine::Ref<engine::Node>>& layerObjects, int layer) {
    // With three objects and layer 2, only index 1 is active. A layer above the number of objects
    // hides them all, and empty references are skipped.
    for (size_t i = 0; i < layerObjects.size(); ++i)
        if (engine::Node* object = layerObjects[i].Get()) object->SetActive(layer == static_cast<int>(i) + 1);
}

namespace {
// A cue's sound never stops the work around it: a sound table that cannot be read is reported once.
void PlaySound(int soundId) {
    // Id 0 in a row means the cue has no sound, which is not reported.
    if (!soundId) return;
    try {
        SoundPlay::PlaySFX(soundId);
    } catch (const std::exception& e) {
        WarnMissingRow("Table/Sounds", soundId, std::string("no sound is played (") + e.what() + ")");
    }
}
}  // namespace

void PieceProtocol::PlayCueSound(int row) {
    auto cue = Table::EffectAndSound.Get(row);
    if (!cue) {
        WarnMissingRow("Table/EffectAndSound", row, "the cue plays nothing");
        return;
    }
    PlaySound(cue->Sound_ID);
}

engine::Node* PieceProtocol::PlayCue(int row, float seconds, engine::Node* parent, bool withSound,
                                     bool withEffect, const std::string& effectSuffix) {
    auto cue = Table::EffectAndSound.Get(row);
    if (!cue) {
        WarnMissingRow("Table/EffectAndSound", row, "the cue plays nothing");
        return nullptr;
    }
    // Played ahead of the effect tests, so a row without an effect name is still heard.
    if (withSound) PlaySound(cue->Sound_ID);
    if (!withEffect || !cue->effectName || cue->effectName->empty()) return nullptr;
    engine::Node* effect =
        EffectManager::ShowFightOnceEffect(*cue->effectName + effectSuffix, seconds, std::string(), true, nullptr, -1, true);
    if (!effect) return nullptr;
    // Without a parent the effect stays where EffectManager put it.
    if (parent) {
        effect->SetParent(parent, false);
        effect->SetLocalPosition(engine::Vec3::Zero());
        effect->SetLocalScale(engine::Vec3::One());
    }
    return effect;
}

void PieceProtocol::LogDestroyingError(const std::exception& e) {
    LevelRule::MatchLogError("ISlotContent Sub Class Destroying Error:{0}", std::string(e.what()));
}

}  // namespace Vexmor::GameCore
