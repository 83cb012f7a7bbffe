#pragma once

#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// A lit block of a light group (the level file's "group"). A match next to it or any hit switches it
// off; once every block of its group is off, the field's registry hits them all with
// HitReason::LightGroup, the one hit an off block gives way to.
class LightGroup final : public IBlock, public IDestroyable {
public:
    static constexpr float kDestroyTime = 0.2f;

    engine::Ref<engine::Node> openLayer;
    engine::Ref<engine::Node> closeLayer;
    bool turnOff = false;

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }
    int destroyReward() const override { return 1; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    engine::Routine Destroying() override;

    void OnChipDestroyed(ISlotContent* content);

private:
    void turnOffLight();
    void ShowLit(bool lit);
};

void RegisterLightGroup();
// The level-file test: "group" a whole number of 0 or more.
void InstallLightGroupChecks();

}  // namespace Vexmor::GameCore
