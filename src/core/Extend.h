#pragma once

#include <map>
#include <type_traits>
#include <unordered_map>

namespace Extend {

// The value under the key, or the type's default value when absent.
template <class K, class V, class... Rest>
V GetValue(const std::map<K, V, Rest...>& dictionary, const std::type_identity_t<K>& key) {
    auto it = dictionary.find(key);
    return it != dictionary.end() ? it->second : V{};
}

template <class K, class V, class... Rest>
V GetValue(const std::unordered_map<K, V, Rest...>& dictionary, const std::type_identity_t<K>& key) {
    auto it = dictionary.find(key);
    return it != dictionary.end() ? it->second : V{};
}

}  // namespace Extend
