// What players do to their own role: a new head, a new name, a potion.
#include "consts/game_set.h"
#include "rules/global_resources.h"
#include "rules/potions.h"
#include "server/area.h"
#include "server/world.h"

namespace qz::server {
namespace {

// Handles the head, the potions and the change of name, each paid for or checked on the server
// before the client gets its reply. Both requests set up their refusal reply first, so that a
// later failed check is answered in the message the client waits for. Potions are counted by kind
// in the role's use record, which the daily hook empties.
void setIcon(Request& request) {
    request.refuseInReply();
    const int icon = request.number("idx", 1, global::playerIcon.last());
    request.role.player().setIcon(icon);
    request.replyOk("SC_SetIconRet", Value::table({{"idx", icon}}));
}

void drink(Role& role, ToolRegainAttrType kind) {
    // The cap is checked against the count so far, before this potion is added to it.
    expect(isBelowPotionCap(role.player(), kind), "LimitReached");
    role.player().useItemInfo().add(kind, 1);
    if (kind == ToolRegainAttrType::Stamina) {
        role.payItem(GameSet.RegainStamina);
        role.addStamina(GameSet.RegainStaminaCount);
    } else {
        role.payItem(GameSet.RegaimEnergy);
        role.addEnergy(GameSet.RegaimEnergyCount);
    }
}

void changeName(Role& role, const std::string& name) {
    role.payItem(GameSet.RegaimName);
    role.world().expectFreeName(name);
    role.player().setName(name);
}

void useItem(Request& request) {
    // The number is held between the first and last kind before it is used, so the cast yields a
    // kind within that range.
    const auto kind = static_cast<ToolRegainAttrType>(request.number(
        "type", toInt(ToolRegainAttrType::Stamina), toInt(ToolRegainAttrType::ChangeName)));
    // Refusal and success send the same fields back, so the echo is built before anything can
    // fail.
    const Value echo =
        Value::table({{"type", kind}, {"isSpeed", request.payload["isSpeed"].truthy()}});
    request.refuseInReply(echo);
    if (kind == ToolRegainAttrType::ChangeName)
        changeName(request.role, request.text("name"));
    else
        drink(request.role, kind);
    request.replyOk("SC_UseItemRet", echo);
}

void forgetPotions(Role& role) {
    // An empty table sets the counts of both potions back at once.
    role.record().set(PlayerView::kUseItemInfo, Value::table());
}

const AreaRegistration area({
    .name = "profile",
    .requests = {{"CS_SetIcon", {setIcon, "SC_SetIconRet"}},
                 {"CS_UseItem", {useItem, "SC_UseItemRet"}}},
    .onNewDay = forgetPotions,
});

} // namespace
} // namespace qz::server
