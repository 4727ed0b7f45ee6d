#pragma once

#include "engine/widgets/scroller.h"

namespace qz::engine {

/// A list of any length shown through a few equal slots, which it recycles as it scrolls.
///
/// To have a slot filled it raises InitChild or UpdateChild; the handler reads getUpdateChild() and
/// getUpdateDataIndex() and answers with setUpdateSuccess(). A refused slot is hidden. A slot that
/// gets no answer keeps what it showed, with that index, and is asked for again each frame.
/// CWidget::bindList does all this for a screen.
class ListView : public Scroller {
public:
    /// `spacing` is the gap between slots; a negative one overlaps them.
    ListView(Size size, Direction direction, double spacing);

    Widget& addSlot(Owned<Widget> slot);
    /// Slots lie across the middle of the list, or else against its left edge (vertical lists).
    void setSlotsCentredAcross(bool centred) { mCentredAcross = centred; }
    std::vector<Widget*> slots() const;
    /// The slot that shows this data index now, if any.
    Widget* slotShowing(int index) const;
    /// From the start of one slot to the start of the next.
    float pitch() const;

    /// Shows `length` items and fills the slots anew: from the first item, or else in place.
    void initChildWithDataLength(int length, bool fromTop = false);
    int getDataLength() const { return mLength; }
    /// Fills the slots anew, in place.
    void refresh() { initChildWithDataLength(mLength); }
    /// Shifts the slots up (or right) by that many points, as far as the list reaches.
    void moveChildren(double points);
    /// Scrolls as little as brings the item wholly into view.
    void reveal(int index);

    Widget* getUpdateChild() const { return mUpdateChild; }
    int getUpdateDataIndex() const { return mUpdateIndex; }
    void setUpdateSuccess(bool filled) { mAnswer = filled; }

protected:
    Size contentExtent() const override;
    void onScrolled() override;
    void update(double seconds) override;

private:
    struct Slot {
        Handle<Widget> widget;
        int boundIndex = -1; ///< the index that the handler last answered for
        bool filled = false;
        bool everAnswered = false;
    };

    bool isVertical() const { return direction() != Direction::Horizontal; }
    float along(Size size) const { return isVertical() ? size.height : size.width; }
    float scrolled() const { return isVertical() ? offset().y : offset().x; }
    int firstIndex() const;
    void arrangeSlots();
    void place(Widget& slot, int index) const;
    void bind(Slot& slot, int index);

    std::vector<Slot> mSlots;
    float mSpacing;
    float mSlotExtent = 0;
    int mLength = 0;
    Widget* mUpdateChild = nullptr;
    int mUpdateIndex = -1;
    std::optional<bool> mAnswer;
    bool mAwaitsAnswers = false;
    bool mArranging = false;
    bool mCentredAcross = true;
};

} // namespace qz::engine
