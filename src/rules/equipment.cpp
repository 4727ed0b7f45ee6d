/*
 * Works out what can be done with equipment, and at what price, from the static tables and the
 * views passed in; it changes neither the bags nor the player. forgeObstacle builds on forgeCost
 * and forgeCap, while salePrice adds up the same table rows that forgeCost quotes one at a time.
 * Makes and upgrades start from a Quote, which isShort and madeForge then interpret. Fractional
 * prices are summed first and rounded up afterwards.
 */
#include "rules/equipment.h"

#include <algorithm>

#include "rules/common_fun.h"
#include "settings/growth_tables.h"
#include "settings/item_tables.h"

namespace qz::equipment {
namespace {

using common_fun::roundUp;
using settings::Item;
using settings::ItemRow;

constexpr int kForgeLevelsPerPlayerLevel = 3;
constexpr double kForgeRefund = 0.8;

std::optional<double> levelCost(const ItemRow& kind, int level) {
    const settings::EquipForgeRow* row = settings::EquipForge.find(level);
    if (!row)
        return std::nullopt;
    return row->cost[kind.equipPoint] * kind.costLv;
}

// Row n holds the cost of going from level n - 1 to n, so forge 3 sums rows 1 to 3, which
// forgeCost reads at forge 0, 1 and 2. The loop walks the table, so its length doesn't depend on
// `forge`, and a level without a row adds nothing.
double spentOnForging(const ItemRow& kind, int forge) {
    double spent = 0;
    for (const auto& [level, row] : settings::EquipForge) {
        if (level >= 1 && level <= forge)
            spent += row.cost[kind.equipPoint] * kind.costLv;
    }
    return spent;
}

// Rounds once, after the sum: two prices of 0.4 cost 1 together, where rounding each would charge
// 2.
int priceOfMissing(const std::vector<Material>& materials) {
    double rmb = 0;
    for (const Material& material : materials) {
        if (material.missing() > 0)
            rmb += common_fun::getLessStuffRmb(material.id, material.missing());
    }
    return roundUp(rmb);
}

} // namespace

std::optional<int> forgeCost(const ItemView& piece) {
    const ItemRow* kind = Item.find(piece.typeId());
    // Adding 1.0 makes the sum a double, which can't overflow as an int would; roundUp clamps it
    // for the lookup.
    const auto cost = kind ? levelCost(*kind, roundUp(piece.forge() + 1.0)) : std::nullopt;
    return cost ? std::optional(roundUp(*cost)) : std::nullopt;
}

int forgeCap(const PlayerView& owner) {
    return roundUp(static_cast<double>(owner.lv()) * kForgeLevelsPerPlayerLevel);
}

// The order of the checks decides what is reported: a player who lacks both the silver and the
// level gets Silver.
ForgeObstacle forgeObstacle(const PlayerView& owner, const ItemView& piece) {
    const std::optional<int> cost = forgeCost(piece);
    if (!cost)
        return ForgeObstacle::TopLevel;
    if (owner.money() < *cost)
        return ForgeObstacle::Silver;
    return piece.forge() >= forgeCap(owner) ? ForgeObstacle::PlayerLevel : ForgeObstacle::None;
}

int attrAt(const ItemRow& kind, int forge) {
    return kind.attr + common_fun::getEquipAttrByForge(kind.id, forge, kind.equipPoint);
}

std::int64_t salePrice(const ItemView& item) {
    const ItemRow* kind = Item.find(item.typeId());
    if (!kind)
        return 0;
    if (kind->itemClass != ItemType::Equip)
        return std::int64_t{item.count()} * kind->price;
    // A price of 100 with 250 silver spent on forging gives 100 + 0.8 × 250 = 300.
    return roundUp(kind->price + kForgeRefund * spentOnForging(*kind, item.forge()));
}

bool Quote::isShort() const {
    return std::ranges::any_of(materials, &Material::missing);
}

Quote quoteMake(const BagsView& bags, int blueprintTypeId) {
    const settings::MakeEquipRow* recipe = settings::MakeEquip.find(blueprintTypeId);
    const ItemRow* product = recipe ? Item.find(recipe->compoundId) : nullptr;
    Quote quote;
    // This empty quote has no materials, so isShort is false for it. Test productId before relying
    // on isShort.
    if (!product)
        return quote;
    quote.productId = product->id;
    for (const auto& [id, num] : recipe->stuffInfo) {
        const ItemRow* kind = Item.find(id);
        Material material{.id = id, .num = num, .counted = kind != nullptr};
        if (!kind) {
            quote.materials.push_back(material);
            continue;
        }
        if (kind->itemClass == ItemType::Equip) {
            const std::vector<ItemView> pieces = piecesOf(bags, id);
            material.held = static_cast<int>(pieces.size());
            // piecesOf puts worn pieces first, so a worn piece of forge 2 sets 2 here even when an
            // unworn one has 9.
            material.forge = pieces.empty() ? 0 : pieces.front().forge();
            quote.forge = material.forge;
        } else {
            material.held = bags.at(kind->itemClass).countOf(id);
        }
        quote.materials.push_back(material);
    }
    quote.rmb = priceOfMissing(quote.materials) +
                common_fun::getLvUpEquipRmb(quote.forge, product->equipPoint, product->costLv);
    return quote;
}

Quote quoteUpgrade(const BagsView& bags, const ItemView& piece) {
    const settings::MakeEquipRow* recipe = settings::MakeEquip.find(piece.typeId());
    Quote quote;
    if (!recipe)
        return quote;
    quote.productId = recipe->compoundId;
    quote.forge = piece.forge();
    for (const auto& [id, num] : recipe->stuffInfo) {
        const ItemRow* kind = Item.find(id);
        // Without an `Item` row nothing is held, but the material still counts and so is short,
        // unlike in quoteMake.
        const int held = kind ? bags.at(kind->itemClass).countOf(id) : 0;
        quote.materials.push_back({.id = id, .num = num, .held = held});
    }
    quote.rmb = priceOfMissing(quote.materials);
    return quote;
}

int madeForge(const Quote& quote, MakeEquipType type) {
    return type == MakeEquipType::Rmb ? quote.forge : common_fun::getLvUpForgeLv(quote.forge);
}

std::vector<ItemView> piecesOf(const BagsView& bags, int typeId) {
    std::vector<ItemView> pieces = bags.at(ItemType::Equip).all();
    std::erase_if(pieces, [typeId](const ItemView& piece) { return piece.typeId() != typeId; });
    // Sorts by the pair of worn and forge, both descending; ties keep the bag's order because the
    // sort is stable.
    std::ranges::stable_sort(pieces, std::greater{}, [](const ItemView& piece) {
        return std::pair(piece.isFit(), piece.forge());
    });
    return pieces;
}

bool outgrowsWearer(const BagsView& bags, const ItemView& piece) {
    const ItemView wearer = bags.at(ItemType::Card).at(piece.fitIndex());
    const settings::MakeEquipRow* recipe = settings::MakeEquip.find(piece.typeId());
    const ItemRow* nextTier = recipe ? Item.find(recipe->compoundId) : nullptr;
    // The card and the next tier are tested before they are read, so an unknown one gives false. A
    // limit of 30 is too high for level 29 but not for level 30.
    return wearer && nextTier && wearer.lv() < nextTier->limitLv;
}

} // namespace qz::equipment
