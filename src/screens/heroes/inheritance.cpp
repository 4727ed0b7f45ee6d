/*
 * Reads the destination and the candidates from the hero list, which keeps them, so that nothing
 * is stored here and the inheritance screens share one state.
 */
#include "screens/heroes/inheritance.h"

#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "screens/heroes/ui_hero_list.h"
#include "screens/heroes/ui_inherit_choose_hero.h"

namespace qz::inheritance {

ItemView destination() {
    // The list keeps a key, not a card, so the card is looked up in the bag at each call.
    const std::optional<int> key = layout_mgr::get<CUiHeroList>().getInheritHero();
    return key ? bag(ItemType::Card).at(*key) : ItemView();
}

// Returned by reference: a change made by the caller reaches the shared list.
std::vector<int>& candidates() {
    return layout_mgr::get<CUiHeroList>().getLastHero();
}

engine::Animation& addSilhouette(const engine::Widget& place) {
    constexpr engine::Vec2 kPosition{205, -55};
    return common_fun::addLoopingEffect(
        place.at("figure"), "images/effect/chuancheng_jianying/chuancheng_jianying.sam", kPosition);
}

void openChooser() {
    layout_mgr::switchState("inherit_choose_hero");
    layout_mgr::get<CUiInheritChooseHero>().onUpdataChooseHeroInfo();
}

} // namespace qz::inheritance
