#pragma once

namespace engine {
class Engine;
}

inline constexpr const char* kFirstScene = "InitScene";

// Registers the builders of the game's scenes.
void RegisterScenes(engine::Engine& engine);
