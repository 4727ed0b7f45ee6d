/*
 * Shows the recorded destination beside an empty place and routes the taps that lead on or back.
 * The constructor draws the fixed parts; onUpdataHeroInfo reads the shared destination, so that
 * must be recorded before the call. With no candidates the empty place answers with a prompt
 * instead of the chooser.
 */
#include "screens/heroes/ui_inherit_begin.h"

#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/heroes.h"
#include "screens/heroes/hero_stage.h"
#include "screens/heroes/inheritance.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiInheritBegin> kScreenClass("ui_inherit_begin.CUiInheritBegin");

void onChooseFodder() {
    if (inheritance::candidates().empty())
        prompt::show("没有找到符合条件用于传承的卡牌！");
    else
        inheritance::openChooser();
}

} // namespace

CUiInheritBegin::CUiInheritBegin(const std::string& layout) : CWidget(layout) {
    at("inherit_hero").setImage(global::chooseInheritHeroImage);
    inheritance::addSilhouette(at("inherit_hero"));
    drawButtonLook(at("enter"), global::PurpleButtonPath, global::InheritButtonImage, false,
                   "ImageView");
    onTap("inherit_hero", onChooseFodder);
    onTap("exit", [] { layout_mgr::switchState("hero_list"); });
    onTap("enter", [] { prompt::show("你还没有选择用于传承的英雄！"); });
}

void CUiInheritBegin::onUpdataHeroInfo() {
    const ItemView card = inheritance::destination();
    // With no destination the former picture and plate stay as they are.
    if (!card)
        return;
    at("hero").setImage(rowOf(card).image);
    drawHeroPlate(at("hero_plate"), rowOf(card), card.lv(), {.grade = "grade"});
}

} // namespace qz
