#pragma once

#include <stdexcept>

// Level data that breaks a rule of the level file format; the text says where and what.
class LevelFileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
