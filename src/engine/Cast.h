#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// dynamic_cast for hot scans over many objects of few classes: whether a class casts to T is learnt
// once per most-derived class, so the misses (most of a scan) cost a type lookup, not a cast.
template <class T, class U>
T* As(U* p) {
    if (!p) return nullptr;
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* dynamic = &typeid(*p);
    for (const auto& [type, casts] : known)
        if (type == dynamic) return casts ? dynamic_cast<T*>(p) : nullptr;
    T* t = dynamic_cast<T*>(p);
    known.emplace_back(dynamic, t != nullptr);
    return t;
}

}  // namespace engine
