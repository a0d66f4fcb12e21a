/*
 * Builds a tree of nodes from JSON text. SceneFile finds and parses the text, keeping parsed files
 * by full path, and SceneFileLoader walks the objects depth first: "type" picks a factory, the
 * factory reads its own keys, the shared keys are applied and the children are built. A
 * SceneFileEntry ties these steps together, as its getters mark keys as read and record bad
 * values. A recorded problem drops that node with everything below it, while its siblings still
 * load. Keys left unread at the end are logged.
 */
#include "engine/SceneFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "SceneFileTypes.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParsedFileCache.h"
#include "engine/Widget.h"

namespace engine {

using Json = nlohmann::json;

// What an entry knows about its node. The JSON is borrowed, so the document must outlive the
// entry; load and loadFromString hold it until build returns. Two fields are mutable because the
// entry's const getters record what they read and what was wrong.
struct SceneFileEntry::Data {
    const Json* object = nullptr;
    std::string type;
    std::string file;
    std::string path;  // "" for the root
    // The keys read so far, as the object holds them (a node has a handful).
    mutable std::vector<const std::string*> read;
    // One entry is enough to make the node malformed, and build then rejects it.
    mutable std::vector<std::string> problems;

    // The value of a key the caller is about to read, or null when absent.
    const Json* take(const std::string& key) const {
        auto it = object->find(key);
        if (it == object->end()) return nullptr;
        // Marked as read even if the value turns out to have the wrong type, so one mistake is not
        // also logged as an unused key.
        if (!wasRead(it.key())) read.push_back(&it.key());
        return &*it;
    }
    bool wasRead(const std::string& objectKey) const {
        // Compares addresses, not text. Callers must pass the key string held by this very object,
        // as it.key() gives it; an equal copy would count as unread.
        return std::find(read.begin(), read.end(), &objectKey) != read.end();
    }
    void wrongType(const std::string& key, const char* expected) const {
        problems.push_back("key \"" + key + "\" should be " + expected);
    }
    std::string where() const {
        std::string at = path.empty() ? "the root node" : "node \"" + path + "\"";
        if (!type.empty()) at += " (" + type + ")";
        return at;
    }
};

namespace {

constexpr int kMaxDepth = 64;  // deeper than any editor file; guards the stack

std::map<std::string, SceneNodeFactory>& factories() {
    // Filled with the built-in types on first use, so a type registered at any time is added to a
    // table that already holds them and can replace one.
    static std::map<std::string, SceneNodeFactory> table = [] {
        std::map<std::string, SceneNodeFactory> builtins;
        detail::registerBuiltinNodeTypes(builtins);
        return builtins;
    }();
    return table;
}

// Accepts integers and floats without a fraction: 3 and 3.0 pass, 3.5 does not. May write to out
// and still return false, as for -1 with a range of 0..255, so callers must not use out after a
// failure. The range's max must not be negative, as it is compared as unsigned.
bool wholeNumber(const Json& value, long long min, long long max, long long* out) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<unsigned long long>();
            // Compared before the conversion, since a large unsigned value would not fit a long
            // long.
            if (v > static_cast<unsigned long long>(max)) return false;
            *out = static_cast<long long>(v);
        } else {
            *out = value.get<long long>();
        }
        return *out >= min && *out <= max;
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (!std::isfinite(v) || std::floor(v) != v || v < static_cast<double>(min) || v > static_cast<double>(max))
            return false;
        *out = static_cast<long long>(v);
        return true;
    }
    return false;
}

bool finiteFloat(const Json& value, float* out) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    // Checked as a double: 1e39 is a valid JSON number but too large for a float. out is left
    // alone on failure.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    *out = static_cast<float>(v);
    return true;
}

bool floatPair(const Json& value, float* a, float* b) {
    // The first number may already be written when the second fails, so callers read into a
    // temporary and return their fallback.
    return value.is_array() && value.size() == 2 && finiteFloat(value[0], a) && finiteFloat(value[1], b);
}

}  // namespace

// ---- the entry

SceneFileEntry::SceneFileEntry(std::unique_ptr<Data> data) : _data(std::move(data)) {}

// Defined here because unique_ptr needs the complete Data type to delete it.
SceneFileEntry::~SceneFileEntry() = default;

const std::string& SceneFileEntry::getType() const { return _data->type; }

const std::string& SceneFileEntry::getFileName() const { return _data->file; }

const std::string& SceneFileEntry::getPath() const { return _data->path; }

// Does not mark the key as read: one that a factory merely tests for is still applied as a shared
// key or logged as unused.
bool SceneFileEntry::has(const std::string& key) const { return _data->object->contains(key); }

