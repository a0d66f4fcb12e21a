/*
 * Holds one reference on the object behind each entry: copying and inserting take references,
 * while erasing, replacing, clearing and destruction give them back, and moves hand them over with
 * the counts untouched. Changes that release first bring the underlying std::map to its final
 * state, so code run by a release finds the map consistent.
 */
#pragma once
// An ordered map from keys to Ref pointers that retains its values. Ordered, so
// walking it is the same on every run.
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class K, class V>
class Map {
    static_assert(std::is_pointer<V>::value, "engine::Map holds pointers to Ref objects");

public:
    using iterator = typename std::map<K, V>::iterator;
    using const_iterator = typename std::map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& o) : _data(o._data) {
        for (auto& kv : _data) kv.second->retain();
    }
    // The clear guarantees an empty source, whose destructor would otherwise release references
    // that now belong here.
    Map(Map&& o) noexcept : _data(std::move(o._data)) { o._data.clear(); }
    Map& operator=(const Map& o) {
        if (this != &o) {
            // The swap leaves the old entries in the temporary, which releases them as the block
            // ends.
            Map copy(o);
            _data.swap(copy._data);
        }
        return *this;
    }
    Map& operator=(Map&& o) noexcept {
        if (this != &o) {
            Map taken(std::move(o));
            _data.swap(taken._data);
        }
        return *this;
    }
    ~Map() { clear(); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    bool contains(const K& key) const { return _data.count(key) != 0; }

    // Replaces (and releases) any value already under the key.
    void insert(const K& key, V value) {
        // A null value changes nothing: an entry already under the key stays.
        if (!value) return;
        // Retained before the old value is released, so putting the same object back under its key
        // takes a count of 1 to 2 and back to 1, never to 0.
        value->retain();
        auto it = _data.find(key);
        if (it == _data.end()) {
            _data.emplace(key, value);
            return;
        }
        V old = it->second;
        it->second = value;
        old->release();
    }
    // Null when the key is absent.
    V at(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    iterator find(const K& key) { return _data.find(key); }
    const_iterator find(const K& key) const { return _data.find(key); }

    bool erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return false;
        erase(it);
        return true;
    }
    // The iterator must point at an entry, not end(); the returned one lets a loop continue after
    // erasing.
    iterator erase(iterator it) {
        V value = it->second;
        auto next = _data.erase(it);
        value->release();
        return next;
    }
    void clear() {
        std::map<K, V> old;
        old.swap(_data);
        for (auto& kv : old) kv.second->release();
    }

    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(_data.size());
        for (auto& kv : _data) result.push_back(kv.first);
        return result;
    }

    // Assigning to second through these iterators bypasses the reference counts; use insert.
    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

private:
    std::map<K, V> _data;
};

}  // namespace engine
