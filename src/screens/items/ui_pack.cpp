/*
 * Runs the bag's tab strip from kTabs, which ties each item class to its button, caption, state
 * and pictures. setNew keeps mNewCount equal to the number of tabs with a badge, and once that is
 * zero process() takes the mark off the menu bar.
 */
#include "screens/items/ui_pack.h"

#include "interface/layout_mgr.h"
#include "screens/items/bag_list.h"
#include "screens/shell/ui_main.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiPack> kScreenClass("ui_pack.CUiPack");

constexpr engine::Vec2 kBadgePosition{40, 45};

struct Tab {
    ItemType itemClass;
    const char* button;
    const char* caption;
    const char* state;
    const global::TwoLooks* captions;
};

constexpr Tab kTabs[] = {
    {ItemType::Card, "hero", "hero_image", "hero_list", &global::PackHeroButtonImage},
    {ItemType::Chip, "spirit", "spirit_image", "spirit_list", &global::PackSpiritButtonImage},
    {ItemType::Equip, "equip", "equip_image", "equip_list", &global::PackEquipButtonImage},
    {ItemType::Skill, "skill", "skill_image", "skill_list", &global::PackSkillButtonImage},
    {ItemType::Prop, "tools", "tools_image", "tools_list", &global::PackToolsButtonImage},
};

} // namespace

CUiPack::CUiPack(const std::string& layout) : CWidget(layout) {
    for (const Tab& tab : kTabs)
        onTap(tab.button, &CUiPack::onSwitchPanel, tab.itemClass, tab.state);
}

void CUiPack::process(double) {
    if (mNewCount <= 0)
        layout_mgr::update(&CUiMain::setNew, false);
}

void CUiPack::setNew(ItemType itemClass, bool isNew) {
    for (const Tab& tab : kTabs) {
        Widget& caption = at(tab.caption);
        // Skipping a tab already in the wanted state keeps the count true: setting the same badge
        // twice adds 1, not 2.
        if (tab.itemClass != itemClass || hasNewBadge(caption) == isNew)
            continue;
        setNewBadge(caption, isNew, kBadgePosition);
        mNewCount += isNew ? 1 : -1;
    }
}

void CUiPack::clearBadges() {
    for (const Tab& tab : kTabs)
        setNew(tab.itemClass, false);
}

void CUiPack::markCurrent(ItemType itemClass) {
    for (const Tab& tab : kTabs) {
        // Only the other tabs take taps, so the current list cannot be switched to again.
        const bool isOther = tab.itemClass != itemClass;
        Widget& button = at(tab.button);
        button.setTouchEnabled(isOther);
        drawButtonLook(button, global::PackButtonPath, *tab.captions, isOther);
    }
}

void CUiPack::onSwitchPanel(ItemType itemClass, const char* state) {
    // Opening a tab counts as having seen what is new in it.
    setNew(itemClass, false);
    layout_mgr::switchState(state);
}

} // namespace qz
