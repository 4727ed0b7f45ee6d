// The lineup, what its cards wear, and the view of it that other players get.

#include "rules/lineup.h"

#include "consts/game_set.h"
#include "platform/clock.h"
#include "rules/fitting.h"
#include "rules/heroes.h"
#include "rules/records/lineup_info.h"
#include "server/area.h"
#include "server/cards.h"
#include "server/world.h"

namespace qz::server {
namespace {

// Changes which cards stand in the lineup and what they wear, and builds the view of a lineup that
// another player sees. Moves are applied to a working lineup first; the role's stored positions
// and the isFit flags of its cards are then rewritten from the result. Card and item point at each
// other, so wear, which fitItem and equipVeteranLineup share, undoes old links before it makes new
// ones. showLineup changes nothing and hands out copies of chosen fields.
void applyMoves(Role& role, const std::vector<Value>& moves) {
    expect(!moves.empty() && std::ssize(moves) <= GameSet.MaxLineupNum);
    Lineup lineup = lineupOf(role.player());
    for (const Value& move : moves) {
        const int card = role.item(ItemType::Card, checkedNumber(move["srcIdx"])).slotIndex();
        placeCard(lineup, card, checkedNumber(move["tarIdx"], 1, GameSet.MaxLineupNum));
        role.resend(ItemType::Card, card);
    }

    // Runs while the role still has its old lineup, so that cards about to leave it lose their
    // flag. If cards 4 and 7 give way to 7 and 9, then 4 stays cleared, 7 is cleared and set
    // again, and 9 is set.
    for (const auto& [position, card] : role.lineup())
        card.setIsFit(false);
    role.player().lineupInfo().clear();
    for (const auto& [position, card] : lineup) {
        role.player().lineupInfo().set(position, card);
        role.item(ItemType::Card, card).setIsFit(true);
    }

    // The positions lead the client to its lineup screen, and the cards then make it redraw. It
    // needs both, in this order, even when one of them has not changed.
    role.resend(PlayerView::kLineupInfo);
    role.syncPlayer();
}

void fitCard(Request& request) {
    applyMoves(request.role, {request.payload});
}

void fitCardAll(Request& request) {
    applyMoves(request.role, request.payload.sequence());
}

/// Takes the item off whoever wears it, and what the card wore in the slot.
void wear(Role& role, const ItemView& card, CardEquipPos slot, const ItemView& item) {
    const ItemType type = bagOfSlot(slot);
    // What the slot held must be released first, or that item would go on counting as worn by a
    // card that no longer refers to it.
    if (const std::optional<int> worn = card.equipInfo().find(slot))
        role.unfit(type, role.item(type, *worn));
    // The item may be on another card, or already in this very slot; either way it is released
    // here and linked afresh below.
    role.unfit(type, item);
    // The link has two ends: the card keeps the item's bag index under the slot, and the item
    // keeps the card's index. Both must change together.
    card.equipInfo().set(slot, item.slotIndex());
    item.setIsFit(true);
    item.setFitIndex(card.slotIndex());
}

void fitItem(Request& request) {
    Role& role = request.role;
    const auto slot = static_cast<CardEquipPos>(
        request.number("pos", toInt(CardEquipPos::Skill1), toInt(CardEquipPos::Weapon)));
    const ItemType type = bagOfSlot(slot);
    // The bag follows from the slot, so the client's `bagIdx` is not used to pick the item; it
    // merely has to agree.
    expect(request.number("bagIdx") == toInt(type));
    const ItemView card = role.item(ItemType::Card, request.number("tarIdx"));
    const ItemView item = role.item(type, request.number("srcIdx"));
    // Equipment has two more conditions: its equipPoint must belong to the chosen slot, and the
    // card must have reached limitLv. With a limitLv of 20, a card of level 20 passes and one of
    // 19 is refused.
    if (type == ItemType::Equip) {
        expect(egame::slotFor(rowOf(item).equipPoint) == slot);
        expect(card.lv() >= rowOf(item).limitLv, "CardLevelTooLow");
    }

    wear(role, card, slot, item);
    role.resend(ItemType::Card, card.slotIndex());
}

/// A veteran's lineup wears the best of its bags, chosen as the hero screen's own button does.
void equipVeteranLineup(Role& role) {
    // Each card puts on its choices before autoEquip runs for the next one, so the order of the
    // lineup decides who chooses first.
    for (const auto& [position, card] : role.lineup())
        for (const fitting::Choice& choice : fitting::autoEquip(role.bags(), card))
            wear(role, card, choice.slot, role.item(bagOfSlot(choice.slot), choice.item));
    role.refresh();
}

// Values are cloned, so changing the copy cannot reach into the owner's item.
Value copyFields(const ItemView& item, std::initializer_list<const char*> fields) {
    const Value copy = Value::table();
    for (const char* field : fields)
        copy.set(field, item.value()[field].clone());
    return copy;
}

ShownCardView shownCard(const Role& owner, const ItemView& card) {
    using Item = ItemView;
    const ShownCardView shown(
        copyFields(card, {Item::kTypeId, Item::kLv, Item::kFight, Item::kSpeed, Item::kHp,
                          Item::kAttk, Item::kDef, Item::kCritRate, Item::kHit, Item::kDodge,
                          Item::kHpResume, Item::kBreakOutLv, Item::kMuiSkill}));
    shown.geniusSkill().setLv(card.geniusSkill().lv());
    // equipInfo holds indexes into the owner's bags, which mean nothing to another player. Each is
    // looked up in the bag that belongs to its slot and replaced by a copy of the item's own
    // fields.
    for (const auto& [slot, key] : card.equipInfo().entries()) {
        const ItemView item = owner.item(classFittedAt(slot), key);
        shown.equips().set(
            slot, Item(copyFields(item, {Item::kTypeId, Item::kLv, Item::kForge, Item::kAttr})));
    }
    return shown;
}

void showLineup(Request& request) {
    request.refuseInReply();
    const Role& owner = request.role.world().role(request.number("playerId"));
    const PlayerView player = owner.player();
    const LineupInfoView info(Value::table({{"playerId", owner.id()},
                                            {"playerName", player.name()},
                                            {LineupInfoView::kPlayerLv, player.lv()},
                                            {"icon", player.icon()},
                                            {"vip", player.vip()},
                                            {"loginTime", owner.loginTime()},
                                            {"leaveTime", owner.leaveTime()},
                                            {"searchTime", platform::clock::now()}}));
    for (const auto& [position, card] : owner.lineup())
        info.cards().set(position, shownCard(owner, card));
    request.replyOk("QuestPlrAllInfoRet", Value::table({{"info", info.value()}}));
}

const AreaRegistration area({.name = "lineup",
                             .requests = {{"FitCard", fitCard},
                                          {"CS_FitCardAll", fitCardAll},
                                          {"FitItem", fitItem},
                                          {"QuestPlrAllInfo", {showLineup, "QuestPlrAllInfoRet"}}},
                             .onVeteran = equipVeteranLineup});

} // namespace
} // namespace qz::server
