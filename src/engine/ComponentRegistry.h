#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"

namespace engine {

// What a serialised field holds. An asset path is text naming an asset; node and component references
// point at nodes and components inside the same tree.
enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    AssetPath,
    Vec2,
    Vec3,
    IntList,
    FloatList,
    StringList,
    AssetPathList,
    NodeRef,
    ComponentRef,
};

// "an integer", "a node path", ... for messages.
const char* FieldKindDescription(FieldKind kind);

// A field's value on its way in or out of a component; references travel as live pointers.
using FieldValue = std::variant<std::monostate, int, float, bool, std::string, Vec2, Vec3, std::vector<int>,
                                std::vector<float>, std::vector<std::string>, Node*, Component*>;

struct ComponentType;

struct ComponentField {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::function<FieldValue(const Component&)> get;
    std::function<void(Component&, const FieldValue&)> set;
    // Component references: whether a component of the type fits the field, and the field's own type.
    std::function<bool(const ComponentType&)> accepts;
    const std::type_info* target = nullptr;
};

// A component type that templates may name.
struct ComponentType {
    std::string name;
    const std::type_info* type;
    Component* (*addTo)(Node&);
    // Throws a null pointer of the type: a catch clause can then test "is a U" without an instance.
    void (*throwNull)();
    std::vector<ComponentField> fields;

    const ComponentField* Field(std::string_view fieldName) const;
};

