#pragma once

#include "engine/ui/Color.h"

// The panel root of the first scene: canvas, the three layers, the top bar's place "Canvas/Tips", the
// dimmer, the splash, the panel manager, the top bar and the transition player.
void BuildUIRoot();

// The dimmer darkens what lies under the current panel; the splash (no picture of its own) covers
// the screen in the loading covers' colour until the first scene with a screen hides it.
// The dimmer's picture only shapes its alpha (a vignette); the colour makes it dark.
inline constexpr engine::ui::Color kDimmerColor{0, 0, 0, 0.7f};
inline constexpr const char* kDimmerSprite = "Texture/UI/dimmer";
inline constexpr engine::ui::Color kSplashColor{0.08f, 0.1f, 0.2f, 1};
