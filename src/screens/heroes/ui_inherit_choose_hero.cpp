/*
 * Lets the player pick one card out of the inheritance candidates and passes its bag key to the
 * inheritance view. onUpdataChooseHeroInfo must run first: it copies the candidates into mRows,
 * which ties each list row to a key. Taps move mChoose, a row index, and onConfirm turns that
 * index back into a key. drawRow reads both, so a row drawn again shows the present choice.
 */
#include "screens/heroes/ui_inherit_choose_hero.h"

#include <cmath>

#include "core/format.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/heroes.h"
#include "screens/heroes/inheritance.h"
#include "screens/heroes/ui_inherit_begin.h"
#include "screens/heroes/ui_inherit_view.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiInheritChooseHero>
    kScreenClass("ui_inherit_choose_hero.CUiInheritChooseHero");

void onBack() {
    layout_mgr::switchState("inherit_begin");
    layout_mgr::get<CUiInheritBegin>().onUpdataHeroInfo();
}

} // namespace

CUiInheritChooseHero::CUiInheritChooseHero(const std::string& layout)
    : CWidget(layout), mListView(bindList("hero_panel", "layouts/inherit_hero.json", kRowSpacing,
                                          &CUiInheritChooseHero::drawRow)) {
    onRowToggle(mListView, "choose", &CUiInheritChooseHero::onChoose);
    onTap("enter_panel", &CUiInheritChooseHero::onConfirm);
    onTap("back_panel", onBack);
}

void CUiInheritChooseHero::onUpdataChooseHeroInfo() {
    // The choice is an index into the old rows, so it goes before they are replaced; a kept 2
    // would point at whichever card is third in the new list.
    mChoose.reset();
    mRows = inheritance::candidates();
    drawConfirmButton();
    at("empty").setVisible(mRows.empty());
    mListView.initChildWithDataLength(std::ssize(mRows), true);
}

void CUiInheritChooseHero::drawRow(Widget& row, int index) {
    const ItemView card = bag(ItemType::Card).at(mRows.at(index));
    if (!card)
        return;
    const settings::ItemRow& hero = rowOf(card);
    row.at("image").setImage(hero.icon);
    row.at("out_line").setImage(global::qualityPathSmall[hero.quality]);
    row.at("elemnt").setImage(global::heroElementSmall[hero.elemnt]);
    drawItemName(row.at("name"), hero);
    drawStars(row, hero.star);
    row.at("rank_count").setNumber(card.lv());
    row.at("attack_count").setNumber(std::floor(card.fight()));
    row.at("break").setVisible(card.breakOutLv() != 0);
    row.at("break").setText(format("【突破%d层】", card.breakOutLv()));

    // An empty mChoose equals no index, so every row is drawn unselected until something is
    // chosen.
    drawChoice(row, index == mChoose);
    row.at("choose").setTouchEnabled(true);
}

void CUiInheritChooseHero::drawChoice(Widget& row, bool chosen) {
    row.setImage(chosen ? global::RaidChapterPath.Choose : global::RaidChapterPath.Normal);
    row.at("choose").setSelected(chosen);
}

void CUiInheritChooseHero::drawConfirmButton() {
    drawButtonLook(at("enter_panel"), global::ButtonPath, global::SureButtonImage,
                   mChoose.has_value(), "enter");
}

void CUiInheritChooseHero::onChoose(int index, bool checked) {
    // Only a box that becomes selected chooses: the chosen row's box takes touches again once the
    // row is drawn anew, and a tap that clears it changes nothing.
    if (!checked)
        return;
    if (mChoose == index)
        return;
    // A row without a widget on show needs no repainting: drawRow compares its index with mChoose
    // when it is next drawn.
    if (Widget* earlier = mChoose ? mListView.slotShowing(*mChoose) : nullptr) {
        drawChoice(*earlier, false);
        earlier->at("choose").setTouchEnabled(true);
    }
    if (Widget* row = mListView.slotShowing(index)) {
        drawChoice(*row, true);
        row->at("choose").setTouchEnabled(false);
    }
    // Until here mChoose still names the earlier row, which the lines above need to find its
    // widget.
    mChoose = index;
    drawConfirmButton();
}

void CUiInheritChooseHero::onConfirm() {
    if (!mChoose) {
        prompt::show("还没有选择被吞噬的卡牌哦！");
        return;
    }
    const int fodder = mRows.at(*mChoose);
    layout_mgr::switchState("inherit_view");
    layout_mgr::get<CUiInheritView>().onUpdataInheritViewInfo(fodder);
}

} // namespace qz
