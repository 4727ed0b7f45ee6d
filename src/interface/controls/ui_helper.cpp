/*
 * Builds a list or an edit box from a placeholder in a loaded layout and swaps it in.
 * createListView fills a new list through addCopies or addNamedChildren, createEditBox configures
 * its box, and both end in replace. That step gives the control the placeholder's name, visibility
 * and order among its siblings, then removes the placeholder, so whatever is needed from it must
 * be read earlier.
 */
#include "interface/controls/ui_helper.h"

#include <algorithm>
#include <cctype>

#include "core/trap.h"
#include "engine/widgets/layout_loader.h"
#include "interface/widget.h"
#include "interface/zorder.h"

namespace qz::ui_helper {
namespace {

/// Slots are built until they reach this share of one slot beyond the view.
constexpr float kSlotReserve = 0.9f;
constexpr engine::Color kPlaceholderColor{100, 100, 100};

/// A list inside a slot of another list names its slots after that slot.
std::string slotPrefix(const std::string& parentName) {
    constexpr std::string_view kMark = "slot_";
    const std::size_t found = parentName.find(kMark);
    // Inside "slot_3" the prefix is "slot_3_", which names the slots "slot_3_1", "slot_3_2". A
    // digit must follow the mark, so "slot_bg" gives plain "slot_". If the name ends with the
    // mark, the character read is the string's terminating null, which is no digit.
    const bool inSlot = found != parentName.npos &&
                        std::isdigit(static_cast<unsigned char>(parentName[found + kMark.size()]));
    return inSlot ? parentName + "_" : std::string(kMark);
}

engine::Owned<Widget> loadSlot(std::string_view layout) {
    try {
        return engine::loadLayout(layout);
    } catch (const std::runtime_error& error) {
        // Only std::runtime_error and its subclasses gain the layout's name here; other exceptions
        // pass through unchanged.
        fail("Can't load layout : " + std::string(layout) + "\n" + error.what());
    }
}

void addCopies(ListView& list, std::string_view layout, const std::string& prefix, int count) {
    const auto along = [&list](engine::Size size) {
        return list.direction() == Direction::Horizontal ? size.width : size.height;
    };
    // With a count of 0 or less the loop has no limit of its own and ends at the test of the
    // covered length.
    for (int number = 1; count <= 0 || number <= count; ++number) {
        Widget& slot = list.addSlot(loadSlot(layout));
        slot.setName(prefix + std::to_string(number));
        // For a view 300 long, slots 100 long and a pitch of 110, the limit is 390: three slots
        // cover 330, four cover 440, so four are built.
        const float covered = static_cast<float>(number) * list.pitch();
        if (count <= 0 && covered > along(list.size()) + kSlotReserve * along(slot.bounds().size()))
            return;
    }
}

void addNamedChildren(ListView& list, std::string_view layout, const std::string& prefix,
                      std::vector<std::string> names, int count) {
    // A count can only shorten the names. Without the minimum, a larger one would pad them with
    // empty names.
    if (count > 0)
        names.resize(std::min(names.size(), static_cast<std::size_t>(count)));
    // Each is placed by its centre at half its width across, so against the left edge.
    list.setSlotsCentredAcross(false);
    // One copy is taken apart: the named children move into the list, and the rest go with the
    // copy when the function returns.
    const engine::Owned<Widget> source = loadSlot(layout);
    for (const std::string& name : names) {
        Widget* child = source->childWidget(name);
        require(child, "No slot named : " + name);
        child->setName(prefix + name);
        list.addSlot(engine::Owned<Widget>(static_cast<Widget*>(child->detach().release())));
    }
}

/// Puts a control where the placeholder was among its siblings.
void replace(Widget& placeholder, engine::Owned<Widget> control) {
    engine::Node& parent = *placeholder.parent();
    // A snapshot from before the new control joins, so the loop below meets only the old siblings,
    // and reordering them does not disturb it.
    const std::vector<engine::Node*> siblings = parent.children();
    control->setName(placeholder.name());
    control->setVisible(placeholder.isVisible());
    const int z = placeholder.z();
    parent.adopt(std::move(control), z);
    // The new control joins in front of its z level, so the siblings that followed the placeholder
    // there are brought forward in turn. With A, P, B, C, where P is the placeholder, the order
    // becomes A, P, control, B, C. The loop ends at the first sibling with another z.
    for (auto later = std::find(siblings.begin(), siblings.end(), &placeholder) + 1;
         later != siblings.end() && (*later)->z() == z; ++later) {
        // Changing its z brings a node to the front of its level again.
        (*later)->setZ(z + 1);
        (*later)->setZ(z);
    }
    placeholder.remove();
}

} // namespace

ListView& createListView(Widget& widget, std::string_view panelName, std::string_view slotLayout,
                         double space, Direction dir, int count,
                         const std::vector<std::string>& slotNames) {
    Widget* panel =
        dynamic_cast<CWidget*>(&widget) ? widget.find(panelName) : widget.childWidget(panelName);
    require(panel, "No such child-widget named: " + std::string(panelName));
    require(dir != Direction::Both, "A list is either vertical or horizontal");

    engine::Owned<ListView> list = engine::make<ListView>(panel->size(), dir, space);
    list->setPosition(panel->bounds().origin());
    list->setTouchEnabled(panel->isTouchEnabled());
    // The prefix comes from the panel's parent, not from the panel, since it is the parent that
    // may be a slot of an outer list.
    const std::string prefix = slotPrefix(panel->parent()->name());
    if (slotNames.empty())
        addCopies(*list, slotLayout, prefix, count);
    else
        addNamedChildren(*list, slotLayout, prefix, slotNames, count);

    // Moving the owner leaves the list itself where it is, so this reference still holds after
    // replace.
    ListView& view = *list;
    replace(*panel, std::move(list));
    return view;
}

engine::EditBox& createEditBox(Widget& inputCtrl, std::string_view tag, std::string_view text,
                               int maxLength, bool isPassWord, engine::EditBox::Delegate callback) {
    // replace dereferences the parent without a test of its own.
    require(inputCtrl.parent(), "The placeholder of an edit box needs a parent");
    engine::Owned<engine::EditBox> box = engine::make<engine::EditBox>(inputCtrl.bounds().size());
    box->setAnchor(engine::kAnchorBottomLeft);
    box->setDelegate(std::move(callback));
    box->setPassword(isPassWord);
    box->setTouchPriority(-zorder::Notify);
    box->setPlaceholder(tag);
    box->setPlaceholderColor(kPlaceholderColor);
    box->setText(text);
    box->setMaxLength(maxLength);

    engine::EditBox& editBox = *box;
    replace(inputCtrl, std::move(box));
    return editBox;
}

} // namespace qz::ui_helper
