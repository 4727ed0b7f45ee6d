/*
 * Plays sections of an animation file on a clock of its own and draws their layers as they stand
 * at the present time. play() picks the section and rewinds, update() moves the clock, fires the
 * events that have come due and then ends the section, and draw() reads the clock without changing
 * it. Handlers run in the middle of update() and may play, pause or stop the node, so the code
 * after each call compares mPlayCount and the state with what they were before.
 */
#include "engine/animation.h"

#include "core/trap.h"
#include "engine/assets.h"
#include "engine/data_files.h"
#include "engine/painter.h"

#include <algorithm>
#include <cmath>

namespace qz::engine {
namespace {

// Makes up for rounding when frame times are summed. Three steps of 0.1 give 0.30000000000000004,
// while a duration of 0.3 stored as a float is about 0.300000012, so an exact comparison would end
// the section a frame late.
constexpr double kTolerance = 1e-6;

/// The largest size of the shape of `content` that fits in `room`.
Size fitted(Size content, Size room) {
    // The smaller ratio wins, so neither side sticks out: 200 x 100 in a room of 100 x 100 gives a
    // factor of 0.5 and a size of 100 x 50.
    const float factor = std::min(room.width / content.width, room.height / content.height);
    return {content.width * factor, content.height * factor};
}

void drawLayer(Painter& painter, const AnimationLayer& layer, const Image& image, Size size,
               float time) {
    // An easing such as backOut can carry the track past 1, hence the clamp.
    const float alpha = std::clamp(layer.alpha.at(time), 0.f, 1.f);
    if (time < layer.from || time > layer.to || alpha == 0)
        return;
    const Painter::Scope scope(painter);
    const Vec2 scale = Vec2(layer.scaleX.at(time), layer.scaleY.at(time)) * layer.scale.at(time);
    painter.transformBy(
        Transform::placement({layer.x.at(time), layer.y.at(time)}, scale, layer.rotation.at(time)));
    // A layer can dim what it inherits and switch additive drawing on, but it can't switch off
    // additive drawing set further out.
    painter.state.opacity *= alpha;
    painter.state.additive |= layer.additive;
    // Puts the anchor at the origin, so that the layer turns and scales about it. Anchor (0.5,
    // 0.5) and size 100 x 40 give the corner (-50, -20).
    const Vec2 corner(-layer.anchor.x * size.width, -layer.anchor.y * size.height);
    painter.drawImage(image, {corner, size}, layer.color);
}

} // namespace

// The members are initialised in the order of their declaration, and each one here needs the one
// before. The file is shared with other nodes, but mImages is this node's copy, so replaceImage()
// does not affect them.
Animation::Animation(std::string_view path)
    : mPath(path), mFile(Director::current().assets().animation(mPath)), mImages(mFile->images) {
    setAnchor(kAnchorCentre);
    setSize(mFile->size);
}

void Animation::play(std::string_view section, Playback playback) {
    const auto found = mFile->sections.find(section);
    // Points into the map of mFile, which this node keeps alive and which is const, so the pointer
    // stays valid.
    mSection = found == mFile->sections.end() ? nullptr : &found->second;
    mSectionName = std::string(section);
    // A file without any sections is one that did not load, so a missing section is no news there.
    if (!mSection && !mFile->sections.empty())
        Director::current().assets().report(mPath, "has no section \"" + mSectionName + "\"");
    // Without a section the length counts as 0, which a loop could not wrap around; Once lets
    // endSection() stop it on the next update.
    mPlayback = mSection ? playback : Playback::Once;
    mTime = 0;
    mNextEvent = 0;
    ++mPlayCount;
    setState(State::Playing);
}

void Animation::pause() {
    if (mState == State::Playing)
        setState(State::Paused);
}

void Animation::resume() {
    if (mState == State::Paused)
        setState(State::Playing);
}

void Animation::stop() {
    setState(State::Stopped);
}

void Animation::setState(State state) {
    mState = state;
    setUpdating(state == State::Playing);
}

bool Animation::hasSection(std::string_view section) const {
    return mFile->sections.contains(section);
}

double Animation::duration(std::string_view section) const {
    const auto found = mFile->sections.find(section);
    return found == mFile->sections.end() ? 0 : found->second.duration;
}

void Animation::replaceImage(std::string_view original, std::string_view replacement) {
    // The slash makes the whole file name count: "arm.png" matches "hero/arm.png" but not
    // "hero/forearm.png".
    const std::string asFileName = "/" + std::string(original);
    bool found = false;
    for (std::size_t i = 0; i < mImages.size(); ++i) {
        // Looks at the file's own images, not at mImages, so an image that was already replaced is
        // still found under its original name.
        const std::string& path = mFile->images[i].path();
        if (path == original || path.ends_with(asFileName)) {
            mImages[i] = Image(replacement);
            found = true;
        }
    }
    if (!found && !mFile->sections.empty())
        Director::current().assets().report(mPath, "has no image " + std::string(original));
}

void Animation::update(double seconds) {
    mTime += seconds;
    // Events go first, so one at the very end still fires before the section's end is reported.
    // When a handler interferes, the end is not handled in this update.
    if (!mSection || (fireTimeEvents() && mTime >= mSection->duration - kTolerance))
        endSection();
}

/// Returns false when a handler stopped, restarted or removed the animation.
bool Animation::fireTimeEvents() {
    const unsigned playCount = mPlayCount;
    const std::vector<AnimationSection::Event>& events = mSection->events;
    // Relies on the events being sorted by time. A long frame can fire several in a row.
    while (mNextEvent < events.size() && events[mNextEvent].time <= mTime + kTolerance) {
        // Moves on before the handler runs, so an event whose handler pauses the animation does
        // not fire again after resume().
        const int id = events[mNextEvent++].id;
        // Copies, since the handler may replace itself or play another section.
        if (const TimeEventHandler handler = mOnTimeEvent)
            trap([&] { handler(std::string(mSectionName), id); });
        if (mPlayCount != playCount || !isPlaying() || !isAlive())
            return false;
    }
    return true;
}

void Animation::endSection() {
    const double length = mSection ? mSection->duration : 0;
    // The tolerance can bring the end slightly early, which would make this negative.
    const double overrun = std::max(mTime - length, 0.0);
    const unsigned playCount = mPlayCount;
    mTime = length;
    // The state changes before the handler is called, so a play() inside the handler is not undone
    // afterwards.
    if (mPlayback != Playback::Loop)
        setState(mPlayback == Playback::Hold ? State::Held : State::Stopped);
    if (const SectionEndHandler handler = mOnSectionEnd)
        trap([&] { handler(std::string(mSectionName)); });

    // Only now does a loop start over, so a handler that pauses it keeps the last frame.
    if (mPlayCount == playCount && isPlaying()) {
        // Keeps the rhythm by carrying the extra time over. With a length of 0.5 and an overrun of
        // 1.2 the clock goes to 0.2; the loops skipped that way report neither events nor ends.
        mTime = std::fmod(overrun, length);
        mNextEvent = 0;
    }
}

void Animation::draw(Painter& painter) {
    if (mState == State::Stopped || !mSection)
        return;
    painter.transformBy(Transform::translation(size().centre()));
    // A time event handler that pauses in the last frame can leave mTime beyond the end.
    const float time = std::min(static_cast<float>(mTime), mSection->duration);
    for (const AnimationLayer& layer : mSection->layers) {
        const Image& image = mImages[layer.image];
        if (image.empty())
            continue;
        // A replacement keeps its own shape within the layer's size, and the region is ignored
        // because it was measured on the original image.
        if (image.file() != mFile->images[layer.image].file())
            drawLayer(painter, layer, image, fitted(image.size(), layer.size), time);
        else if (layer.region.empty())
            drawLayer(painter, layer, image, layer.size, time);
        else
            drawLayer(painter, layer, image.cut(layer.region), layer.size, time);
    }
}

} // namespace qz::engine
