#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/SlotContent.h"
#include "board/int2.h"

// One cell of a level; a cell without a record is a hole.
class SlotSettings final {
public:
    SlotSettings(std::int32_t x, std::int32_t y) : position(x, y) {}
    explicit SlotSettings(const Vexmor::GameCore::int2& position) : position(position) {}

    Vexmor::GameCore::int2 position;
    std::vector<std::shared_ptr<SlotContent>> content;

    // The first entry of the kind, or null. Setting one drops every entry of the kind, then
    // appends a non-null value with its type set to the kind.
    std::shared_ptr<SlotContent> chip() const { return First(SlotContent::Type::Chip); }
    void chip(std::shared_ptr<SlotContent> value) { Put(SlotContent::Type::Chip, std::move(value)); }
    std::shared_ptr<SlotContent> block() const { return First(SlotContent::Type::Block); }
    void block(std::shared_ptr<SlotContent> value) { Put(SlotContent::Type::Block, std::move(value)); }
    std::shared_ptr<SlotContent> cage() const { return First(SlotContent::Type::Cage); }
    void cage(std::shared_ptr<SlotContent> value) { Put(SlotContent::Type::Cage, std::move(value)); }
    // The block when there is one, else the chip.
    std::shared_ptr<SlotContent> current() const;

    std::shared_ptr<SlotContent> GetSlotContent(const std::string& name) const;
    bool HasContent(const std::string& name) const { return GetSlotContent(name) != nullptr; }

    // Copied entries, then the chip and the block set again from fresh copies, which moves them
    // to the end of the list.
    std::shared_ptr<SlotSettings> Clone() const;
    std::shared_ptr<SlotSettings> DeepCopy() const;
    std::string ToString() const;

private:
    std::shared_ptr<SlotContent> First(SlotContent::Type type) const;
    void Put(SlotContent::Type type, std::shared_ptr<SlotContent> value);
};
