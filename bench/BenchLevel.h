#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Engine;
}

// An engine on the content tree with in-memory prefs, the resource cache, tables and a fresh profile
// ready, and the level started in the level scene.
std::unique_ptr<engine::Engine> StartBenchLevel(std::int32_t level, std::uint32_t seed);
inline std::unique_ptr<engine::Engine> StartLevelOne(std::uint32_t seed) { return StartBenchLevel(1, seed); }
