/*
 * Looks up the node and its skeleton in Init and switches skins on that stored skeleton, so Init
 * must run before SetSkin.
 */
#include "board/SkeletonAnimInstance.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/anim/Skeleton.h"

namespace Vexmor::GameCore {

void SkeletonAnimInstance::Init() {
    _self = GetNode();
    _skeleton = GetNode()->GetComponent<engine::Skeleton>();
}

bool SkeletonAnimInstance::SetSkin(const std::string& skinName) {
    if (!_skeleton) {
        engine::Log::Error("SkeletonAnimInstance: no skeletal animation on " + (_self ? _self->Name() : std::string("?")));
        return false;
    }
    // A throwing skin change is logged and still returns true: the result only tells whether a
    // skeleton was there.
    try {
        _skeleton->SetSkin(skinName);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(e.what()) + "/n");
    }
    return true;
}

}  // namespace Vexmor::GameCore