namespace detail {

template <class M>
struct FieldTraits;  // not a serialisable field type

template <class M, FieldKind K>
struct PlainField {
    static constexpr FieldKind kKind = K;
    static FieldValue Get(const M& m) { return FieldValue(std::in_place_type<M>, m); }
    static void Set(M& m, const FieldValue& v) {
        if (auto* p = std::get_if<M>(&v)) m = *p;
    }
};

template <>
struct FieldTraits<int> : PlainField<int, FieldKind::Int> {};
template <>
struct FieldTraits<float> : PlainField<float, FieldKind::Float> {};
template <>
struct FieldTraits<bool> : PlainField<bool, FieldKind::Bool> {};
template <>
struct FieldTraits<std::string> : PlainField<std::string, FieldKind::String> {};
template <>
struct FieldTraits<Vec2> : PlainField<Vec2, FieldKind::Vec2> {};
template <>
struct FieldTraits<Vec3> : PlainField<Vec3, FieldKind::Vec3> {};
template <>
struct FieldTraits<std::vector<int>> : PlainField<std::vector<int>, FieldKind::IntList> {};
template <>
struct FieldTraits<std::vector<float>> : PlainField<std::vector<float>, FieldKind::FloatList> {};
template <>
struct FieldTraits<std::vector<std::string>> : PlainField<std::vector<std::string>, FieldKind::StringList> {};

template <>
struct FieldTraits<double> {
    static constexpr FieldKind kKind = FieldKind::Float;
    static FieldValue Get(const double& m) {
        return FieldValue(std::in_place_type<float>, static_cast<float>(m));
    }
    static void Set(double& m, const FieldValue& v) {
        if (auto* p = std::get_if<float>(&v)) m = *p;
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    static constexpr FieldKind kKind = FieldKind::Int;
    static FieldValue Get(const E& m) { return FieldValue(std::in_place_type<int>, static_cast<int>(m)); }
    static void Set(E& m, const FieldValue& v) {
        if (auto* p = std::get_if<int>(&v)) m = static_cast<E>(*p);
    }
};

template <>
struct FieldTraits<Ref<Node>> {
    static constexpr FieldKind kKind = FieldKind::NodeRef;
    static FieldValue Get(const Ref<Node>& m) { return FieldValue(std::in_place_type<Node*>, m.Get()); }
    static void Set(Ref<Node>& m, const FieldValue& v) {
        auto* p = std::get_if<Node*>(&v);
        m = Ref<Node>(p ? *p : nullptr);
    }
};

template <class U>
requires std::is_base_of_v<Component, U>
struct FieldTraits<Ref<U>> {
    using Target = U;
    static constexpr FieldKind kKind = FieldKind::ComponentRef;
    static FieldValue Get(const Ref<U>& m) {
        return FieldValue(std::in_place_type<Component*>, static_cast<Component*>(m.Get()));
    }
    static void Set(Ref<U>& m, const FieldValue& v) {
        auto* p = std::get_if<Component*>(&v);
        m = Ref<U>(p && *p ? dynamic_cast<U*>(*p) : nullptr);
    }
    static bool Accepts(const ComponentType& type) {
        try {
            type.throwNull();
        } catch (U*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

}  // namespace detail

// A field of class C, made by field() or assetPath() for ComponentRegistry::Register.
template <class C>
struct FieldOf {
    ComponentField field;
};

// A serialised member: int, float, double, bool, an enum (as int), std::string, Vec2, Vec3, a vector of
// int, float or string, Ref<Node> (a node of the tree) or Ref<T> of a component type.
template <class C, class M>
FieldOf<C> field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<Component, C>, "fields belong to components");
    using Traits = detail::FieldTraits<M>;
    ComponentField f;
    f.name = std::move(name);
    f.kind = Traits::kKind;
    f.get = [member](const Component& c) { return Traits::Get(static_cast<const C&>(c).*member); };
    f.set = [member](Component& c, const FieldValue& v) { Traits::Set(static_cast<C&>(c).*member, v); };
    if constexpr (Traits::kKind == FieldKind::ComponentRef) {
        f.accepts = &Traits::Accepts;
        f.target = &typeid(typename Traits::Target);
    }
    return {std::move(f)};
}

// A std::string (or list of them) that names assets by path; kept as text.
template <class C>
FieldOf<C> assetPath(std::string name, std::string C::*member) {
    auto f = field(std::move(name), member);
    f.field.kind = FieldKind::AssetPath;
    return f;
}

template <class C>
FieldOf<C> assetPath(std::string name, std::vector<std::string> C::*member) {
    auto f = field(std::move(name), member);
    f.field.kind = FieldKind::AssetPathList;
    return f;
}

// Component types that templates and copies may name. Registration is explicit: a registration function
// (EngineComponents, the game's GameComponents) calls Register for each type, and both the app and the
// content packer call that function. Registering a type again under its own name does nothing.
class ComponentRegistry final {
public:
    template <class T, class... Cs>
    static void Register(std::string name, FieldOf<Cs>... fields) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert((std::is_base_of_v<Cs, T> && ...),
                      "a field belongs to a class the type does not derive from");
        ComponentType type{std::move(name), &typeid(T), &AddTo<T>, &ThrowNull<T>, {}};
        (type.fields.push_back(std::move(fields.field)), ...);
        Add(std::move(type));
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    // The registration of the component's exact type, or null.
    static const ComponentType* Of(const Component& component) { return Find(typeid(component)); }
    static std::vector<std::string> Names();

private:
    template <class T>
    static Component* AddTo(Node& node) {
        return node.AddComponent<T>();
    }
    template <class T>
    [[noreturn]] static void ThrowNull() {
        throw static_cast<T*>(nullptr);
    }
    static void Add(ComponentType type);
};

// Registers the engine's own component types.
void EngineComponents();

}  // namespace engine

// Registers a component under its type's name as written, inside a registration function:
//   CHIPFALL_REGISTER_COMPONENT(Spinner, field("speed", &Spinner::speed), field("target", &Spinner::target));
#define CHIPFALL_REGISTER_COMPONENT(Type, ...)                                         \
    [] {                                                                               \
        using ::engine::assetPath;                                                     \
        using ::engine::field;                                                         \
        ::engine::ComponentRegistry::Register<Type>(#Type __VA_OPT__(, ) __VA_ARGS__); \
    }()
