/*
 * Draws a DrawList with OpenGL ES 2, one draw call for each batch. draw sets what the batches
 * share; drawBatch picks program, stencil mode, scissor and texture, then streams the vertices.
 * bind creates and fills textures on first use and tracks them in mUploaded, and a later draw
 * deletes those whose owners are gone. capture runs the same draw into a Framebuffer. All of this
 * needs a current GL context.
 */
#include "engine/render/renderer.h"

#include "core/trap.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace qz::engine {
namespace {

// Fixed locations let the three programs share the attribute setup that draw makes once.
enum Attribute : GLuint { kPosition, kUv, kColor };

// Pixel positions become clip coordinates from -1 to 1: in a window 800 wide, x = 200 gives -0.5.
constexpr const char* kVertexShader = R"(
    uniform vec2 windowSize;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 vUv;
    varying vec4 vColor;
    void main() {
        gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
        vUv = uv;
        vColor = color;
    })";

constexpr const char* kFragmentStart = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D image;
    uniform float threshold;
    varying vec2 vUv;
    varying vec4 vColor;
    void main() {
        vec4 color = texture2D(image, vUv) * vColor;
)";
constexpr const char* kFragmentEnd = "gl_FragColor = color; }";
// The weights add up to 1. A weighted sum scales with alpha, so the grey of a premultiplied colour
// is premultiplied too.
constexpr const char* kGreyStep = "color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));";
// A discarded pixel leaves the stencil alone, which is what cuts out the mask's shape. With `<=`,
// a threshold of 0 still drops fully transparent pixels.
constexpr const char* kMaskStep = "if (color.a <= threshold) discard;";

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so the shader goes away with it. A compile error
    // surfaces later, as a failed link in Program.
    glDeleteShader(shader);
}

GLuint createTexture(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Plain ES 2 samples textures whose sides are not powers of two only with clamped edges and
    // without mipmap filters.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return name;
}

void setAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is normalized, so a colour byte of 255 reaches the shader as 1.0. The
    // offset counts within the buffer that is bound to GL_ARRAY_BUFFER at this call.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

void applyPass(const Pass& pass) {
    const bool paints = pass.kind == Pass::Kind::Paint;
    glColorMask(paints, paints, paints, paints);
    if (paints && pass.stencilLevel == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Only pixels at exactly stencilLevel pass. A mask moves them up or down by one, so a second
    // quad over the same pixel finds no match and changes nothing.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, pass.stencilLevel, 0xFF);
    const GLenum change = pass.kind == Pass::Kind::RaiseStencil ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

/// A colour and stencil target that is bound for as long as it lives.
class Framebuffer {
public:
    Framebuffer(int width, int height) : mColor(createTexture(width, height)) {
        // Read before the new target is bound, so that the destructor can put the previous one
        // back.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &mPrevious);
        glGenRenderbuffers(1, &mStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, mStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glGenFramebuffers(1, &mName);
        glBindFramebuffer(GL_FRAMEBUFFER, mName);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mStencil);
    }

    ~Framebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(mPrevious));
        glDeleteFramebuffers(1, &mName);
        glDeleteRenderbuffers(1, &mStencil);
        glDeleteTextures(1, &mColor);
    }

    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

private:
    GLuint mColor;
    GLuint mStencil = 0;
    GLuint mName = 0;
    GLint mPrevious = 0;
};

} // namespace

class Renderer::Program {
public:
    /// `step` is the shader code that works on `color` before it is written.
    explicit Program(const std::string& step) : mName(glCreateProgram()) {
        require(mName != 0, "drawing needs an OpenGL ES 2 context");
        attachShader(mName, GL_VERTEX_SHADER, kVertexShader);
        attachShader(mName, GL_FRAGMENT_SHADER, kFragmentStart + step + kFragmentEnd);
        // Locations take effect at linking, so they are set before glLinkProgram.
        glBindAttribLocation(mName, kPosition, "position");
        glBindAttribLocation(mName, kUv, "uv");
        glBindAttribLocation(mName, kColor, "color");
        glLinkProgram(mName);
        GLint linked = GL_FALSE;
        glGetProgramiv(mName, GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[512] = "";
            glGetProgramInfoLog(mName, sizeof log, nullptr, log);
            fail(std::string("a shader does not build: ") + log);
        }
        mWindowSize = glGetUniformLocation(mName, "windowSize");
        mThreshold = glGetUniformLocation(mName, "threshold");
    }