// Sets the pattern for the getters below: an absent key gives the fallback silently, while a value
// of the wrong type gives the fallback and records a problem, which costs the node its place in
// the tree.
std::string SceneFileEntry::getString(const std::string& key, const std::string& fallback) const {
    const Json* value = _data->take(key);
    if (!value) return fallback;
    if (!value->is_string()) {
        _data->wrongType(key, "a string");
        return fallback;
    }
    return value->get<std::string>();
}

float SceneFileEntry::getFloat(const std::string& key, float fallback) const {
    const Json* value = _data->take(key);
    // Starts as the fallback, so an absent key falls through to the last return.
    float result = fallback;
    if (value && !finiteFloat(*value, &result)) {
        _data->wrongType(key, "a number");
        return fallback;
    }
    return result;
}

int SceneFileEntry::getInt(const std::string& key, int fallback) const {
    const Json* value = _data->take(key);
    if (!value) return fallback;
    long long result = 0;
    // The limits of int are passed as the range, so the cast below cannot lose anything.
    if (!wholeNumber(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &result)) {
        _data->wrongType(key, "a whole number");
        return fallback;
    }
    return static_cast<int>(result);
}

bool SceneFileEntry::getBool(const std::string& key, bool fallback) const {
    const Json* value = _data->take(key);
    if (!value) return fallback;
    if (!value->is_boolean()) {
        _data->wrongType(key, "true or false");
        return fallback;
    }
    return value->get<bool>();
}

Vec2 SceneFileEntry::getVec2(const std::string& key, const Vec2& fallback) const {
    const Json* value = _data->take(key);
    if (!value) return fallback;
    Vec2 result;
    if (!floatPair(*value, &result.x, &result.y)) {
        _data->wrongType(key, "[x, y]");
        return fallback;
    }
    return result;
}

Size SceneFileEntry::getSize(const std::string& key, const Size& fallback) const {
    const Json* value = _data->take(key);
    if (!value) return fallback;
    Size result;
    // Zero is a valid width or height.
    if (!floatPair(*value, &result.width, &result.height) || result.width < 0 || result.height < 0) {
        _data->wrongType(key, "[width, height], neither negative");
        return fallback;
    }
    return result;
}

Color4B SceneFileEntry::getColor(const std::string& key, const Color4B& fallback) const {
    const Json* value = _data->take(key);
    if (!value) return fallback;
    // Alpha starts as the fallback's, so three numbers leave it unchanged: [10, 20, 30] with a
    // fallback alpha of 128 gives (10, 20, 30, 128).
    long long c[4] = {0, 0, 0, fallback.a};
    bool ok = value->is_array() && (value->size() == 3 || value->size() == 4);
    for (size_t i = 0; ok && i < value->size(); ++i) ok = wholeNumber((*value)[i], 0, 255, &c[i]);
    if (!ok) {
        _data->wrongType(key, "[r, g, b] or [r, g, b, a] of 0..255");
        return fallback;
    }
    return Color4B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                   static_cast<uint8_t>(c[3]));
}

// Returns the index of the matching string. The match is exact, including case.
int SceneFileEntry::getChoice(const std::string& key, const std::vector<std::string>& choices, int fallback) const {
    const Json* value = _data->take(key);
    if (!value) return fallback;
    if (value->is_string())
        for (size_t i = 0; i < choices.size(); ++i)
            if (value->get<std::string>() == choices[i]) return static_cast<int>(i);
    // Reached for a value that is no string as well as for an unknown one. For the choices left
    // and right the message reads: one of "left", "right".
    std::string expected = "one of";
    for (size_t i = 0; i < choices.size(); ++i) expected += (i ? ", \"" : " \"") + choices[i] + "\"";
    _data->wrongType(key, expected.c_str());
    return fallback;
}

// Lets a factory reject a value that has the right type but makes no sense. Nothing stops at once;
// build looks at the problems after the factory and the shared keys have run.
void SceneFileEntry::fail(const std::string& reason) const { _data->problems.push_back(reason); }

// Logs and nothing more; unlike fail, it does not cost the node its place.
void SceneFileEntry::warn(const std::string& message) const {
    log("SceneFile \"%s\": %s: %s", _data->file.c_str(), _data->where().c_str(), message.c_str());
}

bool SceneFileEntry::isMalformed() const { return !_data->problems.empty(); }

// ---- the loader

class SceneFileLoader {
public:
    // The name is used for log messages; the loader opens no file itself.
    explicit SceneFileLoader(std::string file) : _file(std::move(file)) {}

