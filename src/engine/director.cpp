/*
 * Runs the frame loop: step() advances the scheduled nodes and frees the buried ones, and batch()
 * paints the scene into a draw list that draw() and screenshot() hand to the renderer. The list,
 * the textures and the counts of the last frame are shared through Parts, so batch() has to run
 * before the renderer does. Living directors form a chain from gCurrent through Parts::previous,
 * with the newest at its head.
 */
#include "engine/director.h"

#include "core/trap.h"
#include "engine/assets.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"

#include <random>

namespace qz::engine {
namespace {

Director* gCurrent = nullptr;

/// The frame rate, draw calls and node count, refreshed twice a second.
class StatsOverlay : public Label {
public:
    StatsOverlay() : Label({}, {.size = 18, .bold = true, .outline = 2}) {
        setAnchor(kAnchorBottomLeft);
        setPosition(6, 4);
    }

    // Both counters restart together, so each reading covers its own period: 30 frames over 0.5 s
    // read 60 fps. The draw calls are those of the batch before this step.
    void countFrame(double seconds, const FrameStats& stats) {
        constexpr double kPeriod = 0.5;
        ++mFrames;
        mElapsed += seconds;
        if (mElapsed < kPeriod)
            return;
        setText(std::to_string(std::lround(mFrames / mElapsed)) + " fps  " +
                std::to_string(stats.drawCalls) + " draws  " + std::to_string(liveCount()) +
                " nodes");
        mFrames = 0;
        mElapsed = 0;
    }

private:
    int mFrames = 0;
    double mElapsed = 0;
};

} // namespace

struct Director::Parts {
    // The generator turns a seed of 0 into 1, so both give the same run.
    Parts(AssetLocator locator, std::uint32_t seed) : assets(std::move(locator)), random(seed) {}

    // Opened on first use, so that a director that just steps and batches needs no OpenGL context.
    Renderer& renderer() {
        if (!openedRenderer)
            openedRenderer = std::make_unique<Renderer>();
        return *openedRenderer;
    }

    Assets assets;
    std::minstd_rand random;
    TextureStore textures;
    DrawList drawList;
    std::unique_ptr<Renderer> openedRenderer;
    // Handles rather than pointers: a node may die while listed, and step() then drops its null
    // handle.
    std::vector<Handle<>> scheduled;
    std::vector<Node*> dead;
    std::unique_ptr<StatsOverlay> overlay;
    FrameStats lastFrame;
    Director* previous = nullptr;
};

Director::Director(AssetLocator locator, std::uint32_t seed)
    : mParts(std::make_unique<Parts>(std::move(locator), seed)) {
    // Must come before runScene(), so that nodes find this director through current() while the
    // first scene is built.
    mParts->previous = std::exchange(gCurrent, this);
    runScene<Node>().setSize(kDesignSize);
}

Director::~Director() {
    Director** link = &gCurrent;
    // The scene ends while the parts still exist, since its nodes may be buried in them as they
    // go.
    mScene.reset();
    freeDeadNodes();
    // Finds the link that points here, which need not be the head: an older director can end
    // before a newer one.
    while (*link != this)
        link = &(*link)->mParts->previous;
    *link = mParts->previous;
}

Director& Director::current() {
    require(gCurrent != nullptr, "the engine is used without a director");
    return *gCurrent;
}

Director* Director::currentOrNull() {
    return gCurrent;
}

Owned<> Director::replaceScene(Owned<> scene) {
    require(scene != nullptr, "there is no scene to run");
    // mScene already holds the new scene when the old one is told that it has left.
    Owned<> old = std::exchange(mScene, std::move(scene));
    if (old)
        old->setInScene(false);
    mScene->setInScene(true);
    return old;
}

void Director::step(double seconds) {
    // Written as a negation so that NaN also becomes 0, as negative times do.
    if (!(seconds > 0))
        seconds = 0;
    // By index: callbacks append to the list, and those nodes wait for the next step.
    std::vector<Handle<>>& scheduled = mParts->scheduled;
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        if (Node* node = scheduled[i].get())
            node->step(seconds);
    }
    // Keeps mScheduled equal to being in the list: a node that needs no more steps loses both and
    // can be scheduled again later. Nodes added during the loop are checked here too.
    std::erase_if(scheduled, [](const Handle<>& handle) {
        Node* node = handle.get();
        if (node)
            node->mScheduled = node->needsSteps();
        return !node || !node->mScheduled;
    });
    if (mParts->overlay)
        mParts->overlay->countFrame(seconds, mParts->lastFrame);
    // Deleting waits until the loop is over, so a node buried during its own step() stays in
    // memory until that call has returned.
    freeDeadNodes();
}

