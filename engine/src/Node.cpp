/*
 * Implements the scene tree: nodes hold their children sorted by z, and each child points back to
 * its parent. Position, size, anchor, scale and rotation only mark a cached transform dirty, and
 * the matrix is rebuilt when next asked for, whereas displayed opacity and colour are pushed down
 * the tree at once. Entering and leaving a running tree spreads through onEnter and onExit, which
 * also tell the physics body. Actions, timers and event listeners live in the Director's managers,
 * so a node forwards to them and withdraws from them when it is destroyed.
 */
#include "engine/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "ActionManager.h"
#include "engine/Scheduler.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// One counter for every node, so "arrival" orders siblings the same way each run.
unsigned long nextArrival() {
    static unsigned long counter = 0;
    return ++counter;
}

std::string formatFloat(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

bool Node::init() { return true; }

Node::~Node() {
    // Children outlive us only if someone else keeps them; they become roots.
    for (Node* child : _children) child->_parent = nullptr;
    // Withdraws whatever is registered for this node, so that no manager goes on working with a
    // destroyed target.
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAll(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    if (_physicsBody) {
        // The body may outlive the node if someone else retains it, so its link back is cut before
        // our reference is released.
        _physicsBody->setNode(nullptr);
        _physicsBody->release();
    }
}

std::string Node::getTypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is freed here once name holds a copy;
    // free() accepts null when demangling failed.
    std::free(demangled);
    const std::string prefix = "engine::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

std::string Node::describe() const {
    std::string line = getTypeName();
    line += " name=\"" + _name + "\"";
    line += " tag=" + (hasTag() ? std::to_string(_tag) : std::string("none"));
    line += " pos=(" + formatFloat(_position.x) + "," + formatFloat(_position.y) + ")";
    line += " size=(" + formatFloat(_contentSize.width) + "," + formatFloat(_contentSize.height) + ")";
    line += " visible=" + std::to_string(_visible ? 1 : 0);
    line += " opacity=" + std::to_string(static_cast<int>(_displayedOpacity));
    return line;
}

void Node::setTag(int tag) { _tag = tag; }

// ---- place

void Node::markTransformDirty() {
    // Only this node's own matrix is cached. World transforms are multiplied afresh on each
    // request, so descendants need no marking.
    _transformDirty = true;
    if (_physicsBody) _physicsBody->onNodeTransformChanged();
}

void Node::setPosition(const Vec2& position) {
    // Setting the same value again neither drops the cached matrix nor notifies the physics body.
    if (position == _position) return;
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) return;
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == _ignoreAnchorForPosition) return;
    _ignoreAnchorForPosition = ignore;
    markTransformDirty();
}

// The size matters to the transform because the anchor is stored as a fraction of it.
void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == _scaleX && scaleY == _scaleY) return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }

void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    markTransformDirty();
}

// ---- look

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_visible) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    // _realOpacity is what was asked for and _displayedOpacity is what results after the parent's
    // share. A parent that does not cascade counts as fully opaque, 255.
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Multiplies before dividing and rounds down. Example: 128 under a parent of 128 gives 16384 /
    // 255 = 64, while a parent of 255 leaves the value unchanged.
    _displayedOpacity = static_cast<uint8_t>(static_cast<unsigned>(_realOpacity) * parentOpacity / 255u);
    if (!_cascadeOpacity) return;
    for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == _cascadeOpacity) return;
    _cascadeOpacity = enabled;
    // When cascading is switched off, 255 is passed once so that the children return to their own
    // opacity; later changes here no longer reach them.
    const uint8_t passed = enabled ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    auto mix = [](uint8_t own, uint8_t parent) {
        return static_cast<uint8_t>(static_cast<unsigned>(own) * parent / 255u);
    };
    // Each channel is scaled like opacity, so a white parent changes nothing and a black one turns
    // the result black.
    _displayedColor = Color3B(mix(_realColor.r, parentColor.r), mix(_realColor.g, parentColor.g),
                              mix(_realColor.b, parentColor.b));
    if (!_cascadeColor) return;
    for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == _cascadeColor) return;
    _cascadeColor = enabled;
    const Color3B passed = enabled ? _displayedColor : Color3B::white();
    for (Node* child : _children) child->updateDisplayedColor(passed);
}

