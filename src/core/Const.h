#pragma once

// Folder names and sizes shared by the screens.
struct Const final {
    static constexpr const char* UIPanelPath = "UI/";
    static constexpr const char* AtlasPath = "Atlas/";
    // Folder of the level screen's templates.
    static constexpr const char* LevelPrePath = "Match3Submodule/Export/";
    static constexpr const char* TimePoint = "tPoint";
    static constexpr float ChinHeight = 65.0f;
};
