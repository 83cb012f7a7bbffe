#pragma once

#include <string>
#include <vector>

#include "board/ContentAnimator.h"
#include "board/ContentSound.h"
#include "board/HitReason.h"
#include "board/ILiveContent.h"
#include "board/ItemColor.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

class IChipModifier;
class IEffect;

// Base of everything that sits in a board cell.
class ISlotContent : public ILiveContent {
public:
    enum class GenerateType { Common = 0, Mix = 1, Bonus = 2 };

    // Contents whose destruction is under way; the board waits for it to empty.
    static inline std::vector<ILiveContent*> gravityLockers;
    static void Clear() { gravityLockers.clear(); }
    static bool IsGravityLocked(const ILiveContent* content);

    engine::Ref<Slot> slot;
    int size = 1;
    engine::Ref<ContentAnimator> animator;
    engine::Ref<ContentSound> sound;
    bool willbeDestroyed = false;
    bool otherMoving = false;
    bool combinating = false;
    // The "Icon" child.
    engine::Ref<engine::Node> IconRenderer;
    GenerateType generateType = GenerateType::Common;
    int elementId = 0;
    std::string destroyCompleteEffectName;  // empty: none
    std::string sign;
    int Direction = 0;
    HitReason hitReason = HitReason::Unknown;

    void Reset() override;
    void Initialize() override;
    void OnKill() override;

    virtual void HideCanClickTip();
    virtual void OnPress();
    virtual void OnUnpress();
    virtual void OnStartDestroying() {}
    virtual void OnEndDestroying() {}
    virtual int Hit(HitReason reason, ILiveContent* from, bool ancestor);
    virtual bool destroying() const { return _destroying; }
    virtual std::vector<std::string> GetAnimationNames();
    virtual std::vector<std::string> GetSoundNames();
    virtual void OnCreateDestroyingEffect(IEffect*) {}
    virtual void PlayDestroyCompleteEffect(Slot*) {}
    // Puts the content into the slot; the record is for the pieces.
    virtual void Setup(Slot* target, const ::SlotContent* record);
    virtual std::string GetGoalIconName(const std::string& name, ItemColor) { return name; }

    IChipModifier* chipModifier() const;
    void setChipModifier(IChipModifier* modifier);
    void setContentInfo(int id) { elementId = id; }

    void InvalidClick();
    void ShowCanClickTip();
    void Hide() { Kill(); }
    static void Repaint(ISlotContent* content, ItemColor colour);

    ILayered* layered() { return Facets().layered; }
    IDestroyable* destroyable() { return Facets().destroyable; }
    IColored* colored() { return Facets().colored; }
    const IColored* colored() const { return Facets().colored; }
    IBigSize* bigSize() { return Facets().bigSize; }
    // A special chip's explosion side, or null.
    IBomb* bomb() const { return Facets().bomb; }
    // Set for the plain chips only.
    IDefaultSlotContent* defaultContent() const { return Facets().defaultContent; }
    IMixable* mixable() const { return Facets().mixable; }
    IGoalExclusive* goalExclusive() const { return Facets().goalExclusive; }
    bool isActiveContent() const;

protected:
    void addDestroyScore(HitReason reason);

private:
    // The interfaces this content's type has, looked up once: the type never changes after creation.
    struct FacetCache {
        ILayered* layered = nullptr;
        IDestroyable* destroyable = nullptr;
        IColored* colored = nullptr;
        IBigSize* bigSize = nullptr;
        IBomb* bomb = nullptr;
        IDefaultSlotContent* defaultContent = nullptr;
        IMixable* mixable = nullptr;
        IGoalExclusive* goalExclusive = nullptr;
        bool ready = false;
    };
    // Read on every chip's every frame: the filled cache is returned inline.
    const FacetCache& Facets() const { return facets_.ready ? facets_ : FillFacets(); }
    const FacetCache& FillFacets() const;
    mutable FacetCache facets_;

    engine::Routine DestroyRoutine();

    engine::Ref<IChipModifier> _chipModifier;
    bool _destroying = false;
};

}  // namespace Vexmor::GameCore
