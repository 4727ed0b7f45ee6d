/*
 * Shows a long list through a few slots, giving item i to slot i % count. Scrolling leads to
 * arrangeSlots(), which places the slots around the view and has bind() ask the handler to fill
 * those whose item changed. The handler must answer while the event is being raised; otherwise
 * update() tries again in the next frame.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>
#include <cmath>

namespace qz::engine {

ListView::ListView(Size size, Direction direction, double spacing)
    : Scroller(size, direction), mSpacing(static_cast<float>(spacing)) {}

Widget& ListView::addSlot(Owned<Widget> slot) {
    Widget& added = adopt(std::move(slot));
    // The first slot sets the extent used for all of them, so the slots must be equal.
    if (mSlots.empty())
        mSlotExtent = along(added.bounds().size());
    place(added, static_cast<int>(mSlots.size()));
    added.setVisible(false);
    added.setIndex(-1);
    mSlots.push_back({added});
    return added;
}

std::vector<Widget*> ListView::slots() const {
    std::vector<Widget*> widgets;
    for (const Slot& slot : mSlots)
        widgets.push_back(&*slot.widget);
    return widgets;
}

Widget* ListView::slotShowing(int index) const {
    for (const Slot& slot : mSlots) {
        if (slot.filled && slot.widget->index() == index)
            return slot.widget.get();
    }
    return nullptr;
}

float ListView::pitch() const {
    // The minimum of 1 keeps the division in firstIndex() sound when a negative spacing outweighs
    // the slot.
    return std::max(1.0f, mSlotExtent + mSpacing);
}

Size ListView::contentExtent() const {
    // There is no gap after the last item: 10 items of 40 with a spacing of 10 take 9 * 50 + 40 =
    // 490.
    const float extent = mLength > 0 ? static_cast<float>(mLength - 1) * pitch() + mSlotExtent : 0;
    return isVertical() ? Size{size().width, extent} : Size{extent, size().height};
}

void ListView::initChildWithDataLength(int length, bool fromTop) {
    mLength = std::max(0, length);
    // No item has the index -1, so arrangeSlots() will ask for every slot in use again.
    for (Slot& slot : mSlots)
        slot.boundIndex = -1;
    if (fromTop)
        scrollToTop();
    else
        keepInRange();
}

void ListView::moveChildren(double points) {
    scrollTo(offset() + Vec2{-points, points});
}

void ListView::reveal(int index) {
    const float start = static_cast<float>(index) * pitch();
    // With slots of 40, a pitch of 50 and a view of 200, item 5 starts at 250: from 0 the list
    // scrolls to 90, from 300 back to 250. An item larger than the view is shown from its start.
    const float target = std::min(start, std::max(scrolled(), start + mSlotExtent - along(size())));
    scrollTo({target, target});
}

void ListView::onScrolled() {
    arrangeSlots();
}

void ListView::update(double seconds) {
    Scroller::update(seconds);
    if (mAwaitsAnswers)
        arrangeSlots();
}

/// The slots take the run of items that is centred on the view.
int ListView::firstIndex() const {
    const int count = static_cast<int>(mSlots.size());
    const double middle = (scrolled() + (along(size()) - mSlotExtent) / 2) / pitch();
    const double first = std::round(middle - (count - 1) / 2.0);
    return static_cast<int>(std::clamp<double>(first, 0, std::max(0, mLength - count)));
}

void ListView::arrangeSlots() {
    if (mArranging) {
        // A handler changed the list: its slots are settled in the next frame.
        mAwaitsAnswers = true;
        return;
    }
    mArranging = true;
    // Cleared before the loop, because bind() or a nested call may set it again.
    mAwaitsAnswers = false;
    const int count = static_cast<int>(mSlots.size());
    const int first = firstIndex();
    for (int index = first; index < first + count && isAlive(); ++index) {
        // An item keeps its slot while it stays in the run. When 5 slots move on from items 5-9 to
        // 6-10, only slot 0 is filled anew. With no slots the loop does not run, so count is never
        // 0 here.
        Slot& slot = mSlots[static_cast<std::size_t>(index % count)];
        if (!slot.widget)
            continue;
        place(*slot.widget, index);
        if (index >= mLength) {
            slot.filled = false;
            slot.widget->setIndex(-1);
            slot.widget->setVisible(false);
        } else if (slot.boundIndex != index) {
            bind(slot, index);
        }
    }
    mArranging = false;
}

void ListView::place(Widget& slot, int index) const {
    const Rect now = slot.bounds();
    const double start = static_cast<double>(index) * pitch() - scrolled();
    // Vertical lists run down from the top edge: in a height of 200, a slot of 40 starting at 50
    // gets its corner at y = 110.
    const Vec2 corner = isVertical() ? Vec2{mCentredAcross ? (size().width - now.width) / 2 : 0,
                                            size().height - now.height - start}
                                     : Vec2{start, (size().height - now.height) / 2};
    slot.setPosition(slot.position() + corner - now.origin());
}

void ListView::bind(Slot& slot, int index) {
    Widget& widget = *slot.widget;
    const int shownIndex = widget.index();
    const bool wasVisible = widget.isVisible();
    // Set beforehand, so that the handler can read the one and overrule the other.
    widget.setIndex(index);
    widget.setVisible(true);

    mUpdateChild = &widget;
    mUpdateIndex = index;
    mAnswer.reset();
    // InitChild is raised until the slot's first answer, even a refusal, and UpdateChild from then
    // on.
    raise(slot.everAnswered ? WidgetEvent::UpdateChild : WidgetEvent::InitChild);
    mUpdateChild = nullptr;
    mUpdateIndex = -1;

    if (!mAnswer) {
        widget.setIndex(shownIndex);
        widget.setVisible(wasVisible);
        slot.boundIndex = -1;
        mAwaitsAnswers = true;
        return;
    }
    // A refusal is remembered too, so a hidden slot is not asked for again each frame.
    slot.boundIndex = index;
    slot.everAnswered = true;
    slot.filled = *mAnswer;
    if (!slot.filled)
        widget.setVisible(false);
}

} // namespace qz::engine
