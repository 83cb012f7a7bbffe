#pragma once

#include "engine/ui/Color.h"

// The panel root of the first scene: canvas (with its hit tests), the event system, the three layers,
// the top bar's place "Canvas/Tips", the dimmer, the splash, the panel manager, the top bar and the
// transition player.
void BuildUIRoot();

// The dimmer darkens what lies under the current panel; the splash covers the screen in the loading
// covers' colour, with the game's name over a row of chip-coloured tiles, until the first scene with a
// screen hides it. The dimmer's picture only shapes its alpha (a vignette); the colour makes it dark.
inline constexpr engine::ui::Color kDimmerColor{0, 0, 0, 0.7f};
inline constexpr const char* kDimmerSprite = "Texture/UI/dimmer";
inline constexpr engine::ui::Color kSplashColor{0.08f, 0.1f, 0.2f, 1};
inline constexpr engine::ui::Color kSplashTitleColor{1, 0.9f, 0.55f, 1};
inline constexpr engine::ui::Color kSplashChipColors[] = {
    {0.85f, 0.2f, 0.2f, 1}, {0.95f, 0.75f, 0.15f, 1}, {0.2f, 0.65f, 0.25f, 1}, {0.2f, 0.4f, 0.85f, 1}};
