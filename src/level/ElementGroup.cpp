/*
 * Writes an element group as JSON text and makes deep copies of it. The copy starts as a plain
 * member-wise one, and then every entry pointer in it is replaced by a clone, so changing the
 * copy's entries leaves the source alone.
 */
#include "level/ElementGroup.h"

#include "board/Utils.h"
#include "level/IGeneratorGroup.h"

using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

std::string ElementGroup::ToString() const {
    std::string text = Utils::ObjectToJson({
        {"id", JsonFieldType::Int, std::int64_t{id}},
        {"number", JsonFieldType::Int, std::int64_t{number}},
    });
    if (elements.empty()) return text;
    // Takes off the closing brace so the list lands inside the object; the brace is put back after
    // the loop.
    text.pop_back();
    text += ",\"elements\":[";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) text += ',';
        text += elements[i]->ToString();
    }
    text += "]}";
    return text;
}

std::shared_ptr<ElementGroup> ElementGroup::DeepCopy() const {
    // At this point the copy still shares its entries with the source; the two loops and the
    // assignment below end that.
    auto copy = std::make_shared<ElementGroup>(*this);
    // Entries shared between the lists stay shared in the copy.
    auto copyOf = [&, copies = std::vector<std::pair<const IGeneratorGroup*, std::shared_ptr<IGeneratorGroup>>>()](
                      const std::shared_ptr<IGeneratorGroup>& entry) mutable -> std::shared_ptr<IGeneratorGroup> {
        if (!entry) return nullptr;
        // An entry met before returns the clone already made, so one entry held by both elements
        // and randomElement is cloned once.
        for (auto& [source, made] : copies)
            if (source == entry.get()) return made;
        copies.emplace_back(entry.get(), entry->DeepCopy());
        return copies.back().second;
    };
    for (auto& e : copy->elements) e = copyOf(e);
    for (auto& [key, e] : copy->randomElement) e = copyOf(e);
    copy->_generatorGroup = copyOf(_generatorGroup);
    return copy;
}
