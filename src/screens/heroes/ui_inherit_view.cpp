/*
 * Carries one inheritance from preview to result. onUpdataInheritViewInfo records the fodder's
 * key, picks a rune and draws the preview; onInherit sends the request; onInheritRet starts the
 * absorption, after which showResult draws the gains. These steps share the fodder key, the rune
 * choice and mCanBreak, which blocks the rune place, the fodder place, the inherit button and the
 * exit while a request or absorption is under way. Rune counts are read from the bag at each use,
 * so no stored count can grow stale.
 */
#include "screens/heroes/ui_inherit_view.h"

#include <cmath>

#include "base/log.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/global.h"
#include "rules/growth.h"
#include "rules/heroes.h"
#include "screens/heroes/hero_stage.h"
#include "screens/heroes/inheritance.h"
#include "screens/items/bag_list.h"
#include "settings/growth_tables.h"

namespace qz {

struct CUiInheritView::Rune {
    int id;
    /// Its panel in the chooser, and the start of the names of that panel's controls.
    const char* panel;
    const char* name;
    const char* usedUpQuestion;

    /// The count of its stack; of its last, should the bag hold several.
    int held() const {
        int count = 0;
        for (const ItemView& item : bag(ItemType::Prop).all())
            if (item.typeId() == id)
                count = item.count();
        return count;
    }
};

namespace {

const layout_mgr::ScreenClass<CUiInheritView> kScreenClass("ui_inherit_view.CUiInheritView");

constexpr CUiInheritView::Rune kNormalRune{global::Card.Inherit.NormalRune, "common", "普通传承符",
                                           "普通传承符已用完！是否前往商城购买？"};
constexpr CUiInheritView::Rune kPerfectRune{global::Card.Inherit.VipRune, "vip", "完美传承符",
                                            "高级传承符已用完！是否前往商城购买？"};
constexpr std::string_view kNoRuneQuestion = "缺少道具：传承符！是否前往商城购买？";

constexpr PlateNames kHeroPlate{"hero_name", "hero_quality", "hero_grade", "elemnt"};
constexpr PlateNames kFodderPlate{"inherit_name", "inherit_quality", "inherit_grade",
                                  "inherit_elemnt"};

bool hasRune() {
    return kNormalRune.held() > 0 || kPerfectRune.held() > 0;
}

} // namespace

CUiInheritView::CUiInheritView(const std::string& layout)
    : CWidget(layout), mStage(*this),
      mRuneChooser(*this, root(), "layouts/inherit_choose_card.json") {
    drawStatIcons(at("result_panel"));
    onTap("card_image", &CUiInheritView::onRunePlace);
    onTap("inherit_Hero", &CUiInheritView::onFodderPlace);
    onTap("enter_inherit", &CUiInheritView::onInherit);
    onTap("title_bar.exit", &CUiInheritView::onExit);
    onTap("common_use", &CUiInheritView::onUseRune, &kNormalRune);
    onTap("vip_use", &CUiInheritView::onUseRune, &kPerfectRune);
    onTap(mRuneChooser.at("exit"), &CUiInheritView::closeRuneChooser);
    reset();
}

// Taps work again on each entry, whatever the last visit left in the flag.
void CUiInheritView::enter(const std::string&, const std::string&) {
    mCanBreak = true;
}

void CUiInheritView::endSignIn() {
    mStage.clear();
    reset();
    // Set here because the absorption's callback, which would otherwise lift the block, no longer
    // gets to do so.
    mCanBreak = true;
}

// Returns to the state without fodder. It leaves mCanBreak alone, so that onInheritRet can call it
// while the absorption still blocks the taps.
void CUiInheritView::reset() {
    mInheritChooseHero = 0;
    mIsUseHighCard = true;
    mRuneChooser.hide();
    for (const char* name : {"inherit_attr_panel.stars", "result_panel", "inherit_result_prmpt"})
        at(name).setVisible(false);
    for (const char* name : {"view_infor", "inherit_attr_panel"})
        at(name).setVisible(true);
    drawInheritButton(true);
}

void CUiInheritView::onUpdataInheritViewInfo(int chooseInherit) {
    reset();
    const ItemView heir = inheritance::destination();
    // reset has already run, so if either card is missing the screen stays empty instead of
    // keeping the former pair.
    if (!heir || !bag(ItemType::Card).at(chooseInherit))
        return;
    mInheritChooseHero = chooseInherit;
    // The normal rune is preselected only when it is the sole kind held. With 0 perfect and 4
    // normal this is false; with 0 of both it is true, and drawRunePlace then shows the unknown
    // icon in grey.
    mIsUseHighCard = kPerfectRune.held() > 0 || !hasRune();

    const settings::ItemRow& heirRow = rowOf(heir);
    const settings::ItemRow& fodderRow = rowOf(fodder());
    mStage.show(heirRow.image, fodderRow.image);
    drawHeroPlate(at("hero_plate"), heirRow, heir.lv(), kHeroPlate);
    drawHeroPlate(at("inherit_attr_panel"), fodderRow, fodder().lv(), kFodderPlate);
    at("inherit_attr_panel.stars").setVisible(true);
    at("inherit_contribution").setText(format("%s贡献经验：", fodderRow.name));
    at("up_grade").setText(format("%s的等级：", heirRow.name));
    drawRunePlace();
    drawInheritButton(hasRune());
    setInheritLv();
}

void CUiInheritView::drawRunePlace() {
    const settings::ItemRow& item = settings::Item.at(chosenRune().id);
    const bool held = hasRune();
    at("card_image").setImage(held ? item.icon : global::iconUnKnow);
    at("card_outline").setImage(global::qualityPath[held ? item.quality : Quality::White]);
    at("card_image").setGrey(!held);
    at("card_outline").setGrey(!held);
    at("card_name").setText(held ? chosenRune().name : "");
}

void CUiInheritView::drawRuneOffer(const Rune& rune) {
    const settings::ItemRow& item = settings::Item.at(rune.id);
    // Control names are built from the rune's panel: "vip" with "count" gives "vip_count".
    const auto part = [&](const char* suffix) -> Widget& {
        return mRuneChooser.at(format("%s_%s", rune.panel, suffix));
    };
    part("count").setNumber(rune.held());
    part("image").setImage(item.icon);
    part("outline").setImage(global::qualityPath[item.quality]);
    part("describe").setText(item.desc);
    part("name").setText(item.name);
    drawButtonLook(part("use"), global::ButtonPath, global::SureButtonImage, rune.held() > 0);
}

void CUiInheritView::drawInheritButton(bool normal) {
    drawButtonLook(at("enter_inherit"), global::PurpleButtonPath, global::InheritButtonImage,
                   normal);
}

// Previews the level that the heir would reach. It depends on both the fodder and the rune choice,
// so it has to run again after either changes. An heir whose type has no CardExp table keeps its
// own level as the end level, and the experience shown is left untouched.
void CUiInheritView::setInheritLv() {
    const ItemView heir = inheritance::destination();
    int level = heir.lv();
    if (const Numbered<int>* needed = settings::CardExp.find(heir.typeId())) {
        const double exp = growth::inheritedExp(fodder(), mIsUseHighCard);
        at("exp").setNumber(std::ceil(exp));
        level = growth::levelWithExp(heir, exp);
        if (!needed->find(heir.lv()))
            log::warn("卡牌%s的等级已满！", heir.typeId());
    }
    at("grade_begin").setNumber(heir.lv());
    at("grade_end").setNumber(level);
}

void CUiInheritView::onRunePlace() {
    if (!mCanBreak)
        return;
    // The rune is checked before the fodder here, so with neither the player is offered the shop;
    // onInherit checks in the opposite order and asks for the fodder first.
    if (!hasRune()) {
        offerItemShop(kNoRuneQuestion);
    } else if (!fodder()) {
        prompt::show("选个被传承的英雄吧！");
    } else {
        drawRuneOffer(kNormalRune);
        drawRuneOffer(kPerfectRune);
        mRuneChooser.popIn("choose_panel");
    }
}

void CUiInheritView::onUseRune(const Rune* rune) {
    // The chooser shows both kinds whatever their counts, so a kind with 0 left can still be
    // tapped. The present choice then stays and the chooser remains open.
    if (rune->held() <= 0) {
        offerItemShop(rune->usedUpQuestion);
        return;
    }
    // The kinds are told apart by address, so callers must pass one of the two constants; a copy
    // of the perfect rune would count as the normal one.
    mIsUseHighCard = rune == &kPerfectRune;
    drawRunePlace();
    closeRuneChooser();
}

// Closing also redraws the preview, which is why onUseRune sets the new choice before it calls
// this.
void CUiInheritView::closeRuneChooser() {
    mRuneChooser.hide();
    setInheritLv();
}

void CUiInheritView::onInherit() {
    if (!mCanBreak)
        return;
    const ItemView heir = inheritance::destination();
    if (!fodder()) {
        prompt::show("还没选择被传承的英雄！");
    } else if (!hasRune()) {
        offerItemShop(kNoRuneQuestion);
    } else if (isAtTopLevel(heir)) {
        prompt::show("卡牌已经满级,暂时不能传承哦！");
    } else {
        // The block goes up before the request leaves, so a second tap cannot send the same fodder
        // again. The lock is handed the callback that lifts it.
        mCanBreak = false;
        mRequest.engage([this] { mCanBreak = true; });
        network_mgr::send("CardInherit", Value::table({{"src", mInheritChooseHero},
                                                       {"dest", heir.slotIndex()},
                                                       {"rune", chosenRune().id}}));
    }
}

void CUiInheritView::onInheritRet(const Value& msgData) {
    mRequest.release();
    // A reply can arrive after endSignIn has cleared the fodder; there is then nothing to absorb.
    if (mInheritChooseHero == 0)
        return;
    // Blocked anew, since enter or the lock's callback may have lifted the block after the request
    // was sent.
    mCanBreak = false;
    // The message is captured by value because the callback may run after the caller's reference
    // has ended.
    mStage.absorb([this, msgData] {
        showResult(msgData);
        mCanBreak = true;
    });
    // The key must leave the shared candidates before reset sets it to 0; the other way round, 0
    // would be looked for and the consumed card would stay on offer.
    std::erase(inheritance::candidates(), mInheritChooseHero);
    reset();
}

void CUiInheritView::showResult(const Value& gains) {
    for (const char* name : {"view_infor", "inherit_attr_panel"})
        at(name).setVisible(false);
    for (const char* name : {"result_panel", "inherit_result_prmpt"})
        at(name).setVisible(true);
    drawInheritButton(false);

    const ItemView heir = inheritance::destination();
    if (!heir)
        return;
    at("hero_grade").setNumber(heir.lv());
    drawGain("attack", heir.attk(), gains["atk"].asNumber());
    drawGain("defense", heir.def(), gains["def"].asNumber());
    drawGain("blood", heir.hp(), gains["hp"].asNumber());
}

// The stat passed in already contains the gain, so the gain is taken off for both numbers and
// written separately beside the second. A value of 120 with a gain of 20 shows 100 before, then
// 100 and +20. A gain of 0 or less leaves the addition blank.
void CUiInheritView::drawGain(const std::string& stat, double value, double gain) {
    at(stat + "_count_before").setNumber(std::ceil(value - gain));
    at(stat + "_count_end").setNumber(std::ceil(value - gain));
    at(stat + "_count_end_add").setText(gain > 0 ? format("+%d", std::ceil(gain)) : "");
}

void CUiInheritView::onFodderPlace() {
    if (mCanBreak)
        inheritance::openChooser();
}

void CUiInheritView::onExit() {
    if (mCanBreak)
        layout_mgr::switchState("hero_list");
}

// Callers test the result for emptiness to learn whether a fodder is chosen, so this relies on no
// card having the bag key 0.
ItemView CUiInheritView::fodder() const {
    return bag(ItemType::Card).at(mInheritChooseHero);
}

const CUiInheritView::Rune& CUiInheritView::chosenRune() const {
    return mIsUseHighCard ? kPerfectRune : kNormalRune;
}

} // namespace qz