    ~Program() { glDeleteProgram(mName); }

    void use(const Viewport& viewport, float threshold) const {
        glUseProgram(mName);
        glUniform2f(mWindowSize, static_cast<float>(viewport.windowWidth),
                    static_cast<float>(viewport.windowHeight));
        // Where linking has dropped the unused threshold, its location is -1 and GL ignores this
        // call.
        glUniform1f(mThreshold, threshold);
    }

private:
    GLuint mName;
    GLint mWindowSize = -1;
    GLint mThreshold = -1;
};

Renderer::Renderer()
    : mPlain(std::make_unique<Program>("")), mGrey(std::make_unique<Program>(kGreyStep)),
      mMask(std::make_unique<Program>(kMaskStep)) {
    std::vector<GLushort> indices;
    indices.reserve(Batch::kMostQuads * 6);
    // Each quad becomes the triangles 0-1-2 and 0-2-3. The last index is 16383 * 4 + 3 = 65535,
    // the most that a GLushort holds. Each batch's vertices start at 0, so this one buffer serves
    // them all.
    for (std::size_t quad = 0; quad < Batch::kMostQuads; ++quad) {
        for (const unsigned corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    for (const Uploaded& uploaded : mUploaded)
        glDeleteTextures(1, &uploaded.glName);
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
}

void Renderer::draw(const DrawList& list, const Viewport& viewport) {
    releaseDroppedTextures();
    const auto masks = [](const Batch& batch) { return batch.pass.kind != Pass::Kind::Paint; };
    const bool usesStencil = std::any_of(list.batches().begin(), list.batches().end(), masks);

    glViewport(0, 0, viewport.windowWidth, viewport.windowHeight);
    glClearColor(0, 0, 0, 1);
    // Comes before the scissor test is enabled, since a scissor would limit the clear.
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT : 0));
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added in full, and its alpha only dims what lies
    // below. Alpha 0 dims nothing and so adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    setAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    setAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    setAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    for (const Batch& batch : list.batches())
        drawBatch(batch, viewport);
    // Turns the colour mask back on and the stencil test off. Otherwise a frame that ends in a
    // mask pass would keep the next glClear from writing colour.
    applyPass({});
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawBatch(const Batch& batch, const Viewport& viewport) {
    const Program& program = batch.pass.kind != Pass::Kind::Paint ? *mMask
                             : batch.grey                         ? *mGrey
                                                                  : *mPlain;
    program.use(viewport, batch.pass.alphaThreshold);
    applyPass(batch.pass);
    glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
              static_cast<GLsizei>(batch.clip.width), static_cast<GLsizei>(batch.clip.height));
    bind(*batch.texture);
    // Replaces the contents of the same buffer object, so the attribute pointers set in draw stay
    // valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.quads.size() * sizeof(Quad)),
                 batch.quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * 6), GL_UNSIGNED_SHORT,
                   nullptr);
}

void Renderer::bind(Texture& texture) {
    if (texture.glName == 0) {
        texture.glName = createTexture(texture.width, texture.height);
        // Holds the texture weakly, so that tracking does not keep it alive; the copied name is
        // what remains to delete.
        mUploaded.push_back({texture.weak_from_this(), texture.glName});
    }
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    // The exchange empties the list, so each change is uploaded once, in the order in which it was
    // queued.
    for (const auto& [x, y, bitmap] : std::exchange(texture.pending, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

void Renderer::releaseDroppedTextures() {
    std::erase_if(mUploaded, [](const Uploaded& uploaded) {
        if (uploaded.texture.expired())
            glDeleteTextures(1, &uploaded.glName);
        return uploaded.texture.expired();
    });
}

Bitmap Renderer::capture(const DrawList& list, const Viewport& viewport) {
    Bitmap bitmap(viewport.windowWidth, viewport.windowHeight);
    const Framebuffer target(bitmap.width, bitmap.height);
    require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "the graphics driver cannot draw off the screen");
    draw(list, viewport);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // GL returns the bottom row first, and the swap puts the top row first. With 5 rows, 0 trades
    // with 4 and 1 with 3, and the middle one stays.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        Color* row = &bitmap.at(0, top);
        std::swap_ranges(row, row + bitmap.width, &bitmap.at(0, bottom));
    }
    return bitmap;
}

} // namespace qz::engine