void Director::schedule(Node& node) {
    // Does not look for duplicates: a node scheduled while already listed would be stepped twice a
    // frame.
    node.mScheduled = true;
    mParts->scheduled.emplace_back(node);
}

void Director::bury(Node* node) {
    mParts->dead.push_back(node);
}

void Director::freeDeadNodes() {
    // A destructor may drop further nodes.
    while (!mParts->dead.empty()) {
        // Takes the list away before deleting, because a destructor that calls bury() would
        // otherwise grow the vector being walked. Those nodes go in the next round.
        for (Node* node : std::exchange(mParts->dead, {}))
            delete node;
    }
}

std::vector<Handle<>> Director::pauseAllActions() {
    std::vector<Handle<>> paused;
    for (const Handle<>& node : mParts->scheduled) {
        // Nodes that were paused before are left out, so resumeActions() does not wake what
        // someone else had paused.
        if (node && node->isInScene() && node->hasRunningActions() && !node->mActionsPaused) {
            node->mActionsPaused = true;
            paused.push_back(node);
        }
    }
    return paused;
}

void Director::resumeActions(const std::vector<Handle<>>& nodes) {
    for (const Handle<>& node : nodes) {
        if (node)
            node->mActionsPaused = false;
    }
}

FrameStats Director::batch(int width, int height) {
    const Viewport viewport(width, height);
    mParts->textures.beginFrame();
    mParts->drawList.begin(viewport.area);
    Painter painter(mParts->drawList, mParts->textures, viewport);
    trap([&] { mScene->paint(painter); });
    if (mParts->overlay)
        mParts->overlay->paint(painter);
    mParts->textures.endFrame();

    FrameStats stats;
    // A batch is one draw call and a quad two triangles: batches of 4 and 6 quads count as 2 calls
    // and 20 triangles.
    for (const Batch& batch : mParts->drawList.batches()) {
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch.quads.size()) * 2;
    }
    return mParts->lastFrame = stats;
}

FrameStats Director::batchWithoutDriver(int width, int height) {
    const FrameStats stats = batch(width, height);
    for (const Batch& batch : mParts->drawList.batches())
        batch.texture->pending.clear();
    return stats;
}

FrameStats Director::draw(int width, int height) {
    const FrameStats stats = batch(width, height);
    mParts->renderer().draw(mParts->drawList, Viewport(width, height));
    return stats;
}

Bitmap Director::screenshot(int width, int height) {
    batch(width, height);
    return mParts->renderer().capture(mParts->drawList, Viewport(width, height));
}

void Director::setStatsShown(bool shown) {
    // The overlay belongs to no scene: step() and batch() serve it directly, so it outlasts
    // replaceScene().
    mParts->overlay = shown ? std::make_unique<StatsOverlay>() : nullptr;
}

void Director::trimCaches() {
    mParts->assets.trim();
    mParts->textures.trim();
}

void Director::trimCachesStep(int count) {
    if (mParts->assets.trimStep(count))
        mParts->textures.trim();
}

std::size_t Director::textureBytes() const {
    return mParts->textures.bytes();
}

std::string Director::locate(const std::string& path) const {
    return mParts->assets.locate(path);
}

const std::vector<std::string>& Director::assetProblems() const {
    return mParts->assets.problems();
}

Assets& Director::assets() const {
    return mParts->assets;
}

float Director::randomSigned() {
    // The generator yields 1 to max(), so half of max() gives 0 and max() gives 1. The division is
    // done in double, as a float cannot hold all those integers.
    return static_cast<float>(static_cast<double>(mParts->random()) / std::minstd_rand::max() * 2 -
                              1);
}

} // namespace qz::engine
