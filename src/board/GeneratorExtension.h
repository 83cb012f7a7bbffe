#pragma once

#include <cstdint>
#include <string>

// The extra element generator groups may mix in, and how many of it may still come.
// An elementId of -1 or 0 means none.
class GeneratorExtension final {
public:
    GeneratorExtension() = default;
    explicit GeneratorExtension(std::int32_t elementId) : elementId(elementId) {}
    GeneratorExtension(std::int32_t elementId, std::int32_t amount, std::int32_t max, std::int32_t min)
        : elementId(elementId), amount(amount), max(max), min(min) {}

    std::int32_t elementId = -1;
    std::int32_t amount = 100;
    std::int32_t max = 10;
    std::int32_t min = 2;

    std::string ToString() const;
};
