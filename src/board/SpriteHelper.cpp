/*
 * Changes the sprite of the renderer found on its own object at creation. A given name is used
 * directly; an empty one starts a search that matches the colour of the content above against the
 * SetSpriteColor list here. If a step of that search finds nothing, the current sprite stays.
 */
#include "board/SpriteHelper.h"

#include "board/SetSpriteColor.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"

namespace Vexmor::GameCore {

namespace {

// The parent wins over the grandparent, and the search goes no higher.
IColored* ColoredAbove(const engine::Node* node) {
    const engine::Node* parent = node->Parent();
    if (!parent) return nullptr;
    if (auto* coloured = parent->GetComponent<IColored>()) return coloured;
    const engine::Node* grandparent = parent->Parent();
    return grandparent ? grandparent->GetComponent<IColored>() : nullptr;
}

}  // namespace

void SpriteHelper::OnCreate() { renderer = GetComponent<engine::SpriteRenderer>(); }

void SpriteHelper::SetTeture(const std::string& sprite) {
    engine::SpriteRenderer* target = renderer.Get();
    if (!sprite.empty()) {
        if (target) target->sprite = sprite;
        return;
    }
    IColored* coloured = ColoredAbove(GetNode());
    if (!coloured) return;
    auto* paint = GetComponent<SetSpriteColor>();
    if (!paint) return;
    for (const auto& info : paint->sprites) {
        // The first entry with the colour decides; later duplicates are not reached.
        if (info.color != coloured->color()) continue;
        if (target) target->sprite = info.sprite;
        return;
    }
}

}  // namespace Vexmor::GameCore
