#pragma once

#include <algorithm>
#include <vector>

// A multiset of keys: locked while at least one equal key is held.
template <class T>
class Locker final {
public:
    void Lock(const T& key) { lockKeys.push_back(key); }
    // Removes the first equal key only.
    void UnLock(const T& key) {
        auto it = std::find(lockKeys.begin(), lockKeys.end(), key);
        if (it != lockKeys.end()) lockKeys.erase(it);
    }
    bool IsLock(const T& key) const { return std::find(lockKeys.begin(), lockKeys.end(), key) != lockKeys.end(); }

private:
    std::vector<T> lockKeys;
};
