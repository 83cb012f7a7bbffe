#pragma once

#include "engine/Component.h"

// The level screen. Flying goal icons are placed under its node.
class UILevelMenu : public engine::Component {};
