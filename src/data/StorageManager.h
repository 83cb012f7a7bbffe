#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/Singletons.h"
#include "data/StorageAccountInfo.h"
#include "engine/TypeName.h"

namespace Framework::Storage {

// Owner of the stored records. Init (reading the saved profile) is still to come: until then the
// manager reads as not initialised and GetStorage throws.
class StorageManager final : public D_Singleton<StorageManager> {
public:
    static inline const char* const kNotInitialised =
        "Storage has not been initialised,it is intialised in GameController";

    bool Inited() const { return _inited; }

    template <class T>
    T* GetStorage() {
        if (!_inited) throw std::runtime_error(kNotInitialised);
        if constexpr (std::is_same_v<T, StorageAccountInfo>) {
            if (_account) return _account.get();
        }
        throw std::runtime_error(MissingRecordText(engine::TypeName(typeid(T))));
    }

    // Test hook until Init exists: marks the manager initialised with a fresh account record, or
    // not initialised again.
    void SetInitedForTest(bool inited);

private:
    static std::string MissingRecordText(const std::string& typeName);

    bool _inited = false;
    std::unique_ptr<StorageAccountInfo> _account;
};

}  // namespace Framework::Storage
