#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/ComponentRegistry.h"

namespace engine::ui {

// Registers the UI's component types and their fields for templates.
void RegisterUiComponents();

// A serialised field read and written through a getter and a setter, for types whose setters do more
// than store (a derived widget registering its base's fields, say).
template <class C, class G, class S>
FieldOf<C> property(std::string name, G (C::*get)() const, void (C::*set)(S)) {
    using V = std::remove_cvref_t<G>;
    using Traits = ::engine::detail::FieldTraits<V>;
    ComponentField f;
    f.name = std::move(name);
    f.kind = Traits::kKind;
    f.get = [get](const Component& c) { return Traits::Get((static_cast<const C&>(c).*get)()); };
    f.set = [get, set](Component& c, const FieldValue& v) {
        auto& self = static_cast<C&>(c);
        V value = (self.*get)();
        Traits::Set(value, v);
        (self.*set)(value);
    };
    if constexpr (Traits::kKind == FieldKind::ComponentRef) {
        f.accepts = &Traits::Accepts;
        f.target = &typeid(typename Traits::Target);
    }
    return {std::move(f)};
}

}  // namespace engine::ui
