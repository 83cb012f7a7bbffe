#pragma once

#include <string>
#include <utility>
#include <variant>

#include "engine/ComponentRegistry.h"

namespace engine {

// Named sorting layers, drawn in the order they are listed: "Default", the board's chips ("Chips"),
// one-shot effects over them ("FightEffect"), guides over the board ("Top"), then "UI". Canvases and
// renderers keep the index.
class SortingLayers final {
public:
    // The layer's index; an unknown name logs a warning and gives the first layer.
    static int IdOf(const std::string& name);
    static const std::string& NameOf(int id);
};

// A sorting layer kept as its index and written in templates by its name.
template <class C>
FieldOf<C> sortingLayerField(std::string name, int C::*member) {
    static_assert(std::is_base_of_v<Component, C>, "fields belong to components");
    ComponentField f;
    f.name = std::move(name);
    f.kind = FieldKind::String;
    f.get = [member](const Component& c) {
        return FieldValue(std::in_place_type<std::string>, SortingLayers::NameOf(static_cast<const C&>(c).*member));
    };
    f.set = [member](Component& c, const FieldValue& v) {
        if (auto* p = std::get_if<std::string>(&v)) static_cast<C&>(c).*member = SortingLayers::IdOf(*p);
    };
    return {std::move(f)};
}

}  // namespace engine
