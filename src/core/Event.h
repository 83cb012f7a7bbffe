#pragma once

#include "engine/Event.h"

// Named, argument-typed forms of the engine's multi-listener event, used by the board's events.
template <class... T>
class Event : public engine::Event<T...> {};
