#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace Vexmor::GameCore {

// Picks a skin of the skeletal animation beside it.
class SkeletonAnimInstance final : public engine::Component {
public:
    void Init();
    // False, with an error line, when there is no skeletal animation.
    bool SetSkin(const std::string& skinName);

private:
    engine::Ref<engine::Node> _self;
    engine::Ref<engine::Skeleton> _skeleton;
};

}  // namespace Vexmor::GameCore
