#pragma once

#include "engine/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::engine {

class Action;
class Director;
class Node;
class Painter;

/// Ends a node's life at once, but frees its memory only at the end of the frame.
struct LateDelete {
    LateDelete() = default;
    template <class T>
    LateDelete(std::default_delete<T>) {}
    void operator()(Node* node) const;
};

/// Owns a node that has no parent. Dropping it is safe even inside the node's own callback.
template <class T = Node>
using Owned = std::unique_ptr<T, LateDelete>;

template <class T, class... Args>
Owned<T> make(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// An element of the scene tree; a plain one is a group. A parent owns its children:
///
///     auto& glow = panel.add<Sprite>("images/glow.png");
///     glow.setPosition({320, 480});
///     glow.run(sequence(fadeOut(0.3), removeSelf()));
///
/// Children are placed from the lower left corner of their parent's box and drawn in order of z,
/// then of arrival; those with a negative z lie behind the parent. Keep a Handle to any node that
/// may be removed before you are done with it.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    /// Builds a child from the arguments of its constructor.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return adopt(make<T>(std::forward<Args>(args)...));
    }
    template <class T, class Deleter>
    T& adopt(std::unique_ptr<T, Deleter> child) {
        T* node = child.get();
        attach(Owned<>(std::move(child)));
        return *node;
    }
    template <class T, class Deleter>
    T& adopt(std::unique_ptr<T, Deleter> child, int z) {
        T& node = adopt(std::move(child));
        node.setZ(z);
        return node;
    }
    /// Takes the node out of its parent and ends it with all below it: actions stop and handles
    /// empty now, the memory goes at the end of the frame. Does nothing without a parent.
    void remove();
    void removeChildren();
    void removeChildByTag(int tag);
    /// Takes the node out of its parent alive; its actions wait until it is in the scene again.
    [[nodiscard]] Owned<> detach();
    /// Moves to another parent, keeping its position numbers, z and actions.
    void reparent(Node& newParent);

    Node* parent() const { return mParent; }
    /// A snapshot in drawing order, safe to walk while nodes come and go.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return mChildren.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    /// The descendant of that name; direct children are preferred at each level.
    Node* findByName(std::string_view name) const;
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;
    bool isInScene() const { return mInScene; }
    /// False once the node or one of its ancestors was removed.
    bool isAlive() const { return mAlive; }

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    int z() const { return mZ; }
    /// A changed z puts the node in front of the siblings that already have it.
    void setZ(int z);

    // Placement

    /// Where the anchor lies in the parent.
    Vec2 position() const { return mPosition; }
    void setPosition(Vec2 position) { mPosition = position; }
    void setPosition(double x, double y) { mPosition = {x, y}; }
    void setX(double x) { mPosition.x = static_cast<float>(x); }
    void setY(double y) { mPosition.y = static_cast<float>(y); }
    /// The point that the node stands on, scales and turns around, in fractions of its size.
    /// Groups start with (0, 0); sprites, labels and animations with their centre.
    Vec2 anchor() const { return mAnchor; }
    void setAnchor(Vec2 anchor) { mAnchor = anchor; }
    Size size() const { return mSize; }
    void setSize(Size size);
    float scale() const { return mScale.x; }
    float scaleX() const { return mScale.x; }
    float scaleY() const { return mScale.y; }
    void setScale(double scale) { mScale = {scale, scale}; }
    void setScale(double x, double y) { mScale = {x, y}; }
    /// In degrees, clockwise.
    float rotation() const { return mRotation; }
    void setRotation(double degrees) { mRotation = static_cast<float>(degrees); }
    /// In degrees, along x and y.
    Vec2 skew() const { return mSkew; }
    void setSkew(Vec2 degrees) { mSkew = degrees; }

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// Where the anchor lies on the design surface.
    Vec2 worldPosition() const;
    /// The upright box around the node, in its parent and on the design surface.
    Rect bounds() const;
    Rect worldBounds() const;

    // Appearance

    bool isVisible() const { return mVisible; }
    /// A hidden node hides its children and costs no drawing; its actions go on.
    void setVisible(bool visible) { mVisible = visible; }
    /// In the scene, and visible together with all its ancestors.
    bool isShown() const;
    /// From 0 to 255. Children fade with their parent unless it turns cascading off.
    int opacity() const { return mOpacity; }
    void setOpacity(int opacity) { mOpacity = Color::channel(opacity); }
    void setCascadeOpacity(bool cascade) { mCascadeOpacity = cascade; }
    /// Multiplies the node's colours. Tint and grey reach children only with setCascadeTint.
    Color tint() const { return mTint; }
    void setTint(Color tint) { mTint = tint; }
    bool isGrey() const { return mGrey; }
    void setGrey(bool grey) { mGrey = grey; }
    void setCascadeTint(bool cascade) { mCascadeTint = cascade; }
    /// Adds the node's light to what lies behind it.
    bool isAdditive() const { return mAdditive; }
    void setAdditive(bool additive) { mAdditive = additive; }
    /// Mirrors the node's own picture within its box; children stay as they are.
    bool isFlippedX() const { return mFlipX; }
    bool isFlippedY() const { return mFlipY; }
    void setFlipX(bool flip) { mFlipX = flip; }
    void setFlipY(bool flip) { mFlipY = flip; }
    /// Cuts the node and its children off at its upright box. For other shapes see ClipNode.
    bool clipsToBounds() const { return mClipsToBounds; }
    void setClipsToBounds(bool clips) { mClipsToBounds = clips; }

    /// The words that the node itself puts on the screen; empty for most kinds.
    virtual std::string shownText() const;

    // Actions (engine/action.h). They advance while the node is in the scene.

    void run(const Action& action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    /// Also stops the actions of every descendant.
    void stopAllActionsInTree();
    /// Inside a callback, the sequence that made the call still counts.
    bool hasRunningActions() const;

    /// Draws the node and its tree. Called by the parent, or by the director for the scene.
    void paint(Painter& painter);
    /// How many nodes exist in the process, for finding leaks.
    static std::size_t liveCount();

protected:
    /// Draws the node's own picture, in the box from (0, 0) to size(). Must not change the tree.
    virtual void draw(Painter& painter);
    /// Draws the picture and the children; overridden to wrap them in something.
    virtual void paintContents(Painter& painter);
    /// Called each frame while the node is in the scene and has asked for it.
    virtual void update(double seconds);
    void setUpdating(bool updating);
    /// Joining and leaving the running scene; a removed node leaves before it dies.
    virtual void onEnterScene();
    virtual void onExitScene();
    virtual void onResized();

private:
    friend class Director;
    friend struct LateDelete;
    template <class T>
    friend class Handle;
    struct RunningAction;

    void attach(Owned<> child);
    void insertByZ(Owned<> child);
    Owned<> extract(const Node& child);
    void setInScene(bool inScene);
    void retire();
    void paintPicture(Painter& painter);
    bool needsSteps() const;
    void requestSteps();
    void step(double seconds);
    void stepActions(double seconds);
    void stop(RunningAction& action);
    std::shared_ptr<const bool> lifeToken() const;

    Node* mParent = nullptr;
    std::vector<Owned<>> mChildren;
    std::vector<std::shared_ptr<RunningAction>> mActions;
    mutable std::shared_ptr<bool> mLifeToken;
    std::string mName;
    Vec2 mPosition;
    Vec2 mAnchor;
    Vec2 mScale{1, 1};
    Vec2 mSkew;
    Size mSize;
    float mRotation = 0;
    int mZ = 0;
    int mTag = kNoTag;
    Color mTint;
    std::uint8_t mOpacity = 255;
    bool mVisible = true;
    bool mCascadeOpacity = true;
    bool mCascadeTint = false;
    bool mGrey = false;
    bool mAdditive = false;
    bool mFlipX = false;
    bool mFlipY = false;
    bool mClipsToBounds = false;
    bool mAlive = true;
    bool mInScene = false;
    bool mUpdating = false;
    bool mActionsPaused = false;
    bool mScheduled = false;
};

[[noreturn]] void throwEmptyHandle();

/// Refers to a node without owning it, and empties when the node is removed. Test it like a
/// pointer; going through an empty one throws instead of touching freed memory.
template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : mNode(node) {
        if (node)
            mAlive = static_cast<const Node*>(node)->lifeToken();
    }
    Handle(T& node) : Handle(&node) {}

    T* get() const { return mAlive && *mAlive ? mNode : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get())
            throwEmptyHandle();
        return *mNode;
    }
    /// Removes the node if it is still there.
    void remove() const {
        if (T* node = get())
            node->remove();
    }

private:
    T* mNode = nullptr;
    std::shared_ptr<const bool> mAlive;
};

} // namespace qz::engine
