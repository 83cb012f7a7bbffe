/*
 * Forwards each building call from a sequence handle to the core behind it. The handle is weak:
 * once its core is gone, Lock gives null and the call does nothing. An edit the core refuses is
 * dropped as well, and the same handle comes back either way, so a chain of calls carries on.
 */
#include "engine/Sequence.h"

#include <memory>

#include "engine/SequenceCore.h"
#include "engine/TweenManager.h"

namespace engine {
namespace {

// Handles of kind Sequence are made only by Create, over a SequenceCore.
std::shared_ptr<SequenceCore> AsSequence(std::shared_ptr<TweenCore> core) {
    // The cast is unchecked, so it relies on the handle's kind; a null core stays null.
    return std::static_pointer_cast<SequenceCore>(std::move(core));
}

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    // The returned handle does not keep the core alive by itself.
    TweenManager::Current().Add(core);
    return Sequence(std::weak_ptr<TweenCore>(core));
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = AsSequence(Lock())) s->Append(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = AsSequence(Lock())) s->Join(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto s = AsSequence(Lock())) s->Insert(at, CoreOf(tween));
    return *this;
}

Sequence& Sequence::AppendWait(float seconds) {
    if (auto s = AsSequence(Lock())) s->AppendWait(seconds);
    return *this;
}

Sequence& Sequence::PrependWait(float seconds) {
    if (auto s = AsSequence(Lock())) s->PrependWait(seconds);
    return *this;
}

Sequence& Sequence::AppendCall(std::function<void()> fn) {
    if (auto s = AsSequence(Lock())) s->AppendCall(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCall(float at, std::function<void()> fn) {
    if (auto s = AsSequence(Lock())) s->InsertCall(at, std::move(fn));
    return *this;
}

}  // namespace engine
