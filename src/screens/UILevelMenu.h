#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "screens/BoosterTip.h"

// The level screen. Flying goal icons are placed under its node.
class UILevelMenu : public engine::Component {
public:
    engine::Ref<BoosterTip> boosterTip;
    // The hint that a touch skips the end-of-level bonus.
    engine::Ref<engine::Node> SkipTip;
    engine::Ref<engine::Node> levelTop;
    engine::Ref<engine::Node> levelBottom;

protected:
    // Once set up, 0.1 s after it opens, it starts the level's session.
    void OnBegin() override;

private:
    engine::Routine SetUp();
};
