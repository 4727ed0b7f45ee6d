#pragma once

#include "engine/bitmap.h"
#include "engine/node.h"

#include <functional>

namespace qz::engine {

class Assets;

/// Turns an asset's path into the name of the file on disk; empty when there is none.
using AssetLocator = std::function<std::string(const std::string& path)>;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Runs the scene: steps its actions and animations, draws it, and frees the nodes that died.
/// The application owns one; nodes reach it through current(). Only draw() and screenshot() need an
/// OpenGL ES 2 context, which must then outlive the director.
class Director {
public:
    /// `seed` drives the particles, so that a run repeats exactly.
    explicit Director(AssetLocator locator, std::uint32_t seed = 1);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// The newest living director. Throws when there is none.
    static Director& current();
    static Director* currentOrNull();

    /// The root of what is shown; at first an empty node of the design size.
    Node& scene() const { return *mScene; }
    /// Shows another scene and hands back the old one, which ends unless the caller keeps it.
    Owned<> replaceScene(Owned<> scene);
    template <class T, class... Args>
    T& runScene(Args&&... args) {
        Owned<T> scene = make<T>(std::forward<Args>(args)...);
        T& root = *scene;
        replaceScene(std::move(scene));
        return root;
    }

    /// Advances actions, animations and particles, then frees the nodes removed since the last
    /// step. Never call it from a node's callback.
    void step(double seconds);

    /// Pauses every node in the scene that is running actions, and returns those nodes. Actions
    /// started later on other nodes run; animations and particles go on.
    [[nodiscard]] std::vector<Handle<>> pauseAllActions();
    void resumeActions(const std::vector<Handle<>>& nodes);

    /// Draws the scene, letterboxed, into the current framebuffer of that many pixels.
    FrameStats draw(int width, int height);
    /// Does all the work of draw() short of calling OpenGL.
    FrameStats batch(int width, int height);
    /// batch() for a run that never draws: the pixels that draw() would hand to the driver are let
    /// go of, as the driver's copy is all that the game keeps. A later draw() lacks them.
    FrameStats batchWithoutDriver(int width, int height);
    /// Draws the scene off the screen and reads it back.
    Bitmap screenshot(int width = 640, int height = 960);
    /// An overlay with the frame rate, draw calls and node count.
    void setStatsShown(bool shown);

    /// Drops the cached images, animations and textures that no node uses.
    void trimCaches();
    /// The same by degrees, for every frame: drops at most `count` files, and only long-unused
    /// ones.
    void trimCachesStep(int count);
    std::size_t textureBytes() const;

    /// Where an asset lies on disk; empty when it is missing.
    std::string locate(const std::string& path) const;
    /// One line for each missing or broken asset met so far. Each was also logged as an error.
    const std::vector<std::string>& assetProblems() const;
    Assets& assets() const;
    /// Evenly from -1 to 1, for decoration only.
    float randomSigned();

private:
    friend class Node;
    friend struct LateDelete;
    struct Parts;

    void schedule(Node& node);
    void bury(Node* node);
    void freeDeadNodes();

    std::unique_ptr<Parts> mParts;
    Owned<> mScene;
};

} // namespace qz::engine
