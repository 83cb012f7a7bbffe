#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Emits particles from its node. The model keeps as data what the game sets: the colour new
// particles start with, the draw order and whether it is emitting.
class ParticleSystem final : public Component {
public:
    ui::Color startColor = ui::Color::White();
    // Higher layers draw above lower ones, then higher orders within a layer.
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool playOnAwake = true;

    bool isPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }

protected:
    void OnCreate() override { playing_ = playOnAwake; }

private:
    bool playing_ = false;
};

}  // namespace engine
