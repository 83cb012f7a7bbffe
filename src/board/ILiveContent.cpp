#include "board/ILiveContent.h"

#include "assets/Res.h"
#include "board/Slot.h"
#include "engine/Engine.h"

namespace Vexmor::GameCore {

namespace {
// Teardown unregisters every live object through OnDestroy; what is left is forgotten too.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { ILiveContent::all.clear(); });
    return true;
}();
}  // namespace

void ILiveContent::Add(ILiveContent* content) {
    if (!content) return;
    content->killed_ = false;
    content->Initialize();
    all.push_back(content);
}

void ILiveContent::KillEverything() {
    auto snapshot = all;
    for (auto* content : snapshot) content->Kill();
}

void ILiveContent::Clear() {
    auto snapshot = all;
    for (auto* content : snapshot) content->Kill();
    all.clear();
}

void ILiveContent::Unregister() {
    auto it = std::find(all.begin(), all.end(), this);
    if (it != all.end()) all.erase(it);
}

void ILiveContent::Kill() {
    killed_ = true;
    ++Slot::changes;
    Reset();
    Unregister();
    OnKill();
    engine::Node* node = GetNode();
    if (!node || node->IsDestroying()) return;
    // Without a cache (tools, bare tests) the object simply goes.
    if (Framework::Asset::Res::Inited())
        Framework::Asset::Res::Recycle(node);
    else
        engine::Node::Destroy(node);
}

void ILiveContent::OnDestroy() {
    // Destroyed by the engine: the same steps, the object itself is already going. A cell may still
    // point at a content killed before, and finds it gone from now on.
    ++Slot::changes;
    if (killed_) return;
    killed_ = true;
    Reset();
    Unregister();
    OnKill();
}

bool ILiveContent::EqualContent(const ILiveContent* other) const {
    if (!other || !other->Token()->alive) return false;
    if (other == this) return true;
    engine::Node* mine = original();
    engine::Node* theirs = other->original();
    if (mine && theirs) return mine == theirs;
    return theirs == GetNode() || mine == other->GetNode();
}

}  // namespace Vexmor::GameCore
