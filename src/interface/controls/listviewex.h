#pragma once

#include "core/value.h"
#include "interface/controls/table_view.h"
#include "interface/widget.h"

namespace qz {

/// A scrolling list of named slots, each a copy of a prefab (ui_prefaber.h). Unlike the rows of a
/// recycled list, a slot keeps its controls while it is out of view. Slots count from 1 in the
/// order of their addition, from the top or from the right.
class CListViewEx : public CTableView {
public:
    struct Slot {
        Value userData = false;
        std::string name; ///< the control's name in its prefab
        std::string slot_name;
        std::string res_name;
        engine::Handle<Widget> slot;
        /// Holds the control, and keeps touches from it so that they scroll the list.
        engine::Handle<engine::Layer> layer;
        /// The bound controls, by their dotted names.
        std::map<std::string, engine::Handle<Widget>> events;
    };

    /// Puts a list in place of one of the screen's panels. `dir` is "horiz" for a horizontal one.
    static CListViewEx& create(CWidget& screen, std::string_view panelName,
                               std::string_view dir = {});
    CListViewEx(CWidget& screen, engine::Size size);

    /// `resName` is "resource.child", or one name for both. Returns the slot's control, which may
    /// have been there already; null when there is no such prefab.
    Widget* addSlot(const std::string& name, const std::string& resName, bool reload = false);
    void removeSlot(std::string_view name);
    void clearAllSlots();
    void destroy() { clearAllSlots(); }
    void reload() { reloadData(); }

    // Null when there is no such slot.
    Widget* getSlot(std::string_view name);
    Widget* getSlotByIndex(int index);
    Slot* getSlotData(std::string_view name);
    Slot* getSlotDataByIndex(int index);

    int getNumSlots() const { return static_cast<int>(mSlotMap.size()); }
    void setSlotUserData(std::string_view name, const Value& userData);
    void setSlotUserDataByIndex(int index, const Value& userData);

    /// Binds a slot, or with "slot.child.child" a control in it; each name is looked for anywhere
    /// below the one before. The first binding of a name stays.
    void assignChildEvent(const std::string& name,
                          std::function<void(Widget&, WidgetEvent)> routine);

    void setVisible(bool visible);
    void setTouchEnabled(bool enabled);

protected:
    int numberOfCellsInTableView() override { return getNumSlots(); }
    engine::Size tableCellSizeForIndex(int index) override;
    engine::Owned<Cell> tableCellAtIndex(int index) override;
    void tableCellWillRecycle(Cell& cell) override;
    void tableCellTouched(Cell& cell, engine::Vec2 point) override;

private:
    Slot* slotOfCell(int index) { return getSlotDataByIndex(getNumSlots() - index); }
    static void release(const Slot& slot);

    engine::Handle<CWidget> mRootWidget;
    /// The hidden parent of the slots that are out of view.
    engine::Node& mShelf;
    std::vector<Slot> mSlotMap;
    bool mTouchEnable = true;
};

} // namespace qz