// ---- order and children

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    if (!_parent) {
        _localZOrder = z;
        return;
    }
    // Re-file among the siblings; the parent keeps its reference meanwhile.
    Node* parent = _parent;
    // eraseObject may drop the last reference, so the node holds itself until it is back in the
    // list.
    retain();
    parent->_children.eraseObject(this);
    // Uses insertChild rather than addChild, so onExit and onEnter do not run. The node gets a new
    // arrival number and lands behind siblings that already have this z.
    parent->insertChild(this, z);
    release();
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextArrival();
    // After every sibling of the same or lower z: arrival order within a z.
    auto it = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->_localZOrder; });
    // Example: with siblings at z 0, 0 and 1, a new child at z 0 goes to index 2. The list stays
    // sorted this way, which upper_bound and collectInDrawingOrder both rely on.
    _children.insert(static_cast<size_t>(it - _children.begin()), child);
}

// Starts at the node itself, so a node counts as its own ancestor. canAdopt relies on this to
// refuse adding a node to itself.
bool Node::isAncestorOf(const Node* node) const {
    for (const Node* n = node; n; n = n->_parent)
        if (n == this) return true;
    return false;
}

bool Node::canAdopt(const Node* child) const {
    if (!child) {
        log("Node::addChild: null child refused");
        return false;
    }
    if (child->_parent) {
        log("Node::addChild: \"%s\" already has a parent \"%s\"; not added", child->_name.c_str(),
            child->_parent->_name.c_str());
        return false;
    }
    // Allowing this would close a loop, and every walk along _parent would then run forever.
    if (child->isAncestorOf(this)) {
        log("Node::addChild: \"%s\" cannot be added under itself", child->_name.c_str());
        return false;
    }
    return true;
}

void Node::addChild(Node* child) {
    // Keeps the z order the child already has; null is ignored without a log line.
    if (child) addChild(child, child->_localZOrder);
}

// A refused child keeps its tag and name.
void Node::addChild(Node* child, int localZOrder, int tag) {
    // Checked here as well as in the overload called below, because the tag must not change on a
    // refused child.
    if (!canAdopt(child)) return;
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!canAdopt(child)) return;
    child->setName(name);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!canAdopt(child)) return;
    insertChild(child, localZOrder);
    // The parent link is set before the look is passed down and before onEnter, so an override
    // already sees its place in the tree.
    child->_parent = this;
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::white());
    child->markTransformDirty();
    // In a parent that is not running the child waits; the parent's own onEnter will reach it
    // later.
    if (_running) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    // Hold it until it is fully detached: the list may hold the last reference.
    child->retain();
    // onExit and cleanup run while the child is still linked, so overrides can still reach the
    // parent and the scene.
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit overrides may have moved it already.
    if (child->_parent == this) {
        // Once detached, the child shows its own opacity and colour again, as a root does.
        child->_parent = nullptr;
        _children.eraseObject(child);
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::white());
        child->markTransformDirty();
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    Vector<Node*> children = _children;  // callbacks in onExit may change the list
    // The parent is checked again for each child, since an earlier callback may already have
    // removed or moved it.
    for (Node* child : children)
        if (child->_parent == this) detachChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    // An empty name means unnamed, so it matches nothing instead of the first unnamed child.
    // TAG_NONE is treated the same way in getChildByTag.
    if (name.empty()) return nullptr;
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == TAG_NONE) return nullptr;
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Null when the topmost node is not a Scene, as in a detached subtree.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// ---- lifecycle

void Node::onEnter() {
    // Set before the children are visited, so a child added by an override gets its onEnter from
    // addChild. The _running test in the loop then keeps it from entering twice.
    _running = true;
    if (_physicsBody) _physicsBody->onNodeEnter();
    Vector<Node*> children = _children;  // onEnter overrides may add or remove
    for (Node* child : children)
        if (child->_parent == this && !child->_running) child->onEnter();
}

