#pragma once
// Scene files: our JSON form of an editor's scene file (engine/SCENE_FORMAT.md),
// found through the search paths under the name the game uses ("Sofa.csb").
//
// A missing or malformed file is logged with its name and gives null. A bad
// node below the root is logged and skipped with everything under it; the rest
// loads. Every loaded node passes its opacity on to its children, colour layers
// excepted.
//
// Node types are made by factories kept by type name. The engine's own types are
// there from the start; more can be added, e.g. at start-up:
//
//   SceneFile::registerNodeType("Cloud", [](const SceneFileEntry& entry) -> Node* {
//       return Cloud::create(entry.getString("file"));
//   });
//
// The factory makes the node (autoreleased) from the keys of its own type; the
// loader then applies the keys every node shares (name, tag, position, ...) and
// adds the children. A factory that reads one of the shared keys itself takes it
// over: the loader leaves that key alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Node;

// One node of a scene file, as a factory sees it. Readers give the fallback
// for an absent key. A key of the wrong type also gives the fallback and marks
// the entry malformed: the node is then dropped (and logged) by the loader.
class SceneFileEntry {
public:
    struct Data;
    explicit SceneFileEntry(std::unique_ptr<Data> data);
    ~SceneFileEntry();
    SceneFileEntry(const SceneFileEntry&) = delete;
    SceneFileEntry& operator=(const SceneFileEntry&) = delete;

    const std::string& getType() const;
    // For log lines: the file's name, and the node's place in it ("front/drawer").
    const std::string& getFileName() const;
    const std::string& getPath() const;

    bool has(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    // A whole number that fits an int.
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    // [x, y]
    Vec2 getVec2(const std::string& key, const Vec2& fallback = Vec2()) const;
    // [width, height], neither negative.
    Size getSize(const std::string& key, const Size& fallback = Size()) const;
    // [r, g, b] or [r, g, b, a], each 0..255; a missing alpha is the fallback's.
    Color4B getColor(const std::string& key, const Color4B& fallback = Color4B()) const;
    // One of `choices`, as its index; the fallback when absent.
    int getChoice(const std::string& key, const std::vector<std::string>& choices, int fallback = 0) const;

    // Marks the entry malformed for a reason of the factory's own.
    void fail(const std::string& reason) const;
    // A log line about this node that does not drop it.
    void warn(const std::string& message) const;
    bool isMalformed() const;

private:
    friend class SceneFileLoader;
    std::unique_ptr<Data> _data;
};

using SceneNodeFactory = std::function<Node*(const SceneFileEntry&)>;

class SceneFile {
public:
    // A new autoreleased root, or null (logged). Each file is read and parsed once
    // and its parsed form kept, until the file utilities tell it may have changed
    // (see FileUtils::getFileVersion); every load builds new nodes from it.
    static Node* load(const std::string& name);
    // The same from text already read; `name` is for log lines.
    static Node* loadFromString(const std::string& json, const std::string& name);

    // Adds a node type, or replaces the factory of one (logged).
    static void registerNodeType(const std::string& type, const SceneNodeFactory& factory);
    static bool isNodeTypeRegistered(const std::string& type);
    static std::vector<std::string> getNodeTypes();

    // The parsed files kept, and loads answered from them or with a read.
    struct CacheCounters {
        size_t files = 0;
        uint64_t hits = 0;
        uint64_t misses = 0;
    };
    static CacheCounters getCacheCounters();
};

}  // namespace engine
