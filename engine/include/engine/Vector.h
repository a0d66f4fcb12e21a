/*
 * Wraps a std::vector of pointers so that each entry, duplicates included, owns one reference to
 * its object. Adding retains, removing releases, copying retains everything again, and moving
 * hands the references over with no change in the counts. A release can run a destructor that
 * comes back to the same vector, so removals take the pointer out first and release it afterwards.
 * Null is refused on the way in, which lets the other methods call retain() and release() without
 * checking.
 */
#pragma once
// A vector of Ref pointers that retains what it holds and releases what it drops.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class T>
class Vector {
    static_assert(std::is_pointer<T>::value, "engine::Vector holds pointers to Ref objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    Vector(const Vector& o) : _data(o._data) { retainAll(); }
    // The references travel with the pointers, so nothing is retained; the source must end up
    // empty or both vectors would release the same references.
    Vector(Vector&& o) noexcept : _data(std::move(o._data)) { o._data.clear(); }
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            // The new contents are retained before the old ones are released, as the copy dies
            // holding the old list. An object present in both therefore never drops to zero
            // references in between.
            Vector copy(o);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) {
            Vector taken(std::move(o));
            swap(taken);
        }
        return *this;
    }
    ~Vector() { clear(); }

    void swap(Vector& o) noexcept { _data.swap(o._data); }
    void reserve(size_t n) { _data.reserve(n); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    // Throws std::out_of_range for a bad index, whereas operator[], front() and back() do no check
    // and need an existing element.
    T at(size_t index) const { return _data.at(index); }
    T operator[](size_t index) const { return _data[index]; }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    bool contains(T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    // Index of the first occurrence, or -1.
    long getIndex(T object) const {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }

    void pushBack(T object) {
        if (!object) return;
        _data.push_back(object);
        object->retain();
    }
    void insert(size_t index, T object) {
        if (!object) return;
        // An index past the end is cut to the size, so insert(9, x) on three elements appends.
        _data.insert(_data.begin() + static_cast<std::ptrdiff_t>(std::min(index, _data.size())), object);
        object->retain();
    }
    void popBack() {
        if (_data.empty()) return;
        T last = _data.back();
        _data.pop_back();
        last->release();
    }

    // Released after it leaves the vector, so its destructor sees a consistent vector.
    iterator erase(iterator position) {
        T object = *position;
        auto next = _data.erase(position);
        // Remembers the place as an index because a destructor run by release() may add to this
        // vector and reallocate it, leaving `next` dangling.
        auto index = next - _data.begin();
        object->release();
        return _data.begin() + index;
    }
    // Restricted to integer types so that erase(0) means the first element and not a null pointer.
    // An index out of range is ignored.
    template <class I, typename std::enable_if<std::is_integral<I>::value, int>::type = 0>
    void erase(I index) {
        if (index < 0 || static_cast<size_t>(index) >= _data.size()) return;
        erase(_data.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void erase(T object) { eraseObject(object); }
    // Removes the first occurrence, or every one when `all` is set, each giving back its own
    // reference. The walk goes on from the iterator erase() returns, since the old one is invalid
    // by then.
    void eraseObject(T object, bool all = false) {
        for (auto it = _data.begin(); it != _data.end();) {
            if (*it == object) {
                it = erase(it);
                if (!all) return;
            } else {
                ++it;
            }
        }
    }
    // Empties the vector before releasing anything, so a destructor that looks here finds it
    // empty, and one that adds here does not disturb the loop.
    void clear() {
        std::vector<T> old;
        old.swap(_data);
        for (T object : old) object->release();
    }

    // These iterators expose the stored pointers themselves: reordering them is fine, but
    // assigning a different object through one bypasses retain() and release().
    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }
    reverse_iterator rbegin() { return _data.rbegin(); }
    reverse_iterator rend() { return _data.rend(); }
    const_reverse_iterator rbegin() const { return _data.rbegin(); }
    const_reverse_iterator rend() const { return _data.rend(); }

    const std::vector<T>& data() const { return _data; }

private:
    void retainAll() {
        for (T object : _data) object->retain();
    }
    std::vector<T> _data;
};

}  // namespace engine
