#pragma once

#include "engine/node.h"

#include <string>
#include <string_view>

/// Finds things on the screen by the target paths of docs/journeys.md.
namespace qz::driver::probe {

/// Whether finding a target may scroll the lists and views that it lies in.
enum class Scrolling { Never, AsNeeded };

/// Of the nodes that the target can mean, the topmost one on the screen, else a hidden one.
engine::Node* find(engine::Node& scene, std::string_view target,
                   Scrolling scrolling = Scrolling::Never);

bool isOnScreen(const engine::Node& node);

/// Where a finger reaches a node, or why none does.
struct Reach {
    engine::Vec2 point;
    std::string obstacle;
};
Reach reach(const engine::Node& scene, const engine::Node& node);

/// A control's own text, or else all the texts that the node shows.
std::string textOf(const engine::Node& node);

/// An outline of what is on the screen: a line for each named control and each text.
std::string outline(const engine::Node& node);

} // namespace qz::driver::probe
