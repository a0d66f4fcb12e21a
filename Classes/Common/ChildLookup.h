#pragma once
// Looking up the children of a loaded scene file: a child that is missing, or of
// another kind than the screen expects, is logged with its name and comes back
// null, so a broken file shows up in the log instead of crashing the screen.
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"

namespace ChildLookup {

template <class T>
T* byName(const engine::Node* parent, const std::string& name, const char* owner) {
    if (!parent) {
        engine::log("%s: no parent to find child \"%s\" in", owner, name.c_str());
        return nullptr;
    }
    engine::Node* child = parent->getChildByName(name);
    T* typed = dynamic_cast<T*>(child);
    if (!typed)
        engine::log(child ? "%s: child \"%s\" of \"%s\" is not of the kind expected"
                          : "%s: child \"%s\" of \"%s\" is missing",
                    owner, name.c_str(), parent->getName().c_str());
    return typed;
}

template <class T>
T* byTag(const engine::Node* parent, int tag, const char* owner) {
    engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    T* typed = dynamic_cast<T*>(child);
    if (!typed) engine::log("%s: no child of the kind expected with tag %d", owner, tag);
    return typed;
}

}  // namespace ChildLookup
