#pragma once
// The process-wide instance of a manager: made with T::create() on first use and
// kept for the whole run (the retain outlives the autorelease pool).
template <class T>
class SharedInstance {
public:
    static T* get() {
        if (!slot()) {
            slot() = T::create();
            if (slot()) slot()->retain();
        }
        return slot();
    }

    // For tests only: lets go of the instance so the next get() makes a new one.
    static void drop() {
        T* old = slot();
        slot() = nullptr;
        if (old) old->release();
    }

private:
    static T*& slot() {
        static T* instance = nullptr;
        return instance;
    }
};
