/*
 * Keeps named slots, each a prefab copy in a layer of its own, and shows them through the cells of
 * CTableView. A layer moves between two parents: tableCellAtIndex() hangs it in a cell, and
 * tableCellWillRecycle() returns it to the hidden shelf, so cells are reused while the slots'
 * controls live on. Because the layers take no touches, tableCellTouched() passes a tap on to the
 * control itself. A change of slots shows after reloadData(), which addSlot() leaves to the caller
 * unless `reload` is set.
 */
#include "interface/controls/listviewex.h"

#include "core/strings.h"
#include "core/trap.h"
#include "engine/widgets/input_router.h"
#include "interface/controls/ui_prefaber.h"
#include "interface/scene.h"

namespace qz {

CListViewEx& CListViewEx::create(CWidget& screen, std::string_view panelName,
                                 std::string_view dir) {
    Widget& panel = screen.at(panelName);
    auto& list = panel.parent()->add<CListViewEx>(screen, panel.size());
    // The list takes over the panel's name and place, so a lookup by that name can find the list
    // instead. The panel goes last, as its properties are read until then.
    list.setName(panel.name());
    list.setAnchor(engine::kAnchorBottomLeft);
    list.setPosition(panel.position());
    list.setZ(panel.z());
    list.setTouchPriority(screen.touchPriority().value_or(0) + 1);
    list.setDirection(dir == "horiz" ? Direction::Horizontal : Direction::Vertical);
    panel.remove();
    return list;
}

CListViewEx::CListViewEx(CWidget& screen, engine::Size size)
    : CTableView(size), mRootWidget(screen), mShelf(add<engine::Node>()) {
    mShelf.setVisible(false);
    setTouchEnabled(true);
}

Widget* CListViewEx::addSlot(const std::string& name, const std::string& resName, bool reload) {
    // A name already in use returns the existing control, even if `resName` differs; nothing is
    // reloaded then.
    if (getSlotData(name))
        return getSlot(name);
    // "bag.item" gives resource "bag" and child "item"; plain "item" serves as both.
    const std::size_t dot = resName.find('.');
    const std::string resource = resName.substr(0, dot);
    const std::string child = dot == std::string::npos ? resName : resName.substr(dot + 1);
    engine::Owned<Widget> copy = ui_prefaber::getChildWidget(resource, child);
    if (!copy)
        return nullptr;

    auto& layer = mShelf.add<engine::Layer>();
    layer.setTouchEnabled(false);
    Widget& control = layer.adopt(std::move(copy));
    // The prefab's own name is saved before the control is renamed after its slot, since release()
    // puts it back.
    mSlotMap.push_back({.name = control.name(),
                        .slot_name = name,
                        .res_name = resource,
                        .slot = control,
                        .layer = layer});
    control.setName(name);
    control.setAnchor(engine::kAnchorBottomLeft);
    control.setPosition({});

    // removeSlot() turns touch off when the list runs empty, so the caller's setting is applied
    // again here.
    CTableView::setTouchEnabled(mTouchEnable);
    if (reload)
        reloadData();
    return &control;
}

// Bindings are undone while the controls still exist; a control that has gone already is skipped.
// Removing the layer takes the slot's control with it.
void CListViewEx::release(const Slot& slot) {
    for (const auto& [name, control] : slot.events) {
        if (control)
            scene::instance().unbind(*control);
    }
    if (slot.slot)
        slot.slot->setName(slot.name);
    slot.layer.remove();
}

void CListViewEx::removeSlot(std::string_view name) {
    const Slot* slot = getSlotData(name);
    if (!slot)
        return;
    release(*slot);
    mSlotMap.erase(mSlotMap.begin() + (slot - mSlotMap.data()));
    reloadData();
    if (mSlotMap.empty())
        CTableView::setTouchEnabled(false);
}

void CListViewEx::clearAllSlots() {
    // The map is emptied before the release, so the list already counts no slots while the old
    // ones are taken down.
    for (const Slot& slot : std::exchange(mSlotMap, {}))
        release(slot);
    reloadData();
}

Widget* CListViewEx::getSlot(std::string_view name) {
    const Slot* found = getSlotData(name);
    return found ? found->slot.get() : nullptr;
}

Widget* CListViewEx::getSlotByIndex(int index) {
    const Slot* found = getSlotDataByIndex(index);
    return found ? found->slot.get() : nullptr;
}

// The result points into the vector, so don't keep it across adding or removing slots.
CListViewEx::Slot* CListViewEx::getSlotData(std::string_view name) {
    for (Slot& slot : mSlotMap) {
        if (slot.slot_name == name)
            return &slot;
    }
    return nullptr;
}

CListViewEx::Slot* CListViewEx::getSlotDataByIndex(int index) {
    return index >= 1 && index <= getNumSlots() ? &mSlotMap[index - 1] : nullptr;
}

void CListViewEx::setSlotUserData(std::string_view name, const Value& userData) {
    if (Slot* slot = getSlotData(name))
        slot->userData = userData;
}

void CListViewEx::setSlotUserDataByIndex(int index, const Value& userData) {
    if (Slot* slot = getSlotDataByIndex(index))
        slot->userData = userData;
}

void CListViewEx::assignChildEvent(const std::string& name,
                                   std::function<void(Widget&, WidgetEvent)> routine) {
    const std::vector<std::string> tokens = core::split(name, ".");
    Slot* slot = tokens.empty() ? nullptr : getSlotData(tokens.front());
    // The whole dotted name is the key, so "a" and "a.b" are bound separately. An unknown slot is
    // ignored, whereas an unknown child fails the check below.
    if (!slot || slot->events.contains(name))
        return;
    Widget* control = &*slot->slot;
    for (const std::string& token : std::span(tokens).subspan(1)) {
        control = control->find(token);
        require(control != nullptr, "No such child named: " + slot->slot_name);
    }
    mRootWidget->assignWidgetEvent(control, std::move(routine));
    slot->events.emplace(name, control);
}

void CListViewEx::setVisible(bool visible) {
    CTableView::setVisible(visible);
    // The base class is called directly to leave `mTouchEnable` as it was, so that showing the
    // list again restores the caller's choice.
    CTableView::setTouchEnabled(visible && mTouchEnable);
}

void CListViewEx::setTouchEnabled(bool enabled) {
    mTouchEnable = enabled;
    CTableView::setTouchEnabled(enabled);
}

// Cells count from 0, against the order of the slots: of three slots, cell 0 holds slot 3 and cell
// 2 holds slot 1. Cell 3 would be slot 0, which doesn't exist, and has no size.
engine::Size CListViewEx::tableCellSizeForIndex(int index) {
    const Slot* slot = slotOfCell(index);
    return slot ? slot->slot->size() : engine::Size{};
}

engine::Owned<CTableView::Cell> CListViewEx::tableCellAtIndex(int index) {
    const Slot* slot = slotOfCell(index);
    if (!slot)
        return {};
    engine::Owned<Cell> cell = dequeueCell();
    if (!cell)
        cell = engine::make<Cell>();
    slot->layer->reparent(*cell);
    return cell;
}

void CListViewEx::tableCellWillRecycle(Cell& cell) {
    for (engine::Node* layer : cell.children())
        layer->reparent(mShelf);
}

void CListViewEx::tableCellTouched(Cell& cell, engine::Vec2 point) {
    for (const engine::Node* layer : cell.children()) {
        // The handle is tested before each of the two events, because the handler of Push may
        // remove or disable the control, and Release must then not reach it.
        const engine::Handle<Widget> control = engine::controlAt(*layer, point);
        for (const WidgetEvent step : {WidgetEvent::Push, WidgetEvent::Release}) {
            if (control && control->isEnabled())
                control->receiveTouch(step, point);
        }
    }
}

} // namespace qz
