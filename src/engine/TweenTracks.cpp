/*
 * Computes the positions of path, punch and shake tweens. Begin must run before At: it stores the
 * start and prepares what At then reads without changing it, which is the path's length table or
 * the shake's random offsets. It also returns the distance covered for paths and shakes, and the
 * length of the punch vector for punches. Punch and shake give exactly the start at progress 0 and
 * 1.
 */
#include "engine/TweenTracks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Random.h"

namespace engine {

PathTrack::PathTrack(std::vector<Vec3> points, bool closed, int resolution)
    : given_(std::move(points)), closed_(closed), resolution_(std::max(1, resolution)) {}

float PathTrack::Begin(const Vec3& start, bool relative) {
    points_.clear();
    points_.push_back(start);
    for (const Vec3& p : given_) points_.push_back(relative ? start + p : p);
    // Without given points there is nothing to close, and the path stays a single point.
    if (closed_ && points_.size() > 1) points_.push_back(start);

    samples_.clear();
    double length = 0;
    Vec3 last = start;
    for (size_t piece = 0; piece + 1 < points_.size(); ++piece) {
        // Later pieces skip j = 0, which is the end of the piece before: two pieces at resolution
        // 4 give 9 samples, not 10.
        for (int j = piece == 0 ? 0 : 1; j <= resolution_; ++j) {
            float u = static_cast<float>(j) / static_cast<float>(resolution_);
            Vec3 p = Point(piece, u);
            length += (p - last).Length();
            last = p;
            samples_.push_back({piece, u, length});
        }
    }
    return static_cast<float>(length);
}

// Gives points_[piece] at u = 0 and points_[piece + 1] at u = 1; piece + 1 must be a valid index.
Vec3 PathTrack::Point(size_t piece, float u) const {
    const size_t n = points_.size();
    const Vec3& p1 = points_[piece];
    const Vec3& p2 = points_[piece + 1];
    // Open ends repeat the end point; a closed path wraps (its last point is its first).
    Vec3 p0 = piece > 0 ? points_[piece - 1] : (closed_ ? points_[n - 2] : p1);
    Vec3 p3 = piece + 2 < n ? points_[piece + 2] : (closed_ ? points_[1] : p2);
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

// Turns progress into a distance, finds the two samples around it and interpolates u between them.
// With lengths 0, 2 and 6 at u 0, 0.5 and 1, progress 0.5 wants 3, a quarter of the way from 2 to
// 6, so u is 0.625.
Vec3 PathTrack::At(float progress) const {
    if (points_.empty()) return {};
    if (samples_.empty() || progress <= 0) return points_.front();
    if (progress >= 1) return points_.back();
    double total = samples_.back().length;
    if (total <= 0) return points_.front();
    double want = progress * total;
    auto it = std::lower_bound(samples_.begin(), samples_.end(), want,
                               [](const Sample& s, double len) { return s.length < len; });
    if (it == samples_.begin()) return points_.front();
    if (it == samples_.end()) return points_.back();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    // The first sample of a piece follows the last of the one before: the same point.
    float ua = a.piece == b.piece ? a.u : 0.0f;
    double span = b.length - a.length;
    float f = span > 0 ? static_cast<float>((want - a.length) / span) : 0.0f;
    return Point(b.piece, ua + (b.u - ua) * f);
}

Vec3 PathTrack::LoopOffset() const {
    if (points_.empty()) return {};
    return points_.back() - points_.front();
}

PunchTrack::PunchTrack(Vec3 punch, int vibrato, float elasticity)
    : punch_(punch), vibrato_(std::max(1, vibrato)), elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchTrack::Begin(const Vec3& start, bool) {
    start_ = start;
    return punch_.Length();
}

Vec3 PunchTrack::At(float progress) const {
    if (progress <= 0 || progress >= 1) return start_;
    constexpr float kPi = 3.14159265358979323846f;
    // Each swing is half a sine wave: with vibrato 4, progress 0.125 is the first peak, and the
    // fade leaves 0.875 of the punch.
    float wave = std::sin(kPi * static_cast<float>(vibrato_) * progress);
    if (wave < 0) wave *= elasticity_;
    return start_ + punch_ * (wave * (1 - progress));
}

ShakeTrack::ShakeTrack(Vec3 strength, int vibrato, float randomness, bool fade)
    : strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fade_(fade) {}

float ShakeTrack::Begin(const Vec3& start, bool) {
    start_ = start;
    offsets_.clear();
    float angle = Random::Range(0.0f, 360.0f);
    float length = 0;
    Vec3 last{};
    for (int k = 0; k < vibrato_; ++k) {
        if (k > 0) angle += 180 + Random::Range(-randomness_, randomness_);
        float r = angle * kDegToRad;
        // With fade and vibrato 4 the sizes are 1, 0.75, 0.5 and 0.25.
        float size = fade_ ? static_cast<float>(vibrato_ - k) / static_cast<float>(vibrato_) : 1.0f;
        Vec3 offset =
            Vec3{strength_.x * std::cos(r), strength_.y * std::sin(r), strength_.z * std::cos(r)} * size;
        length += (offset - last).Length();
        last = offset;
        offsets_.push_back(offset);
    }
    return length + last.Length();
}

Vec3 ShakeTrack::At(float progress) const {
    if (progress <= 0 || progress >= 1 || offsets_.empty()) return start_;
    // From the start through every offset and back: vibrato + 1 legs.
    const int n = static_cast<int>(offsets_.size());
    float x = progress * static_cast<float>(n + 1);
    // With 4 offsets, progress 0.5 gives x = 2.5: halfway from offsets_[1] to offsets_[2]. The min
    // guards against x rounding up to n + 1, which would read past the end.
    int k = std::min(n, static_cast<int>(x));
    float f = x - static_cast<float>(k);
    Vec3 a = k == 0 ? Vec3{} : offsets_[static_cast<size_t>(k - 1)];
    Vec3 b = k == n ? Vec3{} : offsets_[static_cast<size_t>(k)];
    return start_ + Lerp(a, b, f);
}

}  // namespace engine
