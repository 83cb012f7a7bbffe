/*
 * Keeps one process-wide table of component types that can be looked up by name or by C++ type.
 * The Register template gathers a type's name, type info, callbacks and fields and hands them to
 * Add, which checks them and files the result under two indexes. Both Find overloads return
 * pointers into that table, or null when the type has not been registered yet, so registration has
 * to run before the lookups that depend on it.
 */
#include "engine/ComponentRegistry.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/TypeName.h"

namespace engine {
namespace {

// Entries never move or go away, so templates may keep pointers to them and their fields.
struct RegistryState {
    // Owns the entries. The transparent std::less<> lets Find search with a string_view without
    // building a std::string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    // Borrows the entries that byName owns; Add fills both maps together.
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// The state is built on the first call, so it exists whenever a registration or a lookup needs it.
RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

const char* FieldKindDescription(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::Bool:
            return "true or false";
        case FieldKind::String:
            return "a string";
        case FieldKind::AssetPath:
            return "an asset path";
        case FieldKind::Vec2:
            return "an array of 2 numbers";
        case FieldKind::Vec3:
            return "an array of 2 or 3 numbers";
        case FieldKind::IntList:
            return "an array of integers";
        case FieldKind::FloatList:
            return "an array of numbers";
        case FieldKind::StringList:
            return "an array of strings";
        case FieldKind::AssetPathList:
            return "an array of asset paths";
        case FieldKind::NodeRef:
            return "a node path or null";
        case FieldKind::ComponentRef:
            return "{\"node\": path, \"type\": name} or null";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // about a new kind that lacks a text.
    return "?";
}

// The pointer leads into fields, so it lasts only as long as that vector is left alone.
const ComponentField* ComponentType::Field(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

void ComponentRegistry::Add(ComponentType type) {
    auto& state = State();
    if (type.name.empty()) {
        Log::Error("ComponentRegistry: " + TypeName(*type.type) + " needs a name");
        return;
    }
    // The same type under the same name is a silent repeat; only a different type is an error.
    if (auto it = state.byName.find(type.name); it != state.byName.end()) {
        if (*it->second->type != *type.type)
            Log::Error("ComponentRegistry: the name " + type.name + " is taken by " +
                       TypeName(*it->second->type) + "; " + TypeName(*type.type) + " is not registered");
        return;
    }
    if (auto it = state.byType.find(std::type_index(*type.type)); it != state.byType.end()) {
        Log::Error("ComponentRegistry: " + TypeName(*type.type) + " is registered as " + it->second->name +
                   "; not registering it again as " + type.name);
        return;
    }
    // The first field of a name wins: speed, target, speed is stored as speed, target.
    std::unordered_set<std::string> seen;
    std::vector<ComponentField> fields;
    for (auto& f : type.fields) {
        if (!seen.insert(f.name).second) {
            Log::Error("ComponentRegistry: " + type.name + " lists the field " + f.name + " twice");
            continue;
        }
        fields.push_back(std::move(f));
    }
    type.fields = std::move(fields);
    auto owned = std::make_unique<ComponentType>(std::move(type));
    // Has to come before the next line, which moves the pointer out of owned.
    state.byType.emplace(std::type_index(*owned->type), owned.get());
    state.byName.emplace(owned->name, std::move(owned));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& state = State();
    auto it = state.byName.find(name);
    return it == state.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    auto& state = State();
    auto it = state.byType.find(std::type_index(type));
    return it == state.byType.end() ? nullptr : it->second;
}

// Sorted by name, as byName is an ordered map.
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, type] : State().byName) out.push_back(name);
    return out;
}

}  // namespace engine
