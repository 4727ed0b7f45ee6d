/*
 * Finds room in textures for images, glyphs and a white pixel, and hands back placements that
 * point there. Room is reserved and remembered in a slot at once, while an image's pixels follow
 * through a queue of decoding tasks. beginFrame() drops textures, the painting asks for
 * placements, and endFrame() collects the decoded bitmaps into each texture's `pending` list.
 * Slots hold weak pointers, so dropping a texture is enough to make the next request place its
 * pixels anew. Only the task queue is shared between threads, under its mutex.
 */
#include "engine/render/texture_store.h"

#include "engine/assets.h"
#include "engine/font.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace qz::engine {
namespace {

// Page sides and shelf steps are in pixels, the budget for large textures in bytes.
constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 2;
constexpr int kLargestPackedArea = 512 * 512;
constexpr int kLongestPackedSide = 1024;
constexpr int kShelfStep = 8;
constexpr std::size_t kLargeTextureBudget = 8 << 20;

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100. Opaque pixels would come out unchanged, so they are skipped.
void premultiply(Bitmap& bitmap) {
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a == 255)
            continue;
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

// Averages blocks of two by two pixels. Odd sides round up and the last column or row is counted
// twice: a width of 5 gives 3, and the third pixel reads column 4 for both halves. The pixels must
// be premultiplied already, or the colour of clear pixels would bleed into the result.
Bitmap halved(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int lower = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, source.width - 1);
            const Color a = source.at(2 * x, 2 * y);
            const Color b = source.at(right, 2 * y);
            const Color c = source.at(2 * x, lower);
            const Color d = source.at(right, lower);
            half.at(x, y) = {(a.r + b.r + c.r + d.r + 2) / 4, (a.g + b.g + c.g + d.g + 2) / 4,
                             (a.b + b.b + c.b + d.b + 2) / 4, (a.a + b.a + c.a + d.a + 2) / 4};
        }
    }
    return half;
}

/// The bitmap within a transparent border of one pixel.
Bitmap padded(const Bitmap& source) {
    Bitmap result(source.width + 2, source.height + 2);
    for (int y = 0; y < source.height; ++y)
        std::copy_n(source.pixels.data() + y * source.width, source.width, &result.at(1, y + 1));
    return result;
}

/// The bitmap with its edges repeated once, so that filtering never reaches its neighbours.
Bitmap extruded(const Bitmap& source) {
    Bitmap result = padded(source);
    // The sides come first, so that the whole rows copied afterwards bring the corners with them.
    for (int y = 1; y <= source.height; ++y) {
        result.at(0, y) = result.at(1, y);
        result.at(source.width + 1, y) = result.at(source.width, y);
    }
    std::copy_n(&result.at(0, 1), result.width, &result.at(0, 0));
    std::copy_n(&result.at(0, source.height), result.width, &result.at(0, source.height + 1));
    return result;
}

// Runs on a worker or on the frame's own thread. Whatever it throws is kept in the task's future
// and comes out in endFrame(). The size must match because the room was reserved from it before
// the file was decoded.
Bitmap decode(const std::string& diskFile, Size size, int level) {
    Bitmap bitmap = Bitmap::load(diskFile);
    if (Size(bitmap.width, bitmap.height) != size)
        throw std::runtime_error("changed its size while in use");
    premultiply(bitmap);
    for (int i = 0; i < level; ++i)
        bitmap = halved(bitmap);
    return bitmap;
}

/// The size of halved() `level` times.
std::pair<int, int> sizeAtLevel(Size size, int level) {
    // Must round up just as halved() does, since the room is reserved from this result: 5 by 8 at
    // level 2 goes through 3 by 4 to 2 by 2.
    int width = static_cast<int>(size.width);
    int height = static_cast<int>(size.height);
    for (int i = 0; i < level; ++i)
        std::tie(width, height) = std::pair((width + 1) / 2, (height + 1) / 2);
    return {width, height};
}

// Both limits count: 1024 by 256 just passes, while 2048 by 64 has a small area but is too long.
bool isSmall(int width, int height) {
    return width * height <= kLargestPackedArea && std::max(width, height) <= kLongestPackedSide;
}

} // namespace

/// Worker threads, and the images that the frame waits for. The painting goes on while they
/// decode; at the end of the frame this thread takes on what has not been started yet.
struct TextureStore::Decoding {
    struct Job {
        // Keeps the file alive until endFrame() has dealt with the job.
        std::shared_ptr<ImageFile> file;
        int level;
        Space space;
        // The size of the reserved room, which includes the border when the image is packed.
        int width;
        int height;
        bool packed; ///< on an atlas page, with its edges repeated
        std::future<Bitmap> pixels;
    };

