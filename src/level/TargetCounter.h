#pragma once

#include <string>

#include "board/ItemColor.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"

class ILevelGoal;

// A goal counter of the level screens: a number until the goal is done, then the complete mark.
class TargetCounter : public engine::Component {
public:
    // What flying goal icons aim at.
    engine::Ref<engine::Node> nodeTarget;
    // The goal it shows.
    ILevelGoal* mode = nullptr;
    bool complete = false;
    // The text on show.
    std::string value;

    virtual void ShowValue(const std::string& text);
    // Hides the number and shows the complete mark.
    virtual void Complete();
    // The aim of flying icons: the target node, or the counter itself.
    engine::Vec3 TargetPosition() const;
};

class TargetCounterColor : public TargetCounter {
public:
    Vexmor::GameCore::ItemColor color() const { return _color; }
    // Stores the colour and tints the counter.
    void color(Vexmor::GameCore::ItemColor value);

private:
    Vexmor::GameCore::ItemColor _color = Vexmor::GameCore::ItemColor::Unknown;
};

class TargetCounterIngredient : public TargetCounter {
public:
    // The picture of its goal's element.
    void SetSprite();
};

void RegisterTargetCounterComponents();