    // A node and what loads of its children, or null when the node itself is bad.
    Node* build(const Json& object, const std::string& path, int depth) {
        auto data = std::make_unique<SceneFileEntry::Data>();
        data->object = &object;
        data->file = _file;
        data->path = path;
        if (!object.is_object()) return reject(*data, "not a JSON object");
        // The root has depth 0, so a node at depth 64 still loads and one at 65 is rejected.
        if (depth > kMaxDepth) return reject(*data, "nested too deep");
        SceneFileEntry entry(std::move(data));
        // The unique_ptr was moved into entry, which keeps the same Data alive, so this reference
        // stays valid until build returns.
        SceneFileEntry::Data& d = *entry._data;

        const Json* type = d.take("type");
        if (!type || !type->is_string()) return reject(d, "no \"type\" string");
        d.type = type->get<std::string>();
        auto factory = factories().find(d.type);
        if (factory == factories().end()) return reject(d, "unknown type");

        // Runs before the shared keys, so a factory can claim one of them, such as "size", by
        // reading it.
        Node* node = factory->second(entry);
        if (!node) return reject(d, entry.isMalformed() ? joined(d.problems) : "could not be made");
        applySharedKeys(entry, node);
        // Checked again because a factory may return a node and still have recorded a problem, and
        // the shared keys may have added more.
        if (entry.isMalformed()) return reject(d, joined(d.problems));
        // Faded as one: a panel fades with what it holds. Colour layers are veils.
        if (!dynamic_cast<LayerColor*>(node)) node->setCascadeOpacityEnabled(true);

        // Children are built once their parent has been accepted, so nothing below a rejected node
        // is built or logged.
        if (const Json* children = d.take("children")) {
            if (!children->is_array()) return reject(d, "key \"children\" should be an array");
            for (size_t i = 0; i < children->size(); ++i) {
                const Json& child = (*children)[i];
                // A bad child comes back as null, already logged, and is left out; the others are
                // added in file order.
                if (Node* made = build(child, childPath(path, child, i), depth + 1)) node->addChild(made);
            }
        }
        // Has to come last, when the type, the factory, the shared keys and "children" have all
        // marked what they read.
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!d.wasRead(it.key())) entry.warn("key \"" + it.key() + "\" is not used by this type");
        return node;
    }

private:
    // Returns null so that build can log and leave in one statement. An empty path means the root,
    // whose loss leaves nothing to return.
    Node* reject(const SceneFileEntry::Data& d, const std::string& why) {
        log("SceneFile \"%s\": %s: %s; %s", _file.c_str(), d.where().c_str(), why.c_str(),
            d.path.empty() ? "nothing loaded" : "skipped");
        return nullptr;
    }

    static std::string joined(const std::vector<std::string>& problems) {
        std::string all;
        for (const std::string& p : problems) all += (all.empty() ? "" : ", ") + p;
        return all;
    }

    // Names a node for the log by its "name", or by its index from zero. The third child of "menu"
    // becomes "menu/#2", or "menu/ok" if it is named "ok"; directly under the root it is just "#2"
    // or "ok".
    static std::string childPath(const std::string& parent, const Json& child, size_t index) {
        std::string name = "#" + std::to_string(index);
        if (child.is_object()) {
            auto it = child.find("name");
            // Read straight from the JSON, as the child has no entry yet, so "name" is not marked
            // as read and is still applied later.
            if (it != child.end() && it->is_string() && !it->get<std::string>().empty()) name = it->get<std::string>();
        }
        return parent.empty() ? name : parent + "/" + name;
    }

    // Keys every node shares, in the order they are applied.
    enum SharedKey { NAME, TAG, ANCHOR, SIZE, POSITION, SCALE_X, SCALE_Y, ROTATION, VISIBLE, OPACITY, COLOR,
                     // SHARED_KEYS is the count that sizes the array of present keys, so a new key
                     // goes before it, and also needs a row in the table below.
                     Z_ORDER, GLOBAL_Z, TOUCH_ENABLED, SHARED_KEYS };

    // Keys every node shares; one a factory has read already is its own. The node's
    // few keys are looked at once, rather than the object searched for each shared key.
    static void applySharedKeys(const SceneFileEntry& entry, Node* node) {
        static const std::map<std::string, SharedKey> shared = {
            {"name", NAME},         {"tag", TAG},           {"anchor", ANCHOR},     {"size", SIZE},
            {"position", POSITION}, {"scaleX", SCALE_X},    {"scaleY", SCALE_Y},    {"rotation", ROTATION},
            {"visible", VISIBLE},   {"opacity", OPACITY},   {"color", COLOR},       {"zOrder", Z_ORDER},
            {"globalZ", GLOBAL_Z},  {"touchEnabled", TOUCH_ENABLED}};
        const SceneFileEntry::Data& d = *entry._data;
        bool present[SHARED_KEYS] = {};
        for (auto it = d.object->begin(); it != d.object->end(); ++it) {
            auto known = shared.find(it.key());
            // Keys already read by the factory stay false, so its handling of them is not
            // overwritten.
            if (known != shared.end() && !d.wasRead(it.key())) present[known->second] = true;
        }
        auto mine = [&](SharedKey key) { return present[key]; };
        if (mine(NAME)) node->setName(entry.getString("name"));
        if (mine(TAG)) node->setTag(entry.getInt("tag"));
        if (mine(ANCHOR)) node->setAnchorPoint(entry.getVec2("anchor"));
        if (mine(SIZE)) node->setContentSize(entry.getSize("size"));
        if (mine(POSITION)) node->setPosition(entry.getVec2("position"));
        // The key is known to be present, so the fallback is used just for a value of the wrong
        // type, and build then drops the node.
        if (mine(SCALE_X)) node->setScaleX(entry.getFloat("scaleX", 1.0f));
        if (mine(SCALE_Y)) node->setScaleY(entry.getFloat("scaleY", 1.0f));
        if (mine(ROTATION)) node->setRotation(entry.getFloat("rotation"));
        if (mine(VISIBLE)) node->setVisible(entry.getBool("visible", true));
        if (mine(OPACITY)) {
            const int opacity = entry.getInt("opacity", 255);
            // getInt lets any int through. Without this check the cast would wrap, turning 256
            // into 0.
            if (opacity < 0 || opacity > 255) entry.fail("key \"opacity\" should be 0..255");
            else node->setOpacity(static_cast<uint8_t>(opacity));
        }
        // A fourth number is checked by getColor but dropped by rgb(); "opacity" is the key for
        // that.
        if (mine(COLOR)) node->setColor(entry.getColor("color").rgb());
        if (mine(Z_ORDER)) node->setLocalZOrder(entry.getInt("zOrder"));
        if (mine(GLOBAL_Z)) node->setGlobalZOrder(entry.getFloat("globalZ"));
        // On other nodes "touchEnabled" stays unread, so build logs it as unused.
        if (auto* widget = dynamic_cast<Widget*>(node))
            if (mine(TOUCH_ENABLED)) widget->setTouchEnabled(entry.getBool("touchEnabled"));
    }

    std::string _file;
};

