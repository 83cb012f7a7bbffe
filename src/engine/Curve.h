#pragma once

#include <vector>

namespace engine {

// A key of a curve: value at a time, with the slopes coming in and going out.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// Key-framed curve with cubic Hermite pieces between keys, flat beyond the first and last key.
// Serves as a custom ease (normalised time to progress) and as plain data for game code.
class Curve final {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // Straight from (t0, v0) to (t1, v1).
    static Curve Line(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

    // Keeps the keys ordered by time; a key at the time of another replaces it.
    void AddKey(CurveKey key);
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    // 0 for an empty curve. An infinite tangent holds the value until the next key.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> keys_;
};

}  // namespace engine
