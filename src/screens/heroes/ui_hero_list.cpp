/*
 * Lists the player's cards and leads from a row to the card's detail, its training or an
 * inheritance. onUpdataHeroListInfor counts the tools and sorts the bag keys into mRows; rows are
 * then drawn, and their taps handled, by an index into mRows, which is what ties a row to its
 * card. The handlers for training and inheriting count the tools again instead of relying on the
 * look of the buttons, and either name the first thing missing or open the next screen.
 */
#include "screens/heroes/ui_hero_list.h"

#include <algorithm>

#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "rules/bag_order.h"
#include "rules/global.h"
#include "rules/heroes.h"
#include "screens/heroes/hero_row.h"
#include "screens/heroes/ui_develop.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/heroes/ui_inherit_begin.h"
#include "screens/heroes/ui_spirit_break.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiHeroList> kScreenClass("ui_hero_list.CUiHeroList");

bool isFodder(int slotIndex) {
    return isInheritFodder(player(), bag(ItemType::Card).at(slotIndex));
}

ItemView chipsOf(const ItemView& card) {
    for (const ItemView& stack : bag(ItemType::Chip).all()) {
        // Stacks whose kind has no table row are passed over. If no stack belongs to the card, the
        // result is an empty view.
        const settings::ItemRow* chip = settings::Item.find(stack.typeId());
        if (chip && chip->cardId == card.typeId())
            return stack;
    }
    return {};
}

void openTraining(const ItemView& card) {
    layout_mgr::switchState("develop");
    layout_mgr::get<CUiDevelop>().onUpdataHeroInfo(card.slotIndex());
}

} // namespace

CUiHeroList::CUiHeroList(const std::string& layout)
    : CWidget(layout), mListView(bindList("list_view", "layouts/hero.json", kRowSpacing,
                                          &CUiHeroList::onUpdataHeroListNode)) {
    onRowTap(mListView, "hero", &CUiHeroList::onHeroInfor);
    onRowTap(mListView, "develop", &CUiHeroList::onHeroDevelop);
    onRowTap(mListView, "inherit", &CUiHeroList::onHeroInherit);
    // The list may be built while another state is current, and must not appear over it then.
    if (layout_mgr::state() != "hero_list")
        setVisible(false);
}

void CUiHeroList::enter(const std::string&, const std::string& previous) {
    onUpdataHeroListInfor(enterBagTab(ItemType::Card, previous));
}

void CUiHeroList::onUpdataHeroListInfor(bool fromTop) {
    // Comes before the list is filled, because drawing a row reads these counts.
    onComfirmToolsCount();
    mRows = bag_order::sortedKeys(bag(ItemType::Card), bag_order::cardList);
    mLastHero = mRows;
    mInheritHero.reset();
    mInheritCount = static_cast<int>(std::ranges::count_if(mRows, isFodder));
    mListView.initChildWithDataLength(std::ssize(mRows), fromTop);
}

void CUiHeroList::onComfirmToolsCount() {
    const BagView props = bag(ItemType::Prop);
    mDevelopCount = props.countOf(global::Card.Develop);
    mCommonInheritCount = props.countOf(global::Card.Inherit.NormalRune);
    mVipInheritCount = props.countOf(global::Card.Inherit.VipRune);
}

void CUiHeroList::onUpdataHeroListNode(Widget& row, int index) {
    const ItemView card = cardAt(index);
    if (!card)
        return;
    drawHeroRow(row, card);
    drawNewMark(row, card.isNew());

    // A trained card needs neither potions nor points, since the training screen can also reset
    // it. An untrained one with 4 points still needs at least one potion.
    const bool canTrain = isTrained(card) || (mDevelopCount > 0 && card.hidePoint() > 0);
    const bool canInherit = !isAtTopLevel(card) && mInheritCount > 0 && hasRune();
    drawButtonLook(row.at("develop"), global::ButtonPath, global::DevelopButtonImage, canTrain);
    drawButtonLook(row.at("inherit"), global::PurpleButtonPath, global::InheritButtonImage,
                   canInherit);
}

void CUiHeroList::onHeroInfor(int index) {
    const ItemView card = cardAt(index);
    markSeen(card, mListView, index);
    // With the tag "bag_hero", the detail's return button leads back to this list.
    hero_info::openOwnCard(mRows.at(index), card.isFit(), "bag_hero");
}

void CUiHeroList::onHeroDevelop(int index) {
    onComfirmToolsCount();
    const ItemView card = cardAt(index);
    if (!isTrained(card) && card.hidePoint() <= 0)
        offerBreakThrough(card);
    else if (!isTrained(card) && mDevelopCount <= 0)
        offerItemShop("缺少道具：培养药水！是否前往商城购买？");
    else
        openTraining(card);
}

void CUiHeroList::offerBreakThrough(const ItemView& card) {
    // A null step means that no further break-through exists. With needChip at 30, a stack of 29
    // gets the hint to collect more and one of 30 gets the question.
    const settings::BreakStep* step = nextBreakStep(card);
    const ItemView chips = chipsOf(card);
    if (!step)
        prompt::show("突破最高等级了,可以考虑重置潜力点！");
    else if (chips.count() < step->needChip)
        prompt::show("收集英魂碎片,突破可获得培养所需潜力点！");
    else
        message::confirm(
            "缺少潜力点,英魂碎片个数支持突破,是否前往突破？", this,
            [slot = chips.slotIndex()] { openBreakThrough(slot, CUiSpiritBreak::kFromHeroList); });
}

void CUiHeroList::onHeroInherit(int index) {
    onComfirmToolsCount();
    if (isAtTopLevel(cardAt(index))) {
        prompt::show("卡牌已经满级！");
    } else if (mInheritCount <= 0) {
        prompt::show("没有找到符合条件用于传承的卡牌！");
    } else if (!hasRune()) {
        offerItemShop("缺少道具：传承符！是否前往商城购买？");
    } else {
        mInheritHero = mRows.at(index);
        // Leaves the fodder other than the heir: with keys 3, 5 and 8, heir 5 and 8 not fodder,
        // only 3 stays. This can only shrink mLastHero, so the next choice relies on
        // onUpdataHeroListInfor having filled it again.
        std::erase_if(mLastHero, [this](int key) { return key == mInheritHero || !isFodder(key); });
        layout_mgr::switchState("inherit_begin");
        layout_mgr::get<CUiInheritBegin>().onUpdataHeroInfo();
    }
}

ItemView CUiHeroList::cardAt(int index) const {
    return bag(ItemType::Card).at(mRows.at(index));
}

} // namespace qz
