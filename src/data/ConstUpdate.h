#pragma once

#include <nlohmann/json.hpp>

#include "engine/Routine.h"

// The start-up step that replaces the shipped game constants with the server's values.
class ConstUpdate final {
public:
    // Ends at once with the debug switch on; takes the start request's kept part once that request
    // has run; otherwise asks the server itself and ends on its reply or failure.
    static engine::Routine Update();
    // Applies a reply whose "data" is a JSON string holding an object of constants; true when applied.
    static bool Apply(const nlohmann::ordered_json& reply);
};
