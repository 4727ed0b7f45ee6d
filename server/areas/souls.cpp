// Hero souls recruit their hero and pay for its break-throughs.
#include <algorithm>

#include "rules/growth.h"
#include "rules/heroes.h"
#include "server/area.h"

namespace qz::server {
namespace {

using growth::RecruitType;

/// Pays with the hero's own chips first and with universal ones for the rest. Returns how many of
/// its own were spent.
int payChips(Role& role, const settings::ItemRow& chip, int need) {
    // Own chips are used up to the need. With 12 of its own and a need of 30, 12 are spent here
    // and 18 universal ones of the same quality must cover the rest.
    const int own = std::min(role.bag(ItemType::Chip).countOf(chip.id), need);
    if (own < need) {
        const ItemView universal = growth::universalChips(role.bags(), chip.quality);
        expect(universal.count() >= need - own, "NotEnoughChip");
        role.payItem(universal.typeId(), need - own);
    }
    role.payItem(chip.id, own);
    return own;
}

void recruit(Request& request) {
    request.refuseInReply();
    Role& role = request.role;
    const growth::SoulStack stack(role.bags(), role.item(ItemType::Chip, request.number("idx")));
    // Universal chips belong to no single hero, so they can fill a gap but cannot be the stack
    // that is recruited from.
    expect(!stack.isUniversal());
    expect(!stack.isOwned(), "CardAlreadyOwned");

    payChips(role, *stack.chip, stack.chip->chipNum);
    role.give(stack.hero->id);
    const auto type = stack.suffices() ? RecruitType::OwnChips : RecruitType::WithUniversalChips;
    request.replyOk("SC_ChipToCardRet", Value::table({{"type", type}}));
}

void breakThrough(Request& request) {
    const ItemView card = request.role.item(ItemType::Card, request.number("idx"));
    // No further step means the hero has had its last break-through, and the request is refused
    // before any chip is paid.
    const settings::BreakStep* step = nextBreakStep(card);
    expect(step != nullptr, "LevelMax");

    // Holds the hero's own chips alone. If a step needs 50 and 35 are its own, the reply reports
    // 35, and the 15 universal ones are not in that figure.
    const int spent = payChips(request.role, settings::Item.at(rowOf(card).chipId), step->needChip);
    card.setBreakOutLv(card.breakOutLv() + 1);
    card.setHidePoint(card.hidePoint() + step->addPoint);
    request.reply("HidePointAdvanceRet",
                  Value::table({{"costSouls", spent}, {"growPoints", step->addPoint}}));
}

const AreaRegistration area({.name = "souls",
                             .requests = {{"CS_ChipToCard", {recruit, "SC_ChipToCardRet"}},
                                          {"HidePointAdvance", breakThrough}}});

} // namespace
} // namespace qz::server
