#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "data/StorageBase.h"
#include "data/StorageJson.h"

namespace Framework::Storage {

// JSON, loading and clearing over a record's field list. Derived records give a static
// Fields(self, visit) that calls visit(key, field, eventName, counted) per scalar and
// visit(key, container) per container, in declaration order.
template <class Record>
class StorageRecord : public StorageBase {
public:
    nlohmann::ordered_json ToJson() const final {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        Record::Fields(Self(), [&](const char* key, const auto& field, auto&&...) { out[key] = json::Write(field); });
        return out;
    }

    void FromJson(const nlohmann::ordered_json& in) final {
        if (!in.is_object()) throw std::invalid_argument("record is not an object: " + in.dump());
        Record::Fields(Self(), [&](const char* key, auto& field, auto&&...) {
            auto it = in.find(key);
            if (it != in.end() && !it->is_null()) json::Read(*it, field, key);
        });
    }

    void Clear() final {
        Record::Fields(Self(), [](const char*, auto& field, auto&&... protocol) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (sizeof...(protocol) == 0) {
                field.Clear();
            } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                Change(field, T(std::string()), protocol...);
            } else {
                Change(field, T{}, protocol...);
            }
        });
    }

private:
    Record& Self() { return static_cast<Record&>(*this); }
    const Record& Self() const { return static_cast<const Record&>(*this); }
};

}  // namespace Framework::Storage

// A scalar's entry in a Fields list.
#define CHIPFALL_FIELD(Record, Name) visit("_" #Name, self._##Name, Record::Record##_Change_##Name, self._##Name##_immediately)
#define CHIPFALL_CONTAINER_FIELD(Name) visit("_" #Name, self._##Name)
