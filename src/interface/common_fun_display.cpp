/*
 * Colours names by quality, starts section-based animations and builds gauges that slide their
 * contents through a stencil. The animation helpers set their end handler first and then adopt,
 * place and play the effect, so that the parent owns it and the caller gets a reference. A gauge
 * is sized once by its stencil, and each change of its fill moves all its contents by the same
 * share of that size.
 */
#include "interface/common_fun_display.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/widgets/controls.h"

namespace qz::common_fun {
namespace {

using engine::Animation;

constexpr double kFull = 100;
/// The purple of names is too dark for the night panels, and is set off by a pale outline.
constexpr engine::Color kPurpleOutline{228, 214, 255};

// Any quality but Purple restores the default outline, so a label that is reused after a purple
// name loses the pale one. The style is set only when it differs.
void setNameOutline(engine::TextLabel& label, Quality quality) {
    engine::TextStyle style = label.style();
    style.outlineColor =
        quality == Quality::Purple ? kPurpleOutline : engine::TextStyle{}.outlineColor;
    if (style != label.style())
        label.setStyle(style);
}

void paint(engine::Node& sender, egame::Rgb color) {
    if (auto* control = dynamic_cast<engine::Widget*>(&sender))
        control->setColor(toColor(color));
    else
        sender.setTint(toColor(color));
}

Animation& start(engine::Owned<Animation> animation, engine::Node& parent, engine::Vec2 position,
                 int z, Animation::Playback playback) {
    Animation& effect = parent.adopt(std::move(animation), z);
    effect.setPosition(position);
    effect.play(kEffectSection, playback);
    return effect;
}

} // namespace

engine::Color toColor(egame::Rgb color) {
    return {color.r, color.g, color.b};
}

void setNameColor(engine::Node& sender, Quality quality) {
    const egame::Rgb* color = egame::colorOf(quality);
    // Returns before the outline is touched, so a number that is no quality changes nothing at
    // all.
    if (!color)
        return;
    if (auto* label = dynamic_cast<engine::TextLabel*>(&sender))
        setNameOutline(*label, quality);
    paint(sender, *color);
}

void setMissingNameColor(engine::Node& sender) {
    // White stands for any quality without an outline of its own.
    if (auto* label = dynamic_cast<engine::TextLabel*>(&sender))
        setNameOutline(*label, Quality::White);
    paint(sender, egame::Color::Gray);
}

engine::Owned<Animation> getFlashAnim(std::string_view samPath, bool continu,
                                      std::function<void()> callback) {
    auto animation = engine::make<Animation>(samPath);
    // The handler is stored in the animation itself, so it captures a plain pointer; ownership
    // stays with the caller.
    animation->onSectionEnd([node = animation.get(), continu,
                             callback = std::move(callback)](const std::string& section) {
        if (section != kEffectSection)
            return;
        if (continu)
            node->play(kEffectSection);
        else
            node->pause();
        // Comes last, so the callback finds the animation already restarted or paused, and what it
        // does to it stands.
        if (callback)
            callback();
    });
    return animation;
}

Animation& addLoopingEffect(engine::Node& parent, std::string_view samPath, engine::Vec2 position,
                            int z) {
    return start(engine::make<Animation>(samPath), parent, position, z, Animation::Playback::Loop);
}

// The effect takes itself out of the tree at the end, so the returned reference is good only until
// then. Unlike getFlashAnim, the handler reacts to the end of any section.
Animation& playEffectOnce(engine::Node& parent, std::string_view samPath, engine::Vec2 position,
                          int z, std::function<void()> onEnd) {
    auto animation = engine::make<Animation>(samPath);
    animation->onSectionEnd([node = animation.get(), onEnd = std::move(onEnd)](const std::string&) {
        node->remove();
        if (onEnd)
            onEnd();
    });
    return playOnce(std::move(animation), parent, position, z);
}

Animation& playOnce(engine::Owned<Animation> animation, engine::Node& parent, engine::Vec2 position,
                    int z) {
    return start(std::move(animation), parent, position, z, Animation::Playback::Once);
}

MaskBar::MaskBar(std::string_view stencilImage, Direction direction) : mDirection(direction) {
    auto stencil = engine::make<engine::Sprite>(stencilImage);
    stencil->setAnchor(engine::kAnchorBottomLeft);
    // The size is read while the stencil is still held here, and setSchedule measures its shift by
    // it.
    setSize(stencil->size());
    setStencil(std::move(stencil));
}

MaskBar::MaskBar(engine::Size area, Direction direction) : mDirection(direction) {
    setSize(area);
    setPolygons({{{0, 0}, {area.width, 0}, {area.width, area.height}, {0, area.height}}});
}

// The content's own position is overwritten: the schedule is applied again at once, so that a late
// addition lines up with the current fill.
void MaskBar::addContent(engine::Owned<> content) {
    content->setAnchor(engine::kAnchorBottomLeft);
    mAnims.emplace_back(adopt(std::move(content)));
    setSchedule(mSchedule);
}

void MaskBar::setSchedule(double schedule) {
    mSchedule = schedule > 0 ? std::min(schedule, kFull) : 0; // what is not a number is empty
    // The shift runs from -1 when empty to 0 when full. At 25 in a horizontal bar 200 wide it is
    // -0.75, so the contents sit at x = -150 and their right-hand 50 show.
    const double shift = mSchedule / kFull - 1;
    const engine::Vec2 position = mDirection == Direction::Horizontal
                                      ? engine::Vec2{shift * size().width, 0}
                                      : engine::Vec2{0, shift * size().height};
    for (const auto& content : mAnims) {
        // The bar holds handles only, and a content may have been removed from it since.
        if (content)
            content->setPosition(position);
    }
}

namespace {

// Serves both shapes: the type of `shape` picks the MaskBar constructor. An empty list gives a bar
// without contents.
template <class Shape>
MaskBar& addMaskBar(Shape shape, MaskedNodes anims, MaskBar::Direction direction,
                    engine::Node& parentNode) {
    auto& bar = parentNode.add<MaskBar>(shape, direction);
    for (engine::Owned<>& content : std::move(anims).take())
        bar.addContent(std::move(content));
    return bar;
}

} // namespace

MaskBar& getMaskBar(std::string_view stencilImage, MaskedNodes anims, MaskBar::Direction direction,
                    engine::Node& parentNode) {
    return addMaskBar(stencilImage, std::move(anims), direction, parentNode);
}

MaskBar& getMaskBar(engine::Size area, MaskedNodes anims, MaskBar::Direction direction,
                    engine::Node& parentNode) {
    return addMaskBar(area, std::move(anims), direction, parentNode);
}

} // namespace qz::common_fun
