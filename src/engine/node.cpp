/*
 * Keeps the scene tree and carries scene membership, the end of life, drawing and time through it.
 * A node has two separate states: mInScene follows the parent and can change many times, while
 * mAlive goes to false once and stays there. Removal takes a node out of its parent, then out of
 * the scene, then retires it, and only then gives up its memory. Callbacks may change the tree or
 * the actions at almost any step, so loops that call them walk over copies or read the state
 * again. Drawing instead walks the live list and relies on its order by z.
 */
#include "engine/node.h"

#include "core/trap.h"
#include "engine/action_run.h"
#include "engine/director.h"
#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qz::engine {
namespace {

std::size_t gLiveNodes = 0;

float slope(float degrees) {
    return std::tan(degrees * std::numbers::pi_v<float> / 180);
}

} // namespace

// Held by shared pointers, so that an action taken off the node's list lives on while a loop still
// works with it.
struct Node::RunningAction {
    std::unique_ptr<ActionRun> run;
    int tag = kNoTag;
    bool stopped = false;
};

// The order matters: onExitScene still finds a living node with working handles, and retire then
// stops the actions and empties the handles. Without a director there is nobody to hold the node
// back, so it is deleted at once.
void LateDelete::operator()(Node* node) const {
    node->setInScene(false);
    node->retire();
    if (Director* director = Director::currentOrNull())
        director->bury(node);
    else
        delete node;
}

void throwEmptyHandle() {
    fail("the node behind this handle was removed, or never set");
}

Node::Node() {
    ++gLiveNodes;
}

Node::~Node() {
    // Covers nodes deleted without LateDelete; for a retired node it does nothing.
    retire();
    for (Owned<>& child : std::exchange(mChildren, {})) {
        child->mParent = nullptr;
        // Released from LateDelete and deleted directly, as the children go together with their
        // parent and need no burial of their own.
        delete child.release();
    }
    --gLiveNodes;
}

std::size_t Node::liveCount() {
    return gLiveNodes;
}

// The tree

void Node::attach(Owned<> child) {
    require(child != nullptr, "there is no node to add");
    // A dead parent still accepts dead children. A living child given to a dead parent is retired
    // below, so nothing alive hangs under a removed node.
    require(child->mAlive || !mAlive, "a removed node cannot be added again");
    Node& node = *child;
    node.mParent = this;
    insertByZ(std::move(child));
    if (mAlive)
        node.setInScene(mInScene);
    else
        node.retire();
}

void Node::insertByZ(Owned<> child) {
    // upper_bound places the child behind its equals: z 0 added to 0, 0, 5 comes third. The list
    // has to be sorted by z for this.
    const auto place = std::upper_bound(mChildren.begin(), mChildren.end(), child->mZ,
                                        [](int z, const Owned<>& other) { return z < other->mZ; });
    mChildren.insert(place, std::move(child));
}

Owned<> Node::extract(const Node& child) {
    // The child must be in the list. It is looked up by address, not by z, because setZ has
    // already changed its z by now. Starting at the back finds the newest children soonest.
    const auto place = std::find_if(mChildren.rbegin(), mChildren.rend(),
                                    [&](const Owned<>& other) { return other.get() == &child; });
    Owned<> owned = std::move(*place);
    // The base of a reverse iterator is one element further on, so next brings it back to the
    // found one.
    mChildren.erase(std::next(place).base());
    return owned;
}

Owned<> Node::detach() {
    if (!mParent)
        return nullptr;
    // The node has left the list and has no parent when onExitScene runs, and self keeps it alive
    // meanwhile.
    Owned<> self = std::exchange(mParent, nullptr)->extract(*this);
    setInScene(false);
    return self;
}

void Node::remove() {
    detach().reset();
}

void Node::removeChildren() {
    while (!mChildren.empty())
        mChildren.back()->remove();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag))
        child->remove();
}

void Node::reparent(Node& newParent) {
    // Both checks come before detach, so a refused move leaves the tree as it was.
    require(!newParent.isWithin(*this), "a node cannot be moved below itself");
    require(mParent != nullptr, "only a node that has a parent can be moved to another");
    newParent.attach(detach());
}

