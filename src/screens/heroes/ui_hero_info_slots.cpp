// The hero detail's innate skill and five fitting slots, their popups, and auto-equip.

#include <cmath>

#include "core/format.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/common_fun.h"
#include "rules/global_resources.h"
#include "screens/heroes/fitting.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/heroes/ui_lineup_info.h"
#include "screens/items/ui_equip_strengh.h"
#include "screens/items/ui_skill_up_grade.h"

namespace qz {
namespace {

constexpr const char* kInnateWidget = "skill_1";

struct SlotLook {
    const char* widget;
    /// The number of its empty picture in `equipIconPath`.
    int emptyPicture;
    const char* nothingFits;
};

/// By CardEquipPos.
const Numbered<SlotLook> kSlotLooks{
    {"skill_2", 4, "没有可装备的技能"}, {"skill_3", 4, "没有可装备的技能"},
    {"equip_1", 1, "没有可装备的首饰"}, {"equip_2", 2, "没有可装备的衣服"},
    {"equip_3", 3, "没有可装备的武器"},
};

// Leaves "prop" to the caller, which puts a skill's level or a piece's forge there.
void drawFilled(Widget& slot, const settings::ItemRow& item) {
    slot.at("image").setImage(item.icon);
    drawItemName(slot.at("name"), item);
    slot.at("outline").setVisible(true);
    slot.at("outline").setImage(global::EquipqualityPath[item.quality]);
}

void drawSkill(Widget& slot, const settings::ItemRow& book, int lv) {
    drawFilled(slot, book);
    slot.at("prop").setVisible(true);
    slot.at("prop").setNumber(lv);
}

// The same widget serves one card after another, so what drawFilled and drawSkill have shown must
// be emptied or hidden here.
void drawEmpty(Widget& slot, const SlotLook& look) {
    slot.at("image").setImage(global::equipIconPath[look.emptyPicture]);
    slot.at("name").setText("");
    slot.at("outline").setVisible(false);
    slot.at("prop").setVisible(false);
}

/// Another player's equipment comes without its speed.
EquipPopup::Facts factsOf(const ItemView& piece) {
    const settings::ItemRow& row = rowOf(piece);
    // A speed of 0 is taken as one that was not sent and is worked out from the row's limitLv and
    // speedRate and the piece's forge. The figures are rounded up, so 12.1 reads 13.
    const double speed = piece.speed() != 0
                             ? piece.speed()
                             : common_fun::getEquipSpeed(row.limitLv, piece.forge(), row.speedRate);
    return {piece.typeId(), std::ceil(piece.attr()), std::ceil(speed), piece.forge()};
}

} // namespace

// Each slot's tap carries its position, but the popups' buttons carry none: their handlers rely on
// the mPos that the last tap left.
void CUiHeroInfo::bindSlots() {
    onTap(kInnateWidget, &CUiHeroInfo::onInnateSkill);
    for (const CardEquipPos slot : fitting::kSlots)
        onTap(kSlotLooks.at(slot).widget, &CUiHeroInfo::onLineupinfo, slot);
    onTap(mSkillinfor.at("lineup_change"), &CUiHeroInfo::onSkillinforChange);
    onTap(mEquipinfor.at("lineup_change"), &CUiHeroInfo::onEquipinforChange);
    onTap(mSkillinfor.at("up_grade"), &CUiHeroInfo::onGiftSkillUpGrade);
    onTap(mEquipinfor.at("up_grade"), &CUiHeroInfo::onEquipUpGrade);
}

// An own card is looked up in the bag on every call, so a change there shows at the next drawing.
// The catalogue mode, and the time before the first show, give mPreview.
ItemView CUiHeroInfo::shownCard() const {
    if (mSkillEquipID == Mode::Own)
        return bag(ItemType::Card).at(mShownId);
    return mSkillEquipID == Mode::OtherPlayer ? mLineupIdList.at(mLineupId) : mPreview;
}

// Another player's items come inside the lineup record and are read from there; the other modes
// look for the item through fittedItem.
ItemView CUiHeroInfo::itemIn(CardEquipPos slot) const {
    if (mSkillEquipID == Mode::OtherPlayer)
        return mLineupIdList.at(mLineupId).equips().at(slot);
    return fitting::fittedItem(shownCard(), slot);
}

void CUiHeroInfo::drawSlots() {
    const ItemView card = shownCard();
    drawSkill(at(kInnateWidget), settings::Item.at(rowOf(card).geniusSkill),
              card.geniusSkill().lv());
    for (const CardEquipPos slot : fitting::kSlots)
        drawSlot(slot);
    onResetSkill();
}

void CUiHeroInfo::drawSlot(CardEquipPos slot) {
    const SlotLook& look = kSlotLooks.at(slot);
    Widget& widget = at(look.widget);
    const ItemView item = itemIn(slot);
    if (!item) {
        drawEmpty(widget, look);
    } else if (isSkillSlot(slot)) {
        drawSkill(widget, rowOf(item), item.lv());
    } else {
        drawFilled(widget, rowOf(item));
        drawForge(widget.at("prop"), item.forge());
    }
}

// A filled slot is uncovered and can be tapped. An empty one can be tapped and is marked while
// editing, and is otherwise covered with touch off. This keeps onEmptySlot to the time of editing,
// when mCard_id is the card shown.
void CUiHeroInfo::onResetSkill() {
    for (const CardEquipPos slot : fitting::kSlots) {
        const char* name = kSlotLooks.at(slot).widget;
        const bool isEmpty = !itemIn(slot);
        const bool isClosed = isEmpty && !mEditing;
        at(format("becloud_%s", name)).setVisible(isClosed);
        at(name).setTouchEnabled(!isClosed);
        at(name).at("fillable").setVisible(isEmpty && mEditing);
    }
}

void CUiHeroInfo::onCloseBox() {
    mSkillinfor.hide();
    mEquipinfor.hide();
}

void CUiHeroInfo::onInnateSkill() {
    // Having no slot tells onGiftSkillUpGrade to take the innate skill. "lineup_change" is not
    // among the buttons offered here, because openChooser needs a slot.
    mPos.reset();
    if (mEditing)
        mSkillinfor.offer({"lineup_ensure", "up_grade"});
    else
        mSkillinfor.offer({"enter"});
    const ItemView card = shownCard();
    mSkillinfor.show(rowOf(card).geniusSkill, card.geniusSkill().lv(), PercentBy::BuffType);
}

void CUiHeroInfo::onLineupinfo(CardEquipPos slot) {
    // Set before the test for an empty slot, because openChooser reads it for empty and filled
    // slots alike.
    mPos = slot;
    const ItemView item = itemIn(slot);
    if (!item) {
        onEmptySlot(slot);
        return;
    }
    const auto offerButtons = [this](ItemPopup& popup) {
        if (mEditing)
            popup.offer({"lineup_change", "up_grade"});
        else
            popup.offer({"enter"});
    };
    if (isSkillSlot(slot)) {
        offerButtons(mSkillinfor);
        mSkillinfor.show(item.typeId(), item.lv(), PercentBy::BuffType);
    } else {
        offerButtons(mEquipinfor);
        mEquipinfor.show(factsOf(item));
    }
}

void CUiHeroInfo::onEmptySlot(CardEquipPos slot) {
    // For a skill slot anything in the skill bag counts as a choice; equipment counts only if it
    // suits this slot.
    const bool hasChoice =
        isSkillSlot(slot) ? !bag(ItemType::Skill).empty() : !fitting::equipmentFor(slot).empty();
    if (hasChoice)
        openChooser();
    else
        prompt::show(kSlotLooks.at(slot).nothingFits);
}

void CUiHeroInfo::openChooser() {
    onCloseBox();
    layout_mgr::switchState("lineup_view");
    auto& chooser = layout_mgr::get<CUiLineupInfo>();
    // value() throws if no slot was tapped, so the plain reads of mPos after it can rely on one.
    if (isSkillSlot(mPos.value()))
        chooser.onUpdateSkilllist(mCard_id, *mPos);
    else
        chooser.onUpdateEquiplist(mCard_id, *mPos);
}

void CUiHeroInfo::onSkillinforChange() {
    openChooser();
}

void CUiHeroInfo::onEquipinforChange() {
    openChooser();
}

void CUiHeroInfo::onGiftSkillUpGrade() {
    layout_mgr::switchState("skill_up_grade");
    auto& upgrade = layout_mgr::get<CUiSkillUpGrade>();
    // A fitted skill is passed by its own bag key, the innate one by its card alone. mCard_id is
    // the right card in both calls, because "up_grade" is offered only while editing.
    if (mPos)
        upgrade.onUpdataSkillUpGradeInfo(itemIn(*mPos).slotIndex(), mCard_id, mLastState);
    else
        upgrade.onUpdataGiftSkillUpGradeInfo(mCard_id, mLastState);
}

void CUiHeroInfo::onEquipUpGrade() {
    const int piece = itemIn(mPos.value()).slotIndex();
    layout_mgr::switchState("equip_strengh");
    layout_mgr::get<CUiEquipStrengh>().onSetEquipStrenghShow(piece, mCard_id, mLastState);
}

// Needs the mode and mShownId to be set, since the candidates depend on the level of the card
// shown.
void CUiHeroInfo::onChangeSkillEquip() {
    fitting::Candidates candidates = fitting::candidatesFor(bags(), shownCard().lv());
    mSkillList = std::move(candidates.skills);
    mEquipList = std::move(candidates.equipment);
}

void CUiHeroInfo::onRecommend() {
    // The card is read as it is now, while the candidates are those gathered when it was last
    // shown for editing. Each choice goes out as its own request, and an empty result sends
    // nothing.
    const ItemView card = bag(ItemType::Card).at(mCard_id);
    for (const fitting::Choice& choice : fitting::autoEquip(card, {mSkillList, mEquipList}))
        fitting::request(mCard_id, choice);
}

} // namespace qz
