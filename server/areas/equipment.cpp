// Selling, strengthening, making and upgrading.
#include "rules/equipment.h"

#include "platform/random.h"
#include "server/area.h"
#include "settings/growth_tables.h"
#include "settings/item_tables.h"

namespace qz::server {
namespace {

using equipment::Quote;

void sell(Request& request) {
    Role& role = request.role;
    // The cast accepts any number; the check below narrows it to the two bags that can be sold
    // from.
    const auto type = static_cast<ItemType>(request.number("bagType"));
    const std::vector<Value> slots = request.payload["info"].sequence();
    expect((type == ItemType::Equip || type == ItemType::Prop) && !slots.empty());
    for (const Value& slot : slots) {
        const ItemView item = role.item(type, checkedNumber(slot));
        expect(!item.isFit(), "ItemInUse");
        // The price is read while the item is still in its slot.
        role.addMoney(equipment::salePrice(item));
        role.remove(type, item.slotIndex());
    }
    request.reply("SellItemRet", Value::table({{"bagType", type}, {"info", Value::list(slots)}}));
}

/// One level as a rule; with luck, which grows with the VIP level, two or three.
int rollForgeGain(int vip) {
    const Numbered<int>& rates = settings::EquipForgeRate.at(vip);
    int roll = platform::random::between(1, 100);
    // Goes from the largest gain down, subtracting each rate from a single roll. With rates of 5
    // for three levels and 15 for two, a roll up to 5 gives three, 6 to 20 gives two, and the rest
    // falls through to one. A negative rate counts as 0, or it would raise the roll.
    for (int gain = rates.last(); gain > 1; --gain) {
        roll -= std::max(rates.at(gain), 0);
        if (roll <= 0)
            return gain;
    }
    return 1;
}

void strengthen(Request& request) {
    Role& role = request.role;
    const ItemView piece = role.item(ItemType::Equip, request.number("idx"));
    // No cost means that there is no further level. The cap is a separate limit, which depends on
    // the player, and gets a refusal of its own.
    const std::optional<int> cost = equipment::forgeCost(piece);
    const int cap = equipment::forgeCap(role.player());
    expect(cost.has_value(), "LevelMax");
    expect(piece.forge() < cap, "LevelTooLow");
    role.payMoney(*cost);

    // A lucky roll must not pass the player's cap or the last row of the table: a piece at 9 with
    // a highest level of 10 gains one level even on a roll of three. The cost was paid once,
    // whatever the gain.
    const int highest = std::min(cap, settings::EquipForge.rows().rbegin()->first);
    const int gain = std::min(rollForgeGain(role.player().vip()), highest - piece.forge());
    piece.setForge(piece.forge() + gain);
    // `lv` is the number of levels gained, not the new level.
    request.reply("EquipForgeRet", Value::table({{"idx", piece.slotIndex()}, {"lv", gain}}));
}

/// Takes what is held of each material. The premium way, which is for a shortage only, pays for
/// the rest.
void payFor(Role& role, const Quote& quote, bool premium) {
    if (premium) {
        // The premium way is refused when nothing is missing.
        expect(quote.isShort());
        role.payRmb(quote.rmb);
    } else {
        expect(!quote.isShort(), "NotEnoughMaterial");
    }
    for (const equipment::Material& material : quote.materials) {
        // The part that the player holds: of 5 needed with 2 missing, 3 are taken here, and
        // quote.rmb stands for the rest.
        const std::size_t used = static_cast<std::size_t>(material.num - material.missing());
        if (used == 0 || !material.counted)
            continue;
        // Pieces of equipment lie in slots of their own and are removed one by one; other
        // materials are paid by type and number.
        if (settings::Item.at(material.id).itemClass != ItemType::Equip) {
            role.payItem(material.id, static_cast<int>(used));
            continue;
        }
        std::vector<ItemView> pieces = equipment::piecesOf(role.bags(), material.id);
        // The smaller of the two sizes, so the list is only ever cut and never padded with empty
        // views.
        pieces.resize(std::min(pieces.size(), used));
        for (const ItemView& piece : pieces)
            role.remove(ItemType::Equip, piece.slotIndex());
    }
}

Value productFields(int type, int slotIndex = 0) {
    // A refusal has no product to point to, and leaves slotIndex at 0.
    return Value::table({{"bagType", ItemType::Equip}, {"slotIndex", slotIndex}, {"type", type}});
}

void make(Request& request) {
    Role& role = request.role;
    const int type =
        request.number("type", toInt(MakeEquipType::Normal), toInt(MakeEquipType::Rmb));
    // The type is part of the refusal's fields and so has to be read first. A bad type is
    // therefore still refused with an OpResult.
    request.refuseInReply(productFields(type));
    const int blueprintId = role.item(ItemType::Prop, request.number("idx")).typeId();
    // The quote is taken from the bags before anything is paid, and payFor() relies on its counts.
    const Quote quote = equipment::quoteMake(role.bags(), blueprintId);
    expect(quote.productId > 0);
    role.payItem(blueprintId);
    payFor(role, quote, type == toInt(MakeEquipType::Rmb));

    const ItemView product = role.give(quote.productId);
    product.setForge(equipment::madeForge(quote, static_cast<MakeEquipType>(type)));
    request.replyOk("SC_MakeEquipRet", productFields(type, product.slotIndex()));
}

void upgrade(Request& request) {
    Role& role = request.role;
    const int type =
        request.number("type", toInt(LvUpEquipType::Normal), toInt(LvUpEquipType::Rmb));
    request.refuseInReply(productFields(type));
    const ItemView piece = role.item(ItemType::Equip, request.number("idx"));
    const Quote quote = equipment::quoteUpgrade(role.bags(), piece);
    expect(quote.productId > 0, "LevelMax");
    expect(!equipment::outgrowsWearer(role.bags(), piece), "CardLevelTooLow");
    // Looked up while the piece still exists, because its fitIndex is the only link to the hero
    // who wears it.
    const ItemView wearer = role.bag(ItemType::Card).at(piece.fitIndex());

    // The next tier gets a slot of its own, so a repeated request cannot upgrade it again.
    role.remove(ItemType::Equip, piece.slotIndex());
    // With the old piece already removed, piecesOf() can't pick it as one of its own materials.
    payFor(role, quote, type == toInt(LvUpEquipType::Rmb));
    const ItemView product = role.give(quote.productId);
    product.setForge(quote.forge);
    if (wearer) {
        // The link runs both ways: the hero's equipment names the product's slot, and the product
        // names the hero's. Both have to be renewed, since the product lies in another slot than
        // the old piece.
        const EquipPoint point = settings::Item.at(quote.productId).equipPoint;
        wearer.equipInfo().set(slotFor(point), product.slotIndex());
        product.setIsFit(true);
        product.setFitIndex(wearer.slotIndex());
    }
    request.replyOk("SC_LvUpEquipRet", productFields(type, product.slotIndex()));
}

const AreaRegistration area({.name = "equipment",
                             .requests = {{"SellItem", sell},
                                          {"EquipForge", strengthen},
                                          {"CS_MakeEquip", {make, "SC_MakeEquipRet"}},
                                          {"CS_LvUpEquip", {upgrade, "SC_LvUpEquipRet"}}}});

} // namespace
} // namespace qz::server
