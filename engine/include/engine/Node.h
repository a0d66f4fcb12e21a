#pragma once
// The scene-graph node: place, look, children, and the per-node face of the
// scheduler, the action manager and physics. Nothing here draws; the same tree
// could be drawn later in the order getChildren() gives.
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {

class Action;
class PhysicsBody;
class Scene;

class Node : public Ref {
public:
    // What getTag() reads on a node that was never tagged; no lookup finds it.
    static constexpr int TAG_NONE = INT_MIN;

    static Node* create();
    // Public so createAutoreleased<T>() can build subclasses; use create() elsewhere.
    Node();
    virtual bool init();
    ~Node() override;

    // "Node name=\"x\" tag=3 pos=(1,2) size=(3,4) visible=1 opacity=255": one line for tree dumps.
    virtual std::string describe() const;
    // The dynamic type's name without the engine namespace, e.g. "LayerColor" or "GameScene".
    std::string getTypeName() const;

    // --- identity
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // Setting TAG_NONE makes the node untagged again.
    void setTag(int tag);
    int getTag() const { return _tag; }
    bool hasTag() const { return _tag != TAG_NONE; }

    // --- place. Position is where the anchor point sits in the parent.
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

    // Normalised (0..1 of the content size); (0,0) for a plain node.
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes place their bottom-left corner at the position but still
    // scale and rotate about their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    // Negative scales mirror.
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale; callers use it on uniformly scaled nodes.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // --- look
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    // False when this node or any ancestor is hidden: such a node takes no touch.
    bool isVisibleInTree() const;

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    // Own opacity times the displayed opacity of a cascading parent.
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- order. Children are kept sorted by local z, then by arrival; a node
    // whose z changes arrives anew. Global z (own, not inherited) comes first
    // when touches are offered.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    unsigned long getOrderOfArrival() const { return _orderOfArrival; }

    // --- children. A child that already has a parent is refused (logged).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Cleanup drops the child's actions and schedules; without it they survive a move.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);

    // Direct children only; the first in child order wins.
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    Node* getChildByTag(int tag) const;
    const Vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;
    bool isRunning() const { return _running; }

    // --- lifecycle. Overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    // Drops actions and schedules of this node and its subtree.
    virtual void cleanup();

    // --- scheduling (advances only in Director::step, only while running)
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    // Once after `delay` seconds; the same key replaces a pending one.
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    // Every `interval` seconds (every step for 0); the same key replaces it.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Timers and the update.
    void unscheduleAllCallbacks();

    // --- actions. One added before the node runs starts when it enters.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    size_t getNumberOfRunningActionsByTag(int tag) const;

    // --- space. Local transforms are cached behind a dirty flag.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle under the full transform, as an axis-aligned box:
    // in parent space, and in world space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    // True when the world point falls inside the content rectangle itself
    // (exact under rotation, unlike the boxes).
    bool hitTest(const Vec2& worldPoint) const;

    // --- physics: the node keeps the body and tells it when it enters, leaves
    // or is moved by code.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody; }

protected:
    void markTransformDirty();

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    bool isAncestorOf(const Node* node) const;
    bool canAdopt(const Node* child) const;

    std::string _name;
    int _tag = TAG_NONE;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _ignoreAnchorForPosition = false;
    mutable bool _transformDirty = true;
    mutable AffineTransform _transform;

    bool _visible = true;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    bool _cascadeOpacity = false;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeColor = false;

    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    unsigned long _orderOfArrival = 0;

    Vector<Node*> _children;
    Node* _parent = nullptr;
    bool _running = false;

    PhysicsBody* _physicsBody = nullptr;
};

// The nodes of a tree in drawing order (children below z 0, the node, the rest);
// hidden subtrees are left out unless asked for. Drawn last is on top.
void collectInDrawingOrder(Node* root, bool includeHidden, std::vector<Node*>& out);

}  // namespace engine
