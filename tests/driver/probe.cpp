/*
 * Finds nodes of the live scene from a written target, judges whether a tap can reach them, and
 * describes the scene as text. A target such as "Shop/panel.buy" is split at its slashes, and each
 * segment is searched for within what the one before it found. find() then ranks the matches and
 * returns the best, which reach() can test by asking the input router who would take a touch at
 * points of its box. No state is kept between calls, and the results are plain pointers into the
 * scene, valid only while it keeps those nodes.
 */
#include "driver/probe.h"

#include "core/format.h"
#include "core/strings.h"
#include "driver/script.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_router.h"
#include "interface/widget.h"

#include <algorithm>

namespace qz::driver::probe {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using Nodes = std::vector<Node*>;

template <class Kind>
const Kind* as(const Node& node) {
    return dynamic_cast<const Kind*>(&node);
}

/// In drawing order.
void collect(const Node& root, Nodes& nodes) {
    // A parent comes before its children and the root itself is left out. isDrawnAfter() and
    // topmostFirst() rely on this order.
    for (Node* child : root.children()) {
        nodes.push_back(child);
        collect(*child, nodes);
    }
}

template <class Test>
Nodes below(const Node& root, Test test) {
    Nodes nodes;
    collect(root, nodes);
    std::erase_if(nodes, [&test](const Node* node) { return !test(*node); });
    return nodes;
}

Nodes topmostFirst(Nodes nodes) {
    // What is drawn later lies on top, so the reversed list begins with what the player sees
    // foremost.
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

std::string layoutName(const Node& node) {
    const auto* screen = as<CWidget>(node);
    return screen ? screen->getLayoutName() : "";
}

Nodes showingText(const Node& root, const std::string& text) {
    Nodes found = topmostFirst(below(root, [&text](const Node& node) {
        return node.shownText().find(text) != std::string::npos && node.isShown();
    }));
    // Exact matches go first: for "OK", a button "OK" precedes a text "OK, thanks" even if that
    // lies above it.
    std::stable_partition(found.begin(), found.end(),
                          [&text](const Node* node) { return node->shownText() == text; });
    return found;
}

/// The nodes that a dotted path can mean, in drawing order.
Nodes named(const Node& root, const std::string& path) {
    const std::vector<std::string> names = core::split(path, ".");
    return below(root, [&names, &root](const Node& node) {
        const Node* level = &node;
        // The path is compared from its end upwards: for "panel.buy" the node must be named "buy"
        // and its parent "panel". Meeting the root fails the match, which also keeps the climb
        // from passing beyond it.
        for (auto name = names.rbegin(); name != names.rend(); ++name, level = level->parent()) {
            if (level == &root || level->name() != *name)
                return false;
        }
        return true;
    });
}

/// name[index]: a list's row by its data index, or else that one of the shown nodes of the name.
Nodes indexed(const Nodes& nodes, int index, Scrolling scrolling) {
    Nodes rows;
    Nodes others;
    for (Node* node : nodes) {
        auto* list = dynamic_cast<ListView*>(node);
        if (!list && node->isShown())
            others.push_back(node);
        if (!list)
            continue;
        // A row far down may have no slot until the list is scrolled to it, so this must precede
        // slotShowing().
        if (scrolling == Scrolling::AsNeeded && list->isShown() && index < list->getDataLength())
            list->reveal(index);
        if (Node* row = list->slotShowing(index))
            rows.push_back(row);
    }
    const bool anyList = std::any_of(nodes.begin(), nodes.end(),
                                     [](const Node* node) { return as<ListView>(*node); });
    // Once any list bears the name, the index means a data row only. A row that is not showing
    // gives no match rather than some other node.
    if (anyList)
        return topmostFirst(rows);
    return index < std::ssize(others) ? Nodes{others[static_cast<std::size_t>(index)]} : Nodes{};
}

Nodes matchSegment(const Node& root, const std::string& segment, Scrolling scrolling) {
    if (isQuoted(segment))
        return showingText(root, unquote(segment));
    const std::size_t bracket = segment.find('[');
    const Nodes nodes = named(root, segment.substr(0, bracket));
    if (bracket == std::string::npos)
        return topmostFirst(nodes);
    // For "row[2]" the part "[2]" is parsed as a value, and its element 1 is the index. What is
    // not a number falls back to -1 and is refused below.
    const Value index = parseValue(segment.substr(bracket))[1];
    if (!segment.ends_with(']') || index.asInt(-1) < 0)
        throw JourneyError(format("'%s' needs an index from 0", segment));
    return indexed(nodes, index.asInt(), scrolling);
}

/// A text has nothing below it, so the search goes on in the nearest thing around it that matches.
Nodes matchNear(const Node& text, const std::string& segment, Scrolling scrolling) {
    // For a quoted "Sword" followed by "buy", the climb ends at the first surrounding node that
    // holds a "buy", which is that item's own button. It goes no further than the enclosing
    // screen, so other screens cannot match.
    for (const Node* around = text.parent(); around; around = around->parent()) {
        Nodes found = matchSegment(*around, segment, scrolling);
        if (!found.empty() || as<CWidget>(*around))
            return found;
    }
    return {};
}

Nodes candidates(Node& scene, std::string_view target, Scrolling scrolling) {
    // A slash inside a quoted text does not split the target.
    const std::vector<std::string> segments = splitOutsideQuotes(target, '/');
    Nodes found{&scene};
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const std::string& segment = segments[index];
        Nodes next;
        if (index == 0)
            next =
                topmostFirst(below(scene, [&](const Node& n) { return layoutName(n) == segment; }));
        // A lone name can be both a hidden screen and the button that opens it.
        if (!next.empty() && segments.size() > 1)
            found.clear();
        // In "Shop/buy" a screen called Shop has emptied `found`, so this loop adds nothing for
        // the first segment and only the screen counts. For "Shop" alone, nodes of that name are
        // added after the screens.
        for (const Node* node : found) {
            const bool afterText = index > 0 && isQuoted(segments[index - 1]);
            const Nodes matches = afterText ? matchNear(*node, segment, scrolling)
                                            : matchSegment(*node, segment, scrolling);
            next.insert(next.end(), matches.begin(), matches.end());
        }
        found = std::move(next);
    }
    return found;
}

/// Brings a node's centre to that of each scroll view around it that hides it.
void scrollIntoView(const Node& node) {
    for (Node* around = node.parent(); around; around = around->parent()) {
        auto* view = dynamic_cast<engine::Scroller*>(around);
        // Measured afresh at each level, as scrolling an inner view has moved the node.
        const Vec2 centre = node.worldBounds().centre();
        if (!view || view->worldBounds().contains(centre))
            continue;
        const Vec2 off = view->toLocal(centre) - view->size().centre();
        // The vertical offset grows downwards while local y grows upwards: a node 100 below the
        // centre has off.y = -100 and adds 100 to the offset.
        view->scrollTo(view->offset() + Vec2{off.x, -off.y});
    }
}

bool isDrawnAfter(const Node& scene, const Node& later, const Node& earlier) {
    // At least one of the two must lie below the scene, or back() would be called on an empty
    // list.
    const Nodes both = below(scene, [&](const Node& n) { return &n == &later || &n == &earlier; });
    return both.back() == &later;
}

/// A control that takes touches must get this one. Anything else must only not lie under its taker.
bool reaches(const Node& scene, const Node& node, const Widget* taker) {
    // The taker may be the node or something inside it, like a button in a panel.
    if (taker && taker->isWithin(node))
        return true;
    const auto* control = as<Widget>(node);
    if (control && control->isTouchEnabled() && !as<engine::Layer>(node))
        return false;
    // A node that takes no touches itself is reached if nothing takes the touch, if it is part of
    // the taker, like the caption of a button, or if the taker is drawn beneath it.
    return !taker || node.isWithin(*taker) || !isDrawnAfter(scene, *taker, node);
}

std::string describe(const Node& node) {
    const std::string screen = layoutName(node);
    std::string line = screen.empty() ? node.name() : screen + "/";
    const auto* control = as<Widget>(node);
    if (control && node.parent() && as<ListView>(*node.parent()))
        line = format("[%d]", control->index());
    if (!node.shownText().empty())
        line += (line.empty() ? "" : " ") + Value(node.shownText()).dump();
    // An empty line tells writeOutline() to leave the node out. A screen gets no box or state,
    // only its name and text.
    if (line.empty() || !screen.empty())
        return line;

    const Rect box = node.worldBounds();
    line += format(" @%d,%d %dx%d", box.centre().x, box.centre().y, box.width, box.height);
    if (const auto* list = as<ListView>(node))
        line += format(" rows=%d", list->getDataLength());
    if (const auto* bar = as<engine::LoadingBar>(node))
        line += format(" %.0f%%", bar->percent());
    if (control && control->isTouchEnabled())
        line += control->isEnabled() ? " touch" : " disabled";
    if (control && control->isSelected())
        line += " selected";
    return line;
}

void writeOutline(const Node& node, const std::string& indent, std::string& text) {
    // An invisible node hides its whole subtree, whereas one that is merely off the screen loses
    // its own line and its children are still visited.
    if (!node.isVisible())
        return;
    std::string line = isOnScreen(node) ? describe(node) : "";
    Nodes children = node.children();
    // A label control and the text that it draws are one thing to the reader.
    if (!line.empty() && as<engine::TextLabel>(node) && !children.empty()) {
        line += " " + Value(textOf(node)).dump();
        std::erase_if(children, [](const Node* child) { return !child->shownText().empty(); });
    }
    if (!line.empty())
        text += indent + line + "\n";
    for (const Node* child : children)
        writeOutline(*child, line.empty() ? indent : indent + "  ", text);
}

} // namespace

