#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "consts/egame.h"
#include "engine/animation.h"
#include "engine/shapes.h"

/// The display helpers that many screens share.
namespace qz::common_fun {

/// The section that nearly every animation plays.
inline constexpr std::string_view kEffectSection = "effect";

engine::Color toColor(egame::Rgb color);

/// Gives a label, or any other node, the colour of a quality. A number that is no quality leaves
/// the colour as it is.
void setNameColor(engine::Node& sender, Quality quality);
/// Greys the name of something that the player lacks, and drops the outline of its quality.
void setMissingNameColor(engine::Node& sender);

/// An animation that is not yet placed or playing. Each time its section "effect" ends it starts
/// again (`continu`) or pauses, and then calls `callback`.
engine::Owned<engine::Animation> getFlashAnim(std::string_view samPath, bool continu,
                                              std::function<void()> callback = {});

/// Adds an animation that repeats its section "effect" from now on.
engine::Animation& addLoopingEffect(engine::Node& parent, std::string_view samPath,
                                    engine::Vec2 position, int z = 0);
/// Adds `animation` under `parent` and plays its section "effect" once.
engine::Animation& playOnce(engine::Owned<engine::Animation> animation, engine::Node& parent,
                            engine::Vec2 position, int z = 0);
/// Adds an animation that plays its section "effect" once, removes itself and calls `onEnd`.
engine::Animation& playEffectOnce(engine::Node& parent, std::string_view samPath,
                                  engine::Vec2 position, int z = 0,
                                  std::function<void()> onEnd = {});

/// A gauge: its contents slide into a stencil from the left or from below as it fills.
class MaskBar : public engine::ClipNode {
public:
    enum class Direction { Vertical, Horizontal };

    MaskBar(std::string_view stencilImage, Direction direction);
    MaskBar(engine::Size area, Direction direction);

    void addContent(engine::Owned<> content);
    /// The fill, clamped to 0 to 100. It starts at 50.
    void setSchedule(double schedule);
    double getSchedule() const { return mSchedule; }

private:
    Direction mDirection;
    std::vector<engine::Handle<>> mAnims;
    double mSchedule = 50;
};

/// What a gauge masks: one node, or a list of them.
class MaskedNodes {
public:
    template <class Content>
    MaskedNodes(engine::Owned<Content> node) {
        mNodes.push_back(std::move(node));
    }
    MaskedNodes(std::vector<engine::Owned<>> nodes) : mNodes(std::move(nodes)) {}

    std::vector<engine::Owned<>> take() && { return std::move(mNodes); }

private:
    std::vector<engine::Owned<>> mNodes;
};

/// Adds a half-full gauge in the shape of an image, or of a rectangle, to `parentNode`.
MaskBar& getMaskBar(std::string_view stencilImage, MaskedNodes anims, MaskBar::Direction direction,
                    engine::Node& parentNode);
MaskBar& getMaskBar(engine::Size area, MaskedNodes anims, MaskBar::Direction direction,
                    engine::Node& parentNode);

} // namespace qz::common_fun
