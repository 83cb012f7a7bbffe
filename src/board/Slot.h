#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/ContentAnimator.h"
#include "board/HitReason.h"
#include "board/IChip.h"
#include "board/ILiveContent.h"
#include "board/ItemColor.h"
#include "board/OrderedMap.h"
#include "board/SetSpriteColor.h"
#include "board/Side.h"
#include "board/SlotContentBases.h"
#include "board/int2.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Vexmor::GameCore {

// One cell of the board: its neighbours, falling targets, contents and reservations.
class Slot final : public ILiveContent {
public:
    static inline OrderedMap<int2, Slot*> all;
    static inline OrderedMap<int2, Slot*> allActive;
    static inline std::optional<std::vector<int2>> OccupiedSlotPosition;
    static inline std::map<std::string, std::optional<std::vector<int2>>> ForceOccupiedSlotPosition;
    static inline bool dirty = false;
    // A chip at rest skips its gravity check while nothing the check reads has changed: `changes` goes
    // up with colonies, falling targets, gone contents and a random pick that found its target taken;
    // a cell's `stamp` goes up when its chip, block or cage is set.
    static inline uint64_t changes = 0;
    static inline uint64_t stampSource = 1;
    uint64_t stamp = 1;

    engine::Ref<SetSpriteColor> highlight;
    int2 position;
    std::optional<std::vector<Slot*>> Colonies;
    OrderedMap<Side, Slot*> nearSlot;
    engine::Ref<ContentAnimator> animator;
    std::vector<ISlotModifier*> modifiers;
    bool isPressed = false;
    Slot* slot = nullptr;
    OrderedMap<Side, Slot*> falling;
    bool gravity = true;
    bool isActiveSlot = false;
    // Size of the box the board's ray casts hit.
    engine::Vec2 hitArea{};

    void Reset() override;
    void Initialize() override;
    void OnKill() override;
    // The newest stamp of this cell and its falling targets; 0 when a check of it reads other cells too.
    uint64_t GravityStamp() const;
    std::vector<std::string> GetAnimationNames() { return {"Highlight", "Unlight"}; }

    std::int32_t x() const { return position.x; }
    std::int32_t y() const { return position.y; }
    // Throws for a side without an entry.
    Slot* operator[](Side side) const;

    Slot* Colonizer() const { return _colonizer; }
    void setColonizer(Slot* owner);
    void clearColonies();
    // Follows the colonizer chain.
    Slot* Owner();
    const Slot* Owner() const;

    IChip* chip() const;
    IBlock* block() const;
    ICage* cage() const;
    void setChip(IChip* value);
    void setBlock(IBlock* value);
    void setCage(ICage* value);

    std::vector<ISlotContent*> Content() const;
    ISlotContent* GetCurrentContent() const;
    ItemColor color() const;

    int Hit(HitReason reason, ILiveContent* from);
    void HitAndScore(HitReason reason, ILiveContent* from) { Hit(reason, from); }
    void HitAndScore() { HitAndScore(HitReason::Unknown, nullptr); }
    void Highlight();
    void Unlight();
    void Repaint(ItemColor colour);
    void OnPress();
    void OnUnpress();

    void AttachContent(ISlotContent* content);
    void DetachContent(ISlotContent* content);
    bool CheckModifier(const std::function<bool(ISlotModifier*)>& condition) const;
    bool GetModifier(const std::function<bool(ISlotModifier*)>& condition) const { return CheckModifier(condition); }
    bool WillFalling() const;
    void CulculateFallingSlot();

    static Slot* HasSlot(const int2& at);
    static Slot* HasSlot(int x, int y) { return HasSlot(int2(x, y)); }
    static void InitializeAll();
    static void CalculateActiveSlots();
    static bool GravityReaction2(Slot* slot);
    static std::vector<Slot*>& OrderSlot(std::vector<Slot*>& slots);
    static std::vector<Slot*>& DisruptTheOrder(std::vector<Slot*>& slots);

    static void SetRenderOrderLayer(engine::Node* object, int row, int innerLayer);
    static void setChipOrderLayer(IChip* chip, int row);

    static void occupy(const int2& at);
    static void occupy(Slot* target);
    static void occupy(const std::vector<int2>& positions);
    static void occupy(const std::vector<Slot*>& slots);
    static void release(const int2& at);
    static void release(Slot* target);
    static void release(const std::vector<int2>& positions);
    static void release(const std::vector<Slot*>& slots);
    static void forceOccupy(const std::string& lock, const int2& at);
    static void forceOccupy(const std::string& lock, Slot* target);
    static void forceOccupy(const std::string& lock, const std::vector<int2>& positions);
    static void forceOccupy(const std::string& lock, const std::vector<Slot*>& slots);
    static void release(const std::string& lock);
    static bool IsWeakOccupied(const Slot* target);
    static bool IsForceOccupy(const Slot* target);
    static bool IsForceOccupy(const int2& at);
    static bool IsOccupied(const Slot* target);
    static void ReleaseAll();

protected:
    void OnCreate() override;

private:
    static bool IsFree(const Slot* target);
    static bool MoveBig(Slot*& current);
    static bool MoveOne(Slot*& current);

    Slot* _colonizer = nullptr;
    engine::Ref<ICage> _cage;
    engine::Ref<IBlock> _block;
    engine::Ref<IChip> _chip;
};

}  // namespace Vexmor::GameCore
