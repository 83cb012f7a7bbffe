#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/ILiveContent.h"
#include "board/LevelParameter.h"
#include "board/SlotExtension.h"
#include "board/int2.h"

namespace pugi {
class xml_node;
}

class ILevelExtension;

// The data of one board extension: extension-wide values and per-cell values.
class LevelExtensionInfo final {
public:
    using int2 = Vexmor::GameCore::int2;

    explicit LevelExtensionInfo(ILevelExtension* owner) : template_(owner) {}

    ILevelExtension* template_;
    ParameterList levelParameters;
    std::vector<std::shared_ptr<SlotExtension>> slotParameters;

    std::shared_ptr<SlotExtension> GetSlot(const int2& cell) const;
    // The cell's entry; with createIfNeeded a missing one is made and appended. A null cell gives null.
    std::shared_ptr<SlotExtension> Get(const std::optional<int2>& cell, bool createIfNeeded);
    bool ContainsSlot(const std::function<bool(const SlotExtension&)>& condition);
    std::shared_ptr<SlotExtension> FindSlot(const std::function<bool(const SlotExtension&)>& condition);
    void ClearSlots();
    // Drops the cell map, so the next look-up rebuilds it.
    void Refresh() { _slotDictionary.reset(); }
    auto begin() const { return slotParameters.begin(); }
    auto end() const { return slotParameters.end(); }
    std::shared_ptr<LevelExtensionInfo> Clone() const;

    void Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;

private:
    struct CellEntry {
        int2 cell;
        std::shared_ptr<SlotExtension> entry;
    };
    std::vector<CellEntry>& Dictionary();
    std::optional<std::vector<CellEntry>> _slotDictionary;
};

// Base of a per-level board extension configured by per-cell values.
class ILevelExtension : public Vexmor::GameCore::ILiveContent {
public:
    std::shared_ptr<LevelExtensionInfo> info;

    virtual void Setup(std::shared_ptr<LevelExtensionInfo> data) = 0;
    virtual void Deserialize(pugi::xml_node element, LevelExtensionInfo& data);
    virtual void Serialize(pugi::xml_node element);
};