Node* find(Node& scene, std::string_view target, Scrolling scrolling) {
    Nodes found = candidates(scene, target, scrolling);
    std::stable_partition(found.begin(), found.end(), [](Node* node) { return node->isShown(); });
    // The second partition outweighs the first: nodes on the screen lead, and among the rest the
    // shown ones precede the hidden. Within a group the order of candidates() stays, so a hidden
    // node is returned only when nothing better matches.
    std::stable_partition(found.begin(), found.end(), [](Node* node) { return isOnScreen(*node); });
    if (found.empty())
        return nullptr;
    if (scrolling == Scrolling::AsNeeded && found.front()->isShown())
        scrollIntoView(*found.front());
    return found.front();
}

bool isOnScreen(const Node& node) {
    // Groups and animations may have no box of their own.
    return node.size().empty() ? node.isShown() : !engine::visibleBounds(node).empty();
}

Reach reach(const Node& scene, const Node& node) {
    if (!isOnScreen(node))
        return {{}, node.isShown() ? "is off the screen" : "is hidden"};
    const Rect box = node.size().empty() ? node.worldBounds() : engine::visibleBounds(node);
    // Tries 25 points, the centre first, as a node may be partly covered. In a box of 200 by 40 at
    // (100,100) they start with (200,120) and (200,110).
    for (const double across : {0.5, 0.25, 0.75, 0.1, 0.9}) {
        for (const double up : {0.5, 0.25, 0.75, 0.1, 0.9}) {
            const Vec2 point = box.origin() + Vec2{box.width * across, box.height * up};
            const Widget* taker = engine::controlAt(scene, point);
            // A tap on a row or a panel is not meant for a button that happens to lie on it.
            const auto* control = as<Widget>(node);
            // A control with an event handler must take the touch itself here; for other nodes the
            // looser rule of reaches() is enough.
            if (taker == &node ||
                (!(control && control->hasEventHandler()) && reaches(scene, node, taker)))
                return {point};
        }
    }
    // No point belonged to the node alone, so the centre is now judged by the looser rule. A row
    // that its own button covers entirely is still tapped, through that button.
    const Widget* cover = engine::controlAt(scene, box.centre());
    if (reaches(scene, node, cover))
        return {box.centre()};
    return {{}, cover ? "is covered by " + cover->path() : "takes no touches now"};
}

std::string textOf(const Node& node) {
    // These two hold their text as controls; for other nodes the visible texts are joined without
    // a separator.
    if (as<engine::TextLabel>(node) || as<engine::EditBox>(node))
        return as<Widget>(node)->text();
    return core::join(engine::visibleTexts(node), "");
}

std::string outline(const Node& node) {
    std::string text;
    writeOutline(node, "", text);
    return text;
}

} // namespace qz::driver::probe