void Node::onExit() {
    Vector<Node*> children = _children;
    // Children leave before their parent, the reverse of onEnter, so _running is still true here
    // while their overrides run.
    for (Node* child : children)
        if (child->_parent == this && child->_running) child->onExit();
    _running = false;
    if (_physicsBody) _physicsBody->onNodeExit();
}

// Stops actions and timers in the whole subtree but leaves the children attached. It does not
// depend on _running.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Vector<Node*> children = _children;
    for (Node* child : children) child->cleanup();
}

// ---- scheduling

void Node::update(float) {}

void Node::scheduleUpdate() { Director::getInstance()->getScheduler()->scheduleUpdate(this); }

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return Director::getInstance()->getScheduler()->isUpdateScheduled(this); }

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // Differs from schedule() below only in the last argument, false here and true there. The key
    // is what unschedule() and isScheduled() later look the callback up by.
    Director::getInstance()->getScheduler()->schedule(this, key, callback, delay, false);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(this, key, callback, interval, true);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAll(this); }

// ---- actions

Action* Node::runAction(Action* action) {
    Director::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    if (action) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActions(this);
}

size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsByTag(this, tag);
}

// ---- space

const AffineTransform& Node::getNodeToParentTransform() const {
    // Lets a const getter return the cached matrix; it is recomputed only after
    // markTransformDirty().
    if (!_transformDirty) return _transform;
    // Clockwise on screen with y up: a positive angle turns +x towards -y.
    const float radians = _rotation * kDegreesToRadians;
    const float c = std::cos(radians), s = std::sin(radians);
    // Example: 90 degrees at scale 1 gives a = 0, b = -1, c = 1 and d = 0, so the point (1, 0)
    // maps to (0, -1) before the translation.
    AffineTransform t;
    t.a = c * _scaleX;
    t.b = -s * _scaleX;
    t.c = s * _scaleY;
    t.d = c * _scaleY;
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 origin = _ignoreAnchorForPosition ? _position + anchor : _position;
    // Chosen so that the anchor point lands on origin. Example: size 100 by 50, anchor (0.5, 0.5),
    // position (10, 20), no rotation and scale 1 give tx = -40 and ty = -5. With the anchor
    // ignored, origin is (60, 45), so tx and ty equal the position.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The parent goes on the left, so a point passes through this node's matrix first and the
    // root's last.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// The AR variants measure from the anchor point instead of the node's lower left corner.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Covers this node's own content rectangle in the parent's space; children that reach beyond it
// are not included.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

// The point is brought into node space instead of testing the world box, so a rotated node is hit
// only inside its real outline. Visibility is not considered.
bool Node::hitTest(const Vec2& worldPoint) const {
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(convertToNodeSpace(worldPoint));
}

// ---- physics

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == _physicsBody) return;
    // The new body is retained before the old one is let go. In a running node the old body leaves
    // before its link is cut, and the new one is linked before it enters.
    if (body) body->retain();
    if (_physicsBody) {
        if (_running) _physicsBody->onNodeExit();
        _physicsBody->setNode(nullptr);
        _physicsBody->release();
    }
    _physicsBody = body;
    if (_physicsBody) {
        _physicsBody->setNode(this);
        if (_running) _physicsBody->onNodeEnter();
    }
}

void collectInDrawingOrder(Node* node, bool includeHidden, std::vector<Node*>& out) {
    // A hidden node takes its whole subtree with it, even children that are visible themselves.
    if (!includeHidden && !node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by z: negative ones go before the node, so they are
    // drawn behind it, and the rest after. Example: children at -1, 0 and 2 give -1, the node, 0,
    // 2.
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        collectInDrawingOrder(children.at(i), includeHidden, out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectInDrawingOrder(children.at(i), includeHidden, out);
}

}  // namespace engine
