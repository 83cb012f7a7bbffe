#pragma once

#include <vector>

#include "board/int2.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// A numbered guide view: marks board cells, darkens the board around holes, shows a hand and limits
// which cells and which booster the player may use while it is up.
class GuideView : public engine::Component {
public:
    engine::Ref<engine::Node> group_hole;
    engine::Ref<engine::Node> group_elements;
    engine::Ref<engine::Node> hand;
    engine::Ref<engine::Node> ContinueButton;
    std::vector<Vexmor::GameCore::int2> positions;
    std::vector<Vexmor::GameCore::int2> guideClickPos;
    std::vector<Vexmor::GameCore::int2> guideOccupiedPos;
    int guideBoosterId = -1;

    virtual void scaleByScreen();
    virtual void guideEnd();
    virtual bool OnBack();
    virtual void OnContinue();
    virtual void ShowHand(engine::Vec3 position, engine::Vec3 offset);

protected:
    void OnBegin() override;
};

// A guide view placed in the UI container; it keeps its scale.
class GuideUIView final : public GuideView {
public:
    void scaleByScreen() override {}
};
