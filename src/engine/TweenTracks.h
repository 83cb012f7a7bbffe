#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/ValueTween.h"

namespace engine {

// Catmull-Rom curve from the start through the points (back to the start when closed), travelled
// at an even pace. `resolution` samples per piece measure its length.
class PathTrack final : public ValueTrack<Vec3> {
public:
    PathTrack(std::vector<Vec3> points, bool closed, int resolution);

    float Begin(const Vec3& start, bool relative) override;
    Vec3 At(float progress) const override;
    Vec3 LoopOffset() const override;

private:
    struct Sample {
        size_t piece;
        float u;
        double length;  // from the start of the path
    };

    Vec3 Point(size_t piece, float u) const;

    std::vector<Vec3> given_, points_;
    bool closed_;
    int resolution_;
    std::vector<Sample> samples_;
};

// Swings around the start towards the punch and back, `vibrato` swings fading out linearly; the
// swings away from the punch are scaled by the elasticity. Ends exactly at the start.
class PunchTrack final : public ValueTrack<Vec3> {
public:
    PunchTrack(Vec3 punch, int vibrato, float elasticity);

    float Begin(const Vec3& start, bool relative) override;
    Vec3 At(float progress) const override;
    Vec3 LoopOffset() const override { return {}; }

private:
    Vec3 punch_, start_;
    int vibrato_;
    float elasticity_;
};

// Jumps between `vibrato` random offsets within the strength and then back to the start. Each
// offset points away from the last one, turned by up to `randomness` degrees (0 to 180); with fade
// they shrink towards the end. The offsets come from the engine's random source at the start.
class ShakeTrack final : public ValueTrack<Vec3> {
public:
    ShakeTrack(Vec3 strength, int vibrato, float randomness, bool fade);

    float Begin(const Vec3& start, bool relative) override;
    Vec3 At(float progress) const override;
    Vec3 LoopOffset() const override { return {}; }

private:
    Vec3 strength_, start_;
    int vibrato_;
    float randomness_;
    bool fade_;
    std::vector<Vec3> offsets_;
};

}  // namespace engine
