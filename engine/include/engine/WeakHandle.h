#pragma once
// A pointer that reads null once its object is destroyed. It keeps nothing alive:
// for the few places that must notice a node's death without owning it.
#include "engine/Ref.h"

namespace engine {

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(T* object) { reset(object); }  // NOLINT: converting on purpose
    WeakHandle(const WeakHandle& o) { assign(o._object, o._control); }
    WeakHandle& operator=(const WeakHandle& o) {
        if (this != &o) {
            detail::WeakControl* old = _control;
            assign(o._object, o._control);
            drop(old);
        }
        return *this;
    }
    WeakHandle& operator=(T* object) {
        reset(object);
        return *this;
    }
    ~WeakHandle() { drop(_control); }

    void reset(T* object = nullptr) {
        detail::WeakControl* old = _control;
        assign(object, object ? static_cast<Ref*>(object)->weakControl() : nullptr);
        drop(old);
    }

    T* get() const { return _control && _control->alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }

private:
    void assign(T* object, detail::WeakControl* control) {
        _object = object;
        _control = control;
        if (_control) ++_control->handles;
    }
    static void drop(detail::WeakControl* control) { detail::dropWeakControl(control); }

    T* _object = nullptr;
    detail::WeakControl* _control = nullptr;
};

}  // namespace engine
