#include "engine/Ref.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void detail::dropWeakControl(WeakControl* control) {
    if (control && --control->handles == 0 && !control->alive) delete control;
}

Ref::~Ref() {
    if (_weak) {
        _weak->alive = false;
        detail::dropWeakControl(_weak);
    }
}

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
    if (_referenceCount == 0) {
        ENGINE_ASSERT(false, "release of an object already released");
        return;
    }
    if (--_referenceCount == 0) {
        // Handles read null from here on, also while subclass destructors run.
        if (_weak) _weak->alive = false;
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->add(this);
    return this;
}

detail::WeakControl* Ref::weakControl() {
    // The object holds one count of its own, so a handle kept inside the object
    // itself cannot free the block before ~Ref is done with it.
    if (!_weak) {
        _weak = new detail::WeakControl();
        _weak->handles = 1;
    }
    return _weak;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    // Never destroyed: objects may autorelease during static destruction.
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) _objects.push_back(object);
}

void AutoreleasePool::drain() {
    while (!_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(_objects);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