void Node::setInScene(bool inScene) {
    if (mInScene == inScene)
        return;
    // Set before the callback, so that code called from there sees the new state and a repeated
    // call returns early.
    mInScene = inScene;
    requestSteps();
    trap([&] { inScene ? onEnterScene() : onExitScene(); });
    for (Node* child : children()) {
        // The callback may have moved a child elsewhere, or taken this node in or out of the scene
        // again. Hence the test of the parent, and mInScene rather than the argument.
        if (child->mParent == this)
            child->setInScene(mInScene);
    }
}

void Node::retire() {
    if (!mAlive)
        return;
    // The node counts as dead before its actions are cancelled, so code reached from there finds
    // the handles empty and cannot start new actions.
    mAlive = false;
    if (mLifeToken)
        *mLifeToken = false;
    stopAllActions();
    for (Node* child : children())
        child->retire();
}

std::shared_ptr<const bool> Node::lifeToken() const {
    // Made only when the first handle asks. It starts with the current state, so a handle to a
    // removed node is empty from the beginning.
    if (!mLifeToken)
        mLifeToken = std::make_shared<bool>(mAlive);
    return mLifeToken;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(mChildren.size());
    for (const Owned<>& child : mChildren)
        snapshot.push_back(child.get());
    return snapshot;
}

Node* Node::childByTag(int tag) const {
    for (const Owned<>& child : mChildren) {
        if (child->mTag == tag)
            return child.get();
    }
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    for (const Owned<>& child : mChildren) {
        if (child->mName == name)
            return child.get();
    }
    return nullptr;
}

Node* Node::findByName(std::string_view name) const {
    if (Node* child = childByName(name))
        return child;
    // Goes down one child's whole branch before the next, so a deep match under the first child
    // wins over a shallower one under the second.
    for (const Owned<>& child : mChildren) {
        if (Node* found = child->findByName(name))
            return found;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->isWithin(ancestor));
}

void Node::setZ(int z) {
    if (mZ == z)
        return;
    mZ = z;
    // Only the place in the list changes; the node keeps its parent and stays in the scene, and no
    // callback runs.
    if (mParent)
        mParent->insertByZ(mParent->extract(*this));
}

// Placement

void Node::setSize(Size size) {
    if (mSize == size)
        return;
    mSize = size;
    onResized();
}

