/*
 * Keeps key and value pairs in a vector and finds keys by a linear scan, so K needs only == and
 * lookups slow down as the map grows. Pointers from Find and iterators can dangle after a Set that
 * adds a key, a Remove or a Clear.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Vexmor::GameCore {

// A small map that keeps insertion order; the board's "first found" rules depend on it.
template <class K, class V>
class OrderedMap final {
public:
    using value_type = std::pair<K, V>;

    V* Find(const K& key) {
        for (auto& [k, v] : items_)
            if (k == key) return &v;
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (const auto& [k, v] : items_)
            if (k == key) return &v;
        return nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Adds at the end, or replaces in place.
    void Set(const K& key, V value) {
        // A replaced value keeps its place in the order; removing the key and setting it again
        // moves it to the end.
        if (V* v = Find(key))
            *v = std::move(value);
        else
            items_.emplace_back(key, std::move(value));
    }
    bool Remove(const K& key) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const value_type& p) { return p.first == key; });
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }
    void Clear() { items_.clear(); }
    bool Empty() const { return items_.empty(); }
    size_t Size() const { return items_.size(); }
    // Iterating a non-const map exposes writable keys; changing one bypasses the uniqueness that
    // Set keeps.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<value_type> items_;
};

}  // namespace Vexmor::GameCore
