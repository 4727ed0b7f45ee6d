#pragma once

#include "engine/bitmap.h"

#include <memory>

namespace qz::engine {

struct Batch;
class DrawList;
struct Texture;

/// Hands draw lists to OpenGL ES 2; nothing else calls it. Needs a current context all its life.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(const DrawList& list, const Viewport& viewport);
    /// Draws into a framebuffer of its own and reads that back.
    Bitmap capture(const DrawList& list, const Viewport& viewport);

private:
    class Program;
    struct Uploaded {
        std::weak_ptr<Texture> texture;
        unsigned glName;
    };

    void drawBatch(const Batch& batch, const Viewport& viewport);
    void bind(Texture& texture);
    void releaseDroppedTextures();

    std::unique_ptr<Program> mPlain;
    std::unique_ptr<Program> mGrey;
    std::unique_ptr<Program> mMask;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    std::vector<Uploaded> mUploaded;
};

} // namespace qz::engine