Transform Node::transformToParent() const {
    Transform transform = Transform::placement(mPosition, mScale, mRotation);
    if (mSkew != Vec2())
        transform = transform * Transform{1, slope(mSkew.y), slope(mSkew.x), 1, 0, 0};
    // Shifts the box so that the anchor lands on the position. A node of 100 by 50, anchored at
    // its centre and placed at (200, 100), has its corner at (150, 75), or at (100, 50) with a
    // scale of 2.
    const Vec2 corner = transform.apply(Vec2(-mAnchor.x * mSize.width, -mAnchor.y * mSize.height));
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::transformToWorld() const {
    return mParent ? mParent->transformToWorld() * transformToParent() : transformToParent();
}

Vec2 Node::toWorld(Vec2 local) const {
    return transformToWorld().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return transformToWorld().inverse().apply(world);
}

Vec2 Node::worldPosition() const {
    return mParent ? mParent->toWorld(mPosition) : mPosition;
}

Rect Node::bounds() const {
    return transformToParent().apply(Rect({}, mSize));
}

Rect Node::worldBounds() const {
    return transformToWorld().apply(Rect({}, mSize));
}

// Drawing

bool Node::isShown() const {
    return mInScene && mVisible && (!mParent || mParent->isShown());
}

std::string Node::shownText() const {
    return {};
}

void Node::paint(Painter& painter) {
    // Without cascading, children do not take over an opacity of 0 and must still be painted.
    if (!mVisible || (mOpacity == 0 && mCascadeOpacity))
        return;
    const Painter::Scope scope(painter);
    painter.transformBy(transformToParent());
    if (mClipsToBounds) {
        painter.clipTo({{}, mSize});
        if (painter.state.clip.empty())
            return;
    }
    // What cascades is applied here and reaches the children; what does not is applied in
    // paintPicture, to the node's own picture alone.
    if (mCascadeOpacity)
        painter.fade(mOpacity);
    if (mCascadeTint)
        painter.colorize(mTint, mGrey);
    paintContents(painter);
}

void Node::paintContents(Painter& painter) {
    std::size_t next = 0;
    // Relies on the order by z: with children at -2, 0 and 3, the picture comes after the first.
    for (; next < mChildren.size() && mChildren[next]->mZ < 0; ++next)
        mChildren[next]->paint(painter);
    paintPicture(painter);
    for (; next < mChildren.size(); ++next)
        mChildren[next]->paint(painter);
}

void Node::paintPicture(Painter& painter) {
    const Painter::Scope scope(painter);
    if (!mCascadeOpacity)
        painter.fade(mOpacity);
    if (!mCascadeTint)
        painter.colorize(mTint, mGrey);
    painter.state.additive = mAdditive;
    if (mFlipX)
        painter.transformBy({-1, 0, 0, 1, mSize.width, 0});
    if (mFlipY)
        painter.transformBy({1, 0, 0, -1, 0, mSize.height});
    draw(painter);
}

// Time

void Node::run(const Action& action, int tag) {
    if (!mAlive)
        return;
    mActions.push_back(std::make_shared<RunningAction>(RunningAction{action.start(), tag}));
    requestSteps();
}

// The caller must hold a shared pointer to the action, since the list drops its own here. The flag
// is set first, so a loop over a copy of the list passes the action by.
void Node::stop(RunningAction& action) {
    action.stopped = true;
    action.run->cancel(*this);
    std::erase_if(mActions, [&](const auto& other) { return other.get() == &action; });
    // A pause ends with the last action and does not hold up those started later.
    if (mActions.empty())
        mActionsPaused = false;
}

void Node::stopAction(int tag) {
    for (const auto& action : std::vector(mActions)) {
        // kNoTag matches the actions that were started without a tag.
        if (action->tag == tag)
            stop(*action);
    }
}

void Node::stopAllActions() {
    for (const auto& action : std::vector(mActions))
        stop(*action);
}

void Node::stopAllActionsInTree() {
    stopAllActions();
    for (Node* child : children())
        child->stopAllActionsInTree();
}

bool Node::hasRunningActions() const {
    return !mActions.empty();
}

void Node::setUpdating(bool updating) {
    mUpdating = updating;
    requestSteps();
}

bool Node::needsSteps() const {
    return mInScene && (mUpdating || !mActions.empty());
}

void Node::requestSteps() {
    // Called after a change to the scene state, the actions or the updating flag. A node outside
    // the scene does not reach the director here, and joining the scene asks again.
    if (!mScheduled && needsSteps())
        Director::current().schedule(*this);
}

void Node::step(double seconds) {
    stepActions(seconds);
    // Read after the actions have run, because one of them may have removed the node or switched
    // updating off.
    if (mUpdating && mInScene)
        trap([&] { update(seconds); });
}

void Node::stepActions(double seconds) {
    // Taken by value: a callback may stop the very action that is calling it.
    const auto advance = [&](std::shared_ptr<RunningAction> action) {
        // Checked for each action anew, as an earlier one in the same step may have stopped this
        // one or taken the node out of the scene.
        if (action->stopped || mActionsPaused || !mInScene)
            return;
        // Starts as true, so if trap returns without a result from advance, the action ends
        // instead of being tried again each frame.
        bool over = true;
        trap([&] { over = action->run->advance({*this, action->stopped}, seconds).has_value(); });
        if (over && !action->stopped)
            stop(*action);
    };
    // Spares a copy of the list in the common case of one action.
    if (mActions.size() == 1) {
        advance(mActions.front());
        return;
    }
    // Actions started by a callback are not in this copy and first advance in a later step.
    for (const auto& action : std::vector(mActions))
        advance(action);
}

void Node::draw(Painter&) {}
void Node::update(double) {}
void Node::onEnterScene() {}
void Node::onExitScene() {}
void Node::onResized() {}

} // namespace qz::engine