    /// A director that never draws an image starts no threads.
    void startWorkers() {
        Bitmap::prepareLoading();
        // hardware_concurrency() may return 0 when the count is unknown; taking at least 2 ensures
        // one worker. One core is left to the painting, so 8 cores give min(7, 3) = 3 workers.
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
        for (unsigned i = 0; i < std::min(cores - 1, kMostWorkers); ++i)
            workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    std::future<Bitmap> decodeLater(const ImageFile& file, int level) {
        if (workers.empty())
            startWorkers();
        // The task holds copies of the path and the size, so a worker does not touch the
        // ImageFile.
        std::packaged_task<Bitmap()> task([diskFile = file.diskFile, size = file.size, level] {
            return decode(diskFile, size, level);
        });
        std::future<Bitmap> pixels = task.get_future();
        {
            const std::lock_guard lock(mutex);
            queue.push_back(std::move(task));
        }
        wake.notify_one();
        return pixels;
    }

    // Takes a task without waiting. An empty result means that nothing is left to start, though
    // workers may still be busy with tasks they took earlier.
    std::optional<std::packaged_task<Bitmap()>> next() {
        const std::lock_guard lock(mutex);
        if (queue.empty())
            return std::nullopt;
        std::packaged_task<Bitmap()> task = std::move(queue.front());
        queue.pop_front();
        return task;
    }

    void work(const std::stop_token& stop) {
        for (;;) {
            std::packaged_task<Bitmap()> task;
            {
                std::unique_lock lock(mutex);
                // The wait returns false only when a stop is requested and the queue is empty, so
                // queued tasks are still run before a worker ends.
                if (!wake.wait(lock, stop, [this] { return !queue.empty(); })) {
                    Bitmap::endLoadingOnThisThread();
                    return;
                }
                task = std::move(queue.front());
                queue.pop_front();
            }
            // Runs outside the lock, so that other threads can take tasks meanwhile.
            task();
        }
    }

    static constexpr unsigned kMostWorkers = 3;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<Bitmap()>> queue;
    std::vector<Job> jobs;
    std::vector<std::jthread> workers; ///< last, so that they stop first
};

TextureStore::TextureStore() : mDecoding(std::make_unique<Decoding>()) {}

// Defined here because the unique_ptr needs the complete Decoding to delete it.
TextureStore::~TextureStore() = default;

void TextureStore::beginFrame() {
    // Jobs still open are finished first, so that none holds on to a texture that is dropped
    // below.
    endFrame();
    // Start the atlas afresh when it has grown too far, unless one frame alone needs that much.
    if (std::exchange(mJustRepacked, false))
        mPagesOfOneFrame = mPages.size();
    // With three pages the atlas is cleared, and the next call notes how many pages the frame
    // since then filled. If that was three again, the limit becomes three and only a fourth page
    // clears the atlas; otherwise each frame would repack it.
    if (mPages.size() > std::max(kMostPages, mPagesOfOneFrame)) {
        mPages.clear();
        mGlyphs.clear();
        mJustRepacked = true;
    }
    // Comes before the count goes up, while mFrame still names the frame just painted.
    dropIdleLargeTextures();
    ++mFrame;
}

void TextureStore::dropIdleLargeTextures() {
    std::size_t total = 0;
    for (const auto& texture : mLarge)
        total += texture->bytes();
    while (total > kLargeTextureBudget) {
        const auto oldest = std::min_element(mLarge.begin(), mLarge.end(), [](auto& a, auto& b) {
            return a->lastFrame < b->lastFrame;
        });
        // If even the oldest was drawn in the last frame, they all were, and they stay despite the
        // budget.
        if ((*oldest)->lastFrame == mFrame)
            return;
        total -= (*oldest)->bytes();
        mLarge.erase(oldest);
    }
}

// Stamps the texture as drawn in this frame, which protects it from being dropped. An expired or
// empty slot gives a null texture. The plain pointer stays valid because the store holds the
// owning one.
Placement TextureStore::use(const TextureSlot& slot) const {
    Texture* texture = slot.texture.lock().get();
    if (texture)
        texture->lastFrame = mFrame;
    return {texture, slot.corner};
}

Placement TextureStore::image(ImageFile& file, int level) {
    TextureSlot& slot = file.slots[static_cast<std::size_t>(level)];
    // The slot is filled before the pixels exist, so a second request in the same frame queues
    // nothing. A file that failed once is not tried again.
    if (slot.texture.expired() && !file.undecodable) {
        const auto [width, height] = sizeAtLevel(file.size, level);
        Decoding::Job job{file.shared_from_this(), level, {}, width, height,
                          isSmall(width, height)};
        if (job.packed) {
            // An image of 30 by 20 reserves 32 by 22, and its slot starts one pixel in, past the
            // repeated edge.
            job.width += 2;
            job.height += 2;
            job.space = reserve(job.width, job.height);
            slot = {job.space.texture, {job.space.x + 1, job.space.y + 1}};
        } else {
            job.space = {keepAlone(width, height), 0, 0};
            slot = {job.space.texture, {}};
        }
        // Lets trim() see whether an image on this texture is still in use.
        job.space.texture->users.push_back(file.weak_from_this());
        job.pixels = mDecoding->decodeLater(file, level);
        mDecoding->jobs.push_back(std::move(job));
    }
    return use(slot);
}

void TextureStore::endFrame() {
    // Helps with the tasks not yet started; get() below then waits for those the workers hold.
    while (std::optional<std::packaged_task<Bitmap()>> task = mDecoding->next())
        (*task)();
    for (Decoding::Job& job : std::exchange(mDecoding->jobs, {})) {
        Bitmap bitmap;
        try {
            bitmap = job.packed ? extruded(job.pixels.get()) : job.pixels.get();
        } catch (const std::exception& error) {
            // The room stays, clear, until the texture goes.
            bitmap = Bitmap(job.width, job.height);
            // Later requests get a null texture through the emptied slot, while placements already
            // handed out this frame show the clear bitmap.
            job.file->undecodable = true;
            job.file->slots[static_cast<std::size_t>(job.level)] = {};
            Director::current().assets().report(job.file->path, error.what());
        }
        job.space.texture->pending.push_back({job.space.x, job.space.y, std::move(bitmap)});
    }
}

PlacedGlyph TextureStore::glyph(GlyphKey key) {
    // The key must fill 64 bits without padding for the cast. A new entry starts with an empty
    // slot and so is rendered below, at once and on this thread.
    Glyph& glyph = mGlyphs[std::bit_cast<std::uint64_t>(key)];
    if (glyph.slot.texture.expired()) {
        const GlyphPicture picture = Font::get(key.bold).render(
            key.character, key.quarterPixels / 4.f, key.outlineQuarterPixels / 4.f);
        const Bitmap& bitmap = picture.bitmap;
        // The box takes in a margin, so that a scaled glyph keeps its soft edge.
        glyph.box = {picture.left - 1, picture.top - bitmap.height - 1, bitmap.width + 2,
                     bitmap.height + 2};
        // The inner padding is the margin within the box, the outer one separates neighbours: a 10
        // by 12 glyph has a 12 by 14 box and takes up 14 by 16.
        glyph.slot = pack(padded(padded(bitmap)));
    }
    return {use(glyph.slot), glyph.box};
}

Placement TextureStore::white() {
    if (mWhite.texture.expired()) {
        mWhite = pack(Bitmap(3, 3, kWhite));
        // Together with the one pixel from pack(), this points at 1.5, the middle of the 3 by 3
        // block, so filtering reads only white.
        mWhite.corner += {0.5, 0.5};
    }
    return use(mWhite);
}

// Fills pages with shelves, rows of similar height. Heights round up to steps of 8, so 22 becomes
// 24, and a shelf may be up to a quarter taller than needed: 40 fits shelves of 40 or 48. The
// first page with room wins, and a new one is added when none has any. A packed image is at most
// 1026 pixels a side, which a fresh page can hold.
TextureStore::Space TextureStore::reserve(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto suits = [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height + height / 4 &&
               shelf.used + width <= kPageSide;
    };
    for (std::size_t i = 0;; ++i) {
        if (i == mPages.size())
            mPages.push_back({std::make_shared<Texture>(kPageSide, kPageSide), {}});
        std::vector<Shelf>& shelves = mPages[i].shelves;
        auto shelf = std::find_if(shelves.begin(), shelves.end(), suits);
        if (shelf == shelves.end()) {
            // A new shelf starts where the last one ends; shelves keep their height once made.
            const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
            if (y + height > kPageSide)
                continue;
            shelf = shelves.insert(shelves.end(), {y, height, 0});
        }
        // The old fill mark becomes x, and the mark moves on by the width.
        return {mPages[i].texture, std::exchange(shelf->used, shelf->used + width), shelf->y};
    }
}

/// The slot's corner lies inside the bitmap's border of one pixel.
TextureSlot TextureStore::pack(Bitmap bordered) {
    const Space space = reserve(bordered.width, bordered.height);
    space.texture->pending.push_back({space.x, space.y, std::move(bordered)});
    return {space.texture, {space.x + 1, space.y + 1}};
}

std::shared_ptr<Texture> TextureStore::keepAlone(int width, int height) {
    return mLarge.emplace_back(std::make_shared<Texture>(width, height));
}

// Glyphs add no users, so a page with glyphs alone goes unless it was drawn in this frame.
void TextureStore::trim() {
    const auto unused = [this](const std::shared_ptr<Texture>& texture) {
        std::erase_if(texture->users, [](const auto& user) { return user.expired(); });
        return texture->users.empty() && texture->lastFrame != mFrame;
    };
    std::erase_if(mLarge, unused);
    std::erase_if(mPages, [&](const Page& page) { return unused(page.texture); });
    // Comes last, since erasing pages is what makes these slots expire.
    std::erase_if(mGlyphs, [](const auto& entry) { return entry.second.slot.texture.expired(); });
}

// Counts whole pages, however little of them is filled.
std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const Page& page : mPages)
        total += page.texture->bytes();
    for (const auto& texture : mLarge)
        total += texture->bytes();
    return total;
}

} // namespace qz::engine
