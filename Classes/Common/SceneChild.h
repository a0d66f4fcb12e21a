#pragma once
// Looks up a child of a loaded scene file by name, with a log line naming what is
// missing, so a screen whose file lacks a child goes on without it.
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"

template <class T>
T* findSceneChild(const engine::Node* parent, const std::string& name, const char* screen) {
    if (!parent) return nullptr;
    T* child = parent->getChildByName<T*>(name);
    if (!child)
        engine::log("%s: no child \"%s\" of the right kind under \"%s\"", screen, name.c_str(),
                    parent->getName().c_str());
    return child;
}
