#pragma once

#include <string>

#include "board/IChip.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "level/Reaction.h"

namespace engine {
class ClipAnimator;
class Node;
}  // namespace engine

namespace Vexmor::GameCore {

// Opening and breaking cues of both pieces.
struct OpenClosedCues {
    static constexpr int kOpenRow = 37;
    static constexpr int kBreakRow = 38;
    static constexpr float kBreakTime = 1.5f;
};

// A falling chip that opens and closes by itself after every move. Closed, nothing hurts it; open, a
// match next to it or any hit breaks it.
class PearlChip final : public IChip,
                        public IDestroyable,
                        public INeedToBeSetup,
                        public IGeneratedWithProbability,
                        public IGenerated,
                        public ISetRandomElementData {
public:
    engine::Ref<engine::Node> openLayer;
    engine::Ref<engine::Node> closeLayer;
    // Nothing sets it.
    bool newOpen = false;

    bool open() const { return _open; }
    void setOpen(bool value);

    void Reset() override;
    void Initialize() override;
    void OnKill() override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    engine::Routine Destroying() override;
    int destroyReward() const override { return 1; }
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}
    void OnSetupRandomElementInfo(Slot* slot, const ::SlotContent& record) override;
    void OnChipDestroyed(ISlotContent* content);

private:
    bool _open = false;
};

// A falling chip that opens when it is hit or a chip is matched next to it, stays open for the rest
// of that move and the whole next one, then closes unless it was broken meanwhile.
class Shell final : public IChip,
                    public IDestroyable,
                    public INeedToBeSetup,
                    public IGeneratedWithProbability,
                    public IGenerated,
                    public ISetRandomElementData {
public:
    static constexpr const char* AppearAnimationName = "shellOpen_appear";
    static constexpr const char* ShowAnimationName = "shellOpen_loop";
    static constexpr const char* CloseAnimationName = "shellOpen_close";
    static constexpr const char* DefaultAnimationName = "New State";

    engine::Ref<engine::Node> openLayers;
    engine::Ref<engine::Node> closeLayers;
    engine::Ref<engine::ClipAnimator> appearAnimator;
    engine::Ref<engine::ClipAnimator> openAnimator;
    engine::Ref<engine::ClipAnimator> closeAnimator;
    // True while the shell has opened during the current move.
    bool newOpen = false;

    bool open() const { return _open; }
    void setOpen(bool value);

    void Reset() override;
    void Initialize() override;
    void OnKill() override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    engine::Routine Destroying() override;
    int destroyReward() const override { return 1; }
    int destroyLayerReward() const { return 1; }
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}
    void OnSetupRandomElementInfo(Slot* slot, const ::SlotContent& record) override;
    void OnChipDestroyed(ISlotContent* content);

private:
    void PlayOpen();
    void PlayClose();
    void AppearComplete();
    void CloseComplete();
    // The closed look: no animator runs, their objects hidden.
    void ShowResting();
    // Exactly one of the three animators' objects shown and its animator enabled.
    void OnlyAnimator(engine::ClipAnimator* shown);
    engine::Routine After(float seconds, bool appear);

    bool _open = false;
};

// Flips every pearl that is the topmost content of an active cell.
class PearlReaction final : public Reaction {
public:
    engine::Routine React() override;
};

// Closes the shells that stayed open through a whole move and ends every shell's move.
class ShellReaction final : public Reaction {
public:
    engine::Routine React() override;
};

// Where both pieces read their start state when drawn from a random element group: true and the
// state, or false when the group says nothing (a bad index is logged naming the cell).
bool OpenFromElementGroup(const char* piece, Slot* slot, const ::SlotContent& record, bool& open);

void RegisterPearlShellComponents();

}  // namespace Vexmor::GameCore
