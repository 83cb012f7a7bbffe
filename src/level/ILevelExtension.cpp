/*
 * Stores the per-cell entries of a board extension and finds them by cell or by condition. The
 * slotParameters list is the data that is saved and cloned; the cell map is a lookup built from it
 * on first use. Code that changes the list directly has to call Refresh, or lookups through the
 * map miss the change.
 */
#include "level/ILevelExtension.h"

#include <pugixml.hpp>

// Searches the list itself, so it also finds entries that the map does not have yet.
std::shared_ptr<SlotExtension> LevelExtensionInfo::GetSlot(const int2& cell) const {
    for (const auto& s : slotParameters)
        if (s && s->coord == cell) return s;
    return nullptr;
}

std::vector<LevelExtensionInfo::CellEntry>& LevelExtensionInfo::Dictionary() {
    if (!_slotDictionary) {
        _slotDictionary.emplace();
        for (const auto& s : slotParameters) {
            if (!s) continue;
            bool known = false;
            // Only the first entry of a cell enters the map, which matches the one GetSlot returns
            // when a cell appears twice.
            for (const auto& e : *_slotDictionary) known = known || e.cell == s->coord;
            if (!known) _slotDictionary->push_back({s->coord, s});
        }
    }
    return *_slotDictionary;
}

std::shared_ptr<SlotExtension> LevelExtensionInfo::Get(const std::optional<int2>& cell, bool createIfNeeded) {
    if (!cell) return nullptr;
    auto& map = Dictionary();
    for (const auto& e : map)
        if (e.cell == *cell) return e.entry;
    if (!createIfNeeded) return nullptr;
    auto entry = std::make_shared<SlotExtension>(*cell);
    // The same entry goes into both the list and the map; without the first it would not be saved,
    // without the second it would not be found.
    slotParameters.push_back(entry);
    map.push_back({*cell, entry});
    return entry;
}

bool LevelExtensionInfo::ContainsSlot(const std::function<bool(const SlotExtension&)>& condition) {
    return FindSlot(condition) != nullptr;
}

// Returns the first match in map order. The condition must not add entries through Get, since
// growing the map would invalidate this loop.
std::shared_ptr<SlotExtension> LevelExtensionInfo::FindSlot(const std::function<bool(const SlotExtension&)>& condition) {
    for (const auto& e : Dictionary())
        if (condition(*e.entry)) return e.entry;
    return nullptr;
}

void LevelExtensionInfo::ClearSlots() {
    slotParameters.clear();
    if (_slotDictionary) _slotDictionary->clear();
}

// Entries and parameters are cloned and null entries dropped, while the owner pointer stays the
// same. The clone builds its own cell map when first needed.
std::shared_ptr<LevelExtensionInfo> LevelExtensionInfo::Clone() const {
    auto copy = std::make_shared<LevelExtensionInfo>(template_);
    for (const auto& s : slotParameters)
        if (s) copy->slotParameters.push_back(s->Clone());
    copy->levelParameters = DeepCopyParameters(levelParameters);
    return copy;
}

void LevelExtensionInfo::Deserialize(pugi::xml_node element) {
    SlotExtension::DeserializeInfo(element, slotParameters, levelParameters);
    // Loading fills the list without touching the map, so an older map has to go.
    Refresh();
}

void LevelExtensionInfo::Serialize(pugi::xml_node element) const {
    SlotExtension::SerializeInfo(element, slotParameters, levelParameters);
}

// Reads into the data object passed in, not into info, whereas Serialize writes info and does
// nothing when it is null.
void ILevelExtension::Deserialize(pugi::xml_node element, LevelExtensionInfo& data) { data.Deserialize(element); }

void ILevelExtension::Serialize(pugi::xml_node element) {
    if (info) info->Serialize(element);
}
