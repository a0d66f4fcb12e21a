#pragma once
// Pictures for nodes that show one: the size comes from the file, through the
// search paths and the texture cache.
#include <string>

#include "engine/Types.h"

namespace engine {

class Node;

namespace detail {

// True with the picture's size when the file can be read. Otherwise logs which
// node asked for which picture and returns false. An empty name is no picture.
bool loadPictureSize(const std::string& file, const Node& owner, Size* size);

// Puts the picture on the node: `shown` names it and the node takes its size.
// A missing one is logged and empties `shown`; the node keeps its size.
void showPicture(Node& node, const std::string& file, std::string& shown);

// For a picture whose size does not matter (a pressed look, a background):
// the name when it can be loaded, else "" (logged as above).
std::string checkedPicture(const std::string& file, const Node& owner);

// The create(file) of picture nodes: construct, initWithFile, autorelease.
template <class T>
T* createWithFile(const std::string& file) {
    T* node = new T();
    if (node->initWithFile(file)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

}  // namespace detail
}  // namespace engine
