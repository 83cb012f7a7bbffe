#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/EventDispatcher.h"

namespace Framework::Storage {

// Raises the storage manager's change counter by one; fails like GetStorage before the manager
// is initialised.
void RaiseLocalVersion();

// The two warnings of destructive container edits; written whatever the debug switch.
void WarnDeleting();
void WarnRestructuring();

// Base of the stored records.
class StorageBase {
public:
    virtual ~StorageBase() = default;
    StorageBase() = default;
    StorageBase(const StorageBase&) = delete;
    StorageBase& operator=(const StorageBase&) = delete;

    // Texts to "", numbers to 0, flags to false through the setters; containers emptied.
    virtual void Clear() = 0;

    // The stored fields in declaration order.
    virtual nlohmann::ordered_json ToJson() const = 0;
    // Fills the fields straight from JSON (no events, no counting); nulls and absent members keep
    // the field. Throws on a value of the wrong type, after keeping what was filled before it.
    virtual void FromJson(const nlohmann::ordered_json& json) = 0;

protected:
    // The change protocol of one stored scalar.
    template <class T>
    static void Change(T& field, T value, const std::string& eventName, bool immediately) {
        if (field == value) return;
        T old = std::move(field);
        field = std::move(value);
        EventUtil::EventDispatcher::TriggerEvent<T, T>(eventName, old, field);
        if (immediately) RaiseLocalVersion();
    }
};

}  // namespace Framework::Storage

// One stored scalar: the underscore field, its counted flag and its change-event name.
#define CHIPFALL_STORED(Record, Type, Name)                                                 \
public:                                                                                    \
    static inline const std::string Record##_Change_##Name = #Record "_Change_" #Name;     \
    const Type& Name() const { return _##Name; }                                           \
    void Name(Type value) { Change(_##Name, std::move(value), Record##_Change_##Name, _##Name##_immediately); } \
                                                                                           \
private:                                                                                   \
    Type _##Name{};                                                                        \
    bool _##Name##_immediately = false;

// One stored container, created empty with its event name.
#define CHIPFALL_STORED_CONTAINER(Record, Type, Name)                                       \
public:                                                                                    \
    static inline const std::string Record##_Change_##Name = #Record "_Change_" #Name;     \
    Type& Name() { return _##Name; }                                                       \
    const Type& Name() const { return _##Name; }                                           \
                                                                                           \
private:                                                                                   \
    Type _##Name{Record##_Change_##Name};
