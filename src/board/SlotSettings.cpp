/*
 * Looks up, replaces and copies the content entries of one cell and writes the cell as JSON. The
 * accessors by kind go through First and Put, so list order decides which entry answers when
 * several share a kind. Both copying methods keep the position and have each entry make its own
 * copy.
 */
#include "board/SlotSettings.h"

#include <algorithm>

#include "board/Utils.h"

using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

std::shared_ptr<SlotContent> SlotSettings::First(SlotContent::Type type) const {
    for (const auto& c : content)
        if (c->type == type) return c;
    return nullptr;
}

void SlotSettings::Put(SlotContent::Type type, std::shared_ptr<SlotContent> value) {
    // The by-value parameter holds its own reference, so an entry already in the list survives the
    // erase and moves to the end. A null value just clears the kind.
    std::erase_if(content, [type](const std::shared_ptr<SlotContent>& c) { return c->type == type; });
    if (!value) return;
    value->type = type;
    content.push_back(std::move(value));
}

std::shared_ptr<SlotContent> SlotSettings::current() const {
    auto b = block();
    return b ? b : chip();
}

std::shared_ptr<SlotContent> SlotSettings::GetSlotContent(const std::string& name) const {
    for (const auto& c : content)
        if (c->name == name) return c;
    return nullptr;
}

std::shared_ptr<SlotSettings> SlotSettings::Clone() const {
    auto copy = std::make_shared<SlotSettings>(position);
    for (const auto& c : content) copy->content.push_back(c->Clone());
    // Reads the source, not the half-built copy. A list of chip, cage, block comes out as cage,
    // chip, block, since each setter erases its kind before appending.
    auto sourceChip = chip();
    copy->chip(sourceChip ? sourceChip->Clone() : nullptr);
    auto sourceBlock = block();
    copy->block(sourceBlock ? sourceBlock->Clone() : nullptr);
    return copy;
}

std::shared_ptr<SlotSettings> SlotSettings::DeepCopy() const {
    auto copy = std::make_shared<SlotSettings>(position);
    for (const auto& c : content) copy->content.push_back(c->DeepCopy());
    return copy;
}

std::string SlotSettings::ToString() const {
    std::string text = Utils::ObjectToJson({{"position", JsonFieldType::String, position.ToString()}});
    // Takes off the closing brace so that the content array can join the same object; the final
    // "]}" puts it back. Entries go in unquoted, so each must supply its own JSON text.
    text.pop_back();
    text += ",\"content\":[";
    for (size_t i = 0; i < content.size(); ++i) {
        if (i > 0) text += ',';
        text += content[i]->ToString();
    }
    text += "]}";
    return text;
}
