#include "engine/ParticleSystem.h"

#include <cmath>
#include <cstdint>

#include "engine/Engine.h"

namespace engine {
namespace {

double Now() { return Engine::HasCurrent() ? Engine::Current().Time() : 0.0; }

// A fixed spread per spark index: the same spark looks the same every frame.
float Spread(std::uint32_t i, std::uint32_t salt) {
    std::uint32_t h = i * 0x9E3779B1u ^ salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

}  // namespace

void ParticleSystem::OnCreate() {
    playing_ = playOnAwake;
    playedAt_ = Now();
}

void ParticleSystem::OnEnable() {
    // A pooled effect shown again bursts again (on screen only: whether it plays is the game's).
    playedAt_ = Now();
}

void ParticleSystem::Play() {
    playing_ = true;
    playedAt_ = Now();
}

std::vector<ParticleSystem::Spark> ParticleSystem::Sparks() const {
    std::vector<Spark> out;
    if (!playing_ || count <= 0 || lifetime <= 0) return out;
    const float age = static_cast<float>(Now() - playedAt_);
    if (age < 0) return out;
    const auto one = [&](std::uint32_t i, float born) {
        const float t = age - born;
        if (t < 0 || t >= lifetime) return;
        const float angle = 6.2831853f * (static_cast<float>(i % static_cast<std::uint32_t>(count)) + Spread(i, 1)) /
                            static_cast<float>(count);
        const float v = speed * (0.5f + Spread(i, 2));
        const Vec3 offset{std::cos(angle) * v * t, std::sin(angle) * v * t - 0.5f * gravity * t * t, 0};
        out.push_back({offset, 1.0f - t / lifetime, 0.6f + 0.8f * Spread(i, 3)});
    };
    if (!loop) {
        for (int i = 0; i < count; ++i) one(static_cast<std::uint32_t>(i), 0);
    } else {
        // count sparks a second, one every 1/count s; those born within the last lifetime are alive.
        const float every = 1.0f / static_cast<float>(count);
        const auto last = static_cast<long long>(std::floor(age / every));
        const auto first = std::max(0LL, static_cast<long long>(std::floor((age - lifetime) / every)));
        for (long long k = first; k <= last; ++k)
            one(static_cast<std::uint32_t>(k), static_cast<float>(k) * every);
    }
    return out;
}

}  // namespace engine
