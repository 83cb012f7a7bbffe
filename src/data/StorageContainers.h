/*
 * Wraps standard containers so that edits of stored data raise the storage manager's change
 * counter and, for some operations, trigger an event under the name given at construction. An edit
 * changes the contents, calls RaiseLocalVersion and, where it announces, passes the affected
 * values to the dispatcher; the order of counting and announcing differs between methods.
 * RaiseLocalVersion fails before the storage manager is initialised, so the editing methods need
 * it ready, while the Load methods bypass both steps and can fill a container earlier. Reads
 * neither count nor announce.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "data/StorageBase.h"

namespace Framework::Storage {

namespace detail {

// Text for the logs: a string as it is, a number through to_string (1.5 becomes 1.500000, true
// becomes 1), and for other types just the type's name, so no value appears.
template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::is_same_v<T, std::string>) {
        return item;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(item);
    } else {
        return engine::TypeName(typeid(T));
    }
}

}  // namespace detail

// A dictionary whose every mutation is announced and counted.
template <class TKey, class TValue>
class StorageDictionary final {
public:
    using Map = std::map<TKey, TValue>;

    explicit StorageDictionary(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }

    void Add(const TKey& key, TValue value) {
        // Thrown before anything changes, so a duplicate key leaves contents and counter as they
        // were.
        if (_items.count(key)) throw std::invalid_argument("An item with the same key has already been added.");
        // The value has been moved into the map, so the event must read the stored one. It carries
        // key and value only, unlike the three arguments that Item sends.
        auto& stored = _items.emplace(key, std::move(value)).first->second;
        EventUtil::EventDispatcher::TriggerEvent<TKey, TValue>(_eventName, key, stored);
        RaiseLocalVersion();
    }

    // The default value for an absent key; nothing is inserted.
    TValue Item(const TKey& key) const {
        auto it = _items.find(key);
        return it == _items.end() ? TValue{} : it->second;
    }

    void Item(const TKey& key, TValue value) {
        auto it = _items.find(key);
        // An absent key is inserted even when the new value equals the default, and the default is
        // reported as the old value. On an empty dictionary of ints, Item(7, 5) announces 7, 0, 5,
        // a second Item(7, 5) does nothing, and Item(7, 8) announces 7, 5, 8.
        if (it == _items.end()) {
            auto& stored = _items.emplace(key, std::move(value)).first->second;
            RaiseLocalVersion();
            EventUtil::EventDispatcher::TriggerEvent<TKey, TValue, TValue>(_eventName, key, TValue{}, stored);
            return;
        }
        if (it->second == value) return;
        TValue old = std::move(it->second);
        it->second = std::move(value);
        // Counted before the event, so a handler already sees the raised counter; Add does it the
        // other way round.
        RaiseLocalVersion();
        EventUtil::EventDispatcher::TriggerEvent<TKey, TValue, TValue>(_eventName, key, old, it->second);
    }

    bool Remove(const TKey& key) {
        WarnDeleting();
        // Counted even when the key turns out to be absent; the event needs a real removal.
        RaiseLocalVersion();
        if (_items.erase(key) == 0) return false;
        EventUtil::EventDispatcher::TriggerEvent<TKey>(_eventName, key);
        return true;
    }

    // Listeners are not told: no event is triggered, and the counter rises by one even if the
    // dictionary was empty.
    void Clear() {
        WarnDeleting();
        _items.clear();
        RaiseLocalVersion();
    }

    // For a value edited in place.
    void StorageChanged() { RaiseLocalVersion(); }

    bool ContainsKey(const TKey& key) const { return _items.count(key) != 0; }
    size_t Count() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const Map& Items() const { return _items; }

    // Loading only: no event, no count.
    void Load(const TKey& key, TValue value) { _items[key] = std::move(value); }

private:
    std::string _eventName;
    Map _items;
};

// A list whose every mutation is counted; Add and Remove are announced too.
template <class TValue>
class StorageList final {
public:
    explicit StorageList(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }

    void Add(TValue item) {
        _items.push_back(std::move(item));
        RaiseLocalVersion();
        // Reads the stored element because item has been moved from.
        DebugUtil::Log("StorageList,Add:" + detail::ItemText(_items.back()));
        EventUtil::EventDispatcher::TriggerEvent<TValue>(_eventName, _items.back());
    }

    // Counts once for the whole batch, even an empty one, and announces nothing. The argument must
    // not be this list's own Items(), since a vector cannot insert a range taken from itself.
    void AddRange(const std::vector<TValue>& items) {
        _items.insert(_items.end(), items.begin(), items.end());
        RaiseLocalVersion();
    }

    void Insert(size_t index, TValue item) {
        // An index equal to the size is valid and appends: three elements accept 0 to 3.
        if (index > _items.size()) throw std::out_of_range("Index must be within the bounds of the List.");
        _items.insert(_items.begin() + static_cast<long>(index), std::move(item));
        RaiseLocalVersion();
    }

    // Takes out the first equal element only: removing 4 from 4, 7, 4 leaves 7, 4. The warning and
    // the count come even when nothing matches.
    bool Remove(const TValue& item) {
        WarnDeleting();
        RaiseLocalVersion();
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        // Saved before the erase, which destroys the element, so that the log and the event still
        // have its value.
        TValue removed = std::move(*it);
        _items.erase(it);
        DebugUtil::Log("StorageList,Remove:" + detail::ItemText(removed));
        EventUtil::EventDispatcher::TriggerEvent<TValue>(_eventName, removed);
        return true;
    }

    // Returns how many elements went; the counter rises once whatever that number is, and no event
    // names the removed ones.
    size_t RemoveAll(const std::function<bool(const TValue&)>& match) {
        WarnDeleting();
        RaiseLocalVersion();
        DebugUtil::Log("StorageList,RemoveAll");
        return static_cast<size_t>(std::erase_if(_items, match));
    }

    void InsertRange(size_t index, const std::vector<TValue>& items) {
        if (index > _items.size()) throw std::out_of_range("Index must be within the bounds of the List.");
        _items.insert(_items.begin() + static_cast<long>(index), items.begin(), items.end());
        RaiseLocalVersion();
    }

    // A bad index still writes the warning but throws before the list or the counter changes.
    void RemoveAt(size_t index) {
        WarnDeleting();
        if (index >= _items.size()) throw std::out_of_range("Index was out of range.");
        _items.erase(_items.begin() + static_cast<long>(index));
        RaiseLocalVersion();
    }

    void RemoveRange(size_t index, size_t count) {
        WarnDeleting();
        // Compared by subtraction because index + count could wrap around; the first test keeps
        // the subtraction from going below zero. With five elements, index 3 and count 3 throw
        // since 3 > 2, while count 2 removes the last two.
        if (index > _items.size() || count > _items.size() - index)
            throw std::out_of_range("Index and count do not denote a valid range of elements in the List.");
        const auto first = _items.begin() + static_cast<long>(index);
        _items.erase(first, first + static_cast<long>(count));
        RaiseLocalVersion();
    }

    void Reverse() {
        WarnRestructuring();
        std::reverse(_items.begin(), _items.end());
        RaiseLocalVersion();
    }

    // comparison(a, b) < 0 puts a before b; equal elements keep their order.
    void Sort(const std::function<int(const TValue&, const TValue&)>& comparison) {
        WarnRestructuring();
        // The comparison has to be a consistent ordering, with its sign flipping when the
        // arguments swap; otherwise the result of the sort is undefined.
        std::stable_sort(_items.begin(), _items.end(),
                         [&](const TValue& a, const TValue& b) { return comparison(a, b) < 0; });
        RaiseLocalVersion();
    }

    // A plain list of the converted elements; nothing is stored or counted.
    template <class Converter>
    auto ConvertAll(Converter&& converter) const {
        using Out = std::decay_t<std::invoke_result_t<Converter&, const TValue&>>;
        std::vector<Out> out;
        out.reserve(_items.size());
        for (const auto& item : _items) out.push_back(converter(item));
        return out;
    }

    void Clear() {
        WarnDeleting();
        _items.clear();
        DebugUtil::Log("StorageList,Clear:");
        RaiseLocalVersion();
    }

    const TValue& Item(size_t index) const { return _items.at(index); }
    void Item(size_t index, TValue value) {
        // Throws std::out_of_range for a bad index, so this setter cannot grow the list. An equal
        // value is dropped silently, and a real change is counted but not announced.
        auto& slot = _items.at(index);
        if (slot == value) return;
        DebugUtil::Log("StorageList,[]:" + detail::ItemText(value));
        slot = std::move(value);
        RaiseLocalVersion();
    }

    bool Contains(const TValue& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    size_t Count() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const std::vector<TValue>& Items() const { return _items; }

    // Loading only: appended, no event, no count.
    void Load(TValue item) { _items.push_back(std::move(item)); }

private:
    std::string _eventName;
    std::vector<TValue> _items;
};

// A set whose every mutation is counted; Add announces even an element already present.
template <class TValue>
class StorageHashSet final {
public:
    explicit StorageHashSet(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const { return _eventName; }

    // Inserting a present element leaves the set alone, yet it is still logged, announced and
    // counted. The event goes out before the count.
    void Add(const TValue& item) {
        _items.insert(item);
        DebugUtil::Log("StorageHashSet,Add:" + detail::ItemText(item));
        EventUtil::EventDispatcher::TriggerEvent<TValue>(_eventName, item);
        RaiseLocalVersion();
    }

    // Counts first, so an absent element raises the counter too, but the log and event follow only
    // a real removal. No deletion warning is written, unlike in the list.
    bool Remove(const TValue& item) {
        RaiseLocalVersion();
        if (_items.erase(item) == 0) return false;
        DebugUtil::Log("StorageHashSet,Remove:" + detail::ItemText(item));
        EventUtil::EventDispatcher::TriggerEvent<TValue>(_eventName, item);
        return true;
    }

    void Clear() {
        _items.clear();
        DebugUtil::Log("StorageHashSet,Clear");
        RaiseLocalVersion();
    }

    bool Contains(const TValue& item) const { return _items.count(item) != 0; }
    size_t Count() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::string _eventName;
    // Ordered, so elements need a less-than comparison and iteration runs in ascending order.
    std::set<TValue> _items;
};

// One key and one value; writes are not compared.
template <class TKey, class TValue>
class StoragePair final {
public:
    explicit StoragePair(std::string eventName) : _eventName(std::move(eventName)) {}

    const TKey& Key() const { return _key; }
    // Writing the same key again still counts and announces: Key(3) over 3 sends 3, 3. Key and
    // Value share one event name, so listeners can tell them apart only by argument types, and not
    // at all when both types are the same.
    void Key(TKey key) {
        TKey old = std::exchange(_key, std::move(key));
        RaiseLocalVersion();
        EventUtil::EventDispatcher::TriggerEvent<TKey, TKey>(_eventName, old, _key);
    }

    const TValue& Value() const { return _value; }
    void Value(TValue value) {
        // The exchange keeps the previous value for the event after the new one is in place.
        TValue old = std::exchange(_value, std::move(value));
        RaiseLocalVersion();
        EventUtil::EventDispatcher::TriggerEvent<TValue, TValue>(_eventName, old, _value);
    }

private:
    std::string _eventName;
    // Key and value start value-initialised, so a first Key(3) on an int key reports 0 as the old
    // one.
    TKey _key{};
    TValue _value{};
};

}  // namespace Framework::Storage
