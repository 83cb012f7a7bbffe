#pragma once

#include "engine/Component.h"

// A component that can be told to drop its content, such as a shop card.
class ClearBehaviour : public engine::Component {
public:
    virtual void Clear() = 0;
};
