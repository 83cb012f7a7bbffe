#pragma once

#include <string>

namespace engine {

// Named sorting layers, drawn in the order they are listed; canvases and renderers keep the index.
class SortingLayers final {
public:
    // The layer's index; an unknown name logs a warning and gives the first layer.
    static int IdOf(const std::string& name);
    static const std::string& NameOf(int id);
};

}  // namespace engine
