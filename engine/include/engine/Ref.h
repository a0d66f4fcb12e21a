#pragma once
// Intrusive reference counting. Objects start owned by their creator (count 1);
// create() functions hand them to the autorelease pool, which the director
// drains at the end of every step, so a node nobody keeps dies there.
#include <cstddef>
#include <vector>

namespace engine {

namespace detail {
// Shared by an object and its weak handles; outlives the object while handles remain.
struct WeakControl {
    bool alive = true;
    unsigned handles = 0;
};
// Out of line on purpose: inlined, the compiler cannot see that two handles
// share one block and warns of a use after free that cannot happen.
void dropWeakControl(WeakControl* control);
}  // namespace detail

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the current pool; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

    // Made on first use: objects that no handle watches pay nothing.
    detail::WeakControl* weakControl();

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
    detail::WeakControl* _weak = nullptr;
};

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void add(Ref* object);
    // Releases everything added so far, including what releases add meanwhile.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

// The usual create(): construct, init(args...), autorelease; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