// ---- the file

namespace {

// Null when the text is not JSON (logged).
std::shared_ptr<const Json> parsed(const std::string& json, const std::string& name) {
    try {
        return std::make_shared<const Json>(Json::parse(json));
    } catch (const Json::exception& e) {
        log("SceneFile \"%s\": not valid JSON (%s); nothing loaded", name.c_str(), e.what());
        return nullptr;
    }
}

// Screens are built again and again from the same few files: each is read and
// parsed once, and every load builds its nodes afresh from the parsed form, so
// each load still logs what the nodes' keys give to log.
ParsedFileCache<Json>& parsedFiles() {
    static ParsedFileCache<Json> cache;
    return cache;
}

}  // namespace

Node* SceneFile::load(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    // The full path is the cache key, so two names that resolve to the same file share one parsed
    // document.
    const std::string path = files->fullPathForFilename(name);
    if (path.empty()) {
        log("SceneFile \"%s\": not found in the search paths; nothing loaded", name.c_str());
        return nullptr;
    }
    // A file that cannot be read or parsed is not kept: each load tries and logs it again.
    std::shared_ptr<const Json> document =
        parsedFiles().get(path, [&] { return parsed(files->getStringFromFile(path), name); });
    // The local shared_ptr keeps the document alive while entries point into it, whatever happens
    // to the cache meanwhile.
    return document ? SceneFileLoader(name).build(*document, "", 0) : nullptr;
}

// Bypasses the cache, so the text is parsed on each call. The name serves the log messages.
Node* SceneFile::loadFromString(const std::string& json, const std::string& name) {
    std::shared_ptr<const Json> document = parsed(json, name);
    return document ? SceneFileLoader(name).build(*document, "", 0) : nullptr;
}

SceneFile::CacheCounters SceneFile::getCacheCounters() {
    return {parsedFiles().size(), parsedFiles().hits(), parsedFiles().misses()};
}

void SceneFile::registerNodeType(const std::string& type, const SceneNodeFactory& factory) {
    if (type.empty() || !factory) {
        log("SceneFile: a node type needs a name and a factory; \"%s\" not registered", type.c_str());
        return;
    }
    // Asked before the assignment, because operator[] inserts the key. A replacement affects later
    // loads; nodes already built stay as they are.
    if (factories().count(type)) log("SceneFile: node type \"%s\" registered again; the new factory replaces it", type.c_str());
    factories()[type] = factory;
}

bool SceneFile::isNodeTypeRegistered(const std::string& type) { return factories().count(type) != 0; }

// The types come out sorted by name, as std::map keeps its keys in order.
std::vector<std::string> SceneFile::getNodeTypes() {
    std::vector<std::string> types;
    for (const auto& entry : factories()) types.push_back(entry.first);
    return types;
}

}  // namespace engine
