#pragma once

#include "engine/Component.h"

// Marker component without fields or behaviour.
class Ball final : public engine::Component {};
