#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Color.h"

namespace engine {

// Emits particles from its node: a burst of count sparks when played (count a second while it plays
// when looping) that fly out, fall and fade over their lifetime. The sparks are worked out from the
// time since play alone, so they hold no state and take nothing from the game's random source.
class ParticleSystem final : public Component {
public:
    ui::Color startColor = ui::Color::White();
    // Higher layers draw above lower ones, then higher orders within a layer.
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool playOnAwake = true;
    bool loop = false;
    int count = 12;
    float lifetime = 0.6f;  // seconds
    float speed = 2.5f;     // world units a second
    float size = 0.14f;     // world units
    float gravity = 4.0f;   // world units a second squared, downwards

    bool isPlaying() const { return playing_; }
    void Play();
    void Stop() { playing_ = false; }

    struct Spark {
        Vec3 offset;  // from the node, in world units
        float alpha;  // 0..1 of startColor's
        float scale;  // of size
    };
    // The sparks alive now; empty when stopped or burnt out.
    std::vector<Spark> Sparks() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool playing_ = false;
    double playedAt_ = 0;
};

}  // namespace engine
