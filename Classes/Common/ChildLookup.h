#pragma once
// Looking up the children of a loaded scene file: a child that is missing, or of
// another kind than the screen expects, is logged with its name and comes back
// null, so a broken file shows up in the log instead of crashing the screen.
// Lookups that find nothing by design (the memo pad before its first opening,
// numbered steps or pieces read up to the first gap, objects taken until none is
// left) ask the node itself and log nothing; a few log a line of their own.
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Widget.h"

namespace ChildLookup {

// "<owner>: child "<name>" of "<parent>" is missing", with a word on why.
inline void missing(const char* owner, const std::string& name, const engine::Node* parent, const char* why = "") {
    engine::log("%s: child \"%s\" of \"%s\" is missing%s", owner, name.c_str(),
                parent ? parent->getName().c_str() : "(nothing)", why);
}

template <class T>
T* byName(const engine::Node* parent, const std::string& name, const char* owner) {
    if (!parent) {
        missing(owner, name, parent, " (no parent to look in)");
        return nullptr;
    }
    engine::Node* child = parent->getChildByName(name);
    T* typed = dynamic_cast<T*>(child);
    if (!typed) missing(owner, name, parent, child ? " (not of the kind expected)" : "");
    return typed;
}

template <class T>
T* byTag(const engine::Node* parent, int tag, const char* owner) {
    engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    T* typed = dynamic_cast<T*>(child);
    if (!typed)
        missing(owner, "tag " + std::to_string(tag), parent,
                !parent ? " (no parent to look in)" : child ? " (not of the kind expected)" : "");
    return typed;
}

// The same, logged under the owner's own type name, so no owner spells its name.
template <class T>
T* byName(const engine::Node* parent, const std::string& name, const engine::Node* owner) {
    return byName<T>(parent, name, owner->getTypeName().c_str());
}

template <class T>
T* byTag(const engine::Node* parent, int tag, const engine::Node* owner) {
    return byTag<T>(parent, tag, owner->getTypeName().c_str());
}

// The widget `name` of `parent`; when it is missing (logged as by byName), an
// empty widget added to `parent` in its place, so that a timeline run on it keeps
// its times. Null only without a parent.
inline engine::Widget* widgetOrStandIn(engine::Node* parent, const std::string& name, const char* owner) {
    if (auto* widget = byName<engine::Widget>(parent, name, owner)) return widget;
    if (!parent) return nullptr;
    engine::Widget* standIn = engine::Widget::create();
    parent->addChild(standIn);
    return standIn;
}

inline engine::Widget* widgetOrStandIn(engine::Node* parent, const std::string& name, const engine::Node* owner) {
    return widgetOrStandIn(parent, name, owner->getTypeName().c_str());
}

}  // namespace ChildLookup
