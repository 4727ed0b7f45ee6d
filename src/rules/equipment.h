// What strengthening, making, upgrading and selling cost. The screens preview with these rules and
// the server charges by them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/saturating.h"
#include "rules/records/item.h"
#include "rules/records/player.h"

namespace qz::settings {
struct ItemRow;
}

namespace qz::equipment {

// Strengthening

/// The silver for the piece's next forge level; nothing at the top level.
std::optional<int> forgeCost(const ItemView& piece);
/// The forge level at which the player's own level stops further strengthening.
int forgeCap(const PlayerView& owner);

enum class ForgeObstacle { None, TopLevel, Silver, PlayerLevel };

/// The first thing that keeps the piece from being strengthened now.
ForgeObstacle forgeObstacle(const PlayerView& owner, const ItemView& piece);

/// The main value of a kind of equipment at a forge level.
int attrAt(const settings::ItemRow& kind, int forge);

// Selling

/// The silver for a piece, with most of what its strengthening cost, or for a whole stack of props.
std::int64_t salePrice(const ItemView& item);

// Recipes

struct Material {
    int id = 0;
    int num = 0;
    int held = 0;
    /// Of equipment for a make: the forge level of the piece that would be used first.
    int forge = 0;
    /// False for a material of a make that has no `Item` row: it is neither held nor short.
    bool counted = true;

    int missing() const { return counted && held < num ? subSat(num, held) : 0; }
};

/// A recipe, held against the bags.
struct Quote {
    /// 0 without a recipe.
    int productId = 0;
    std::vector<Material> materials;
    /// The forge level that the product can inherit.
    int forge = 0;
    /// What the premium way costs.
    int rmb = 0;

    bool isShort() const;
};

Quote quoteMake(const BagsView& bags, int blueprintTypeId);
Quote quoteUpgrade(const BagsView& bags, const ItemView& piece);

/// The forge level of a made piece: only a premium make keeps all of it.
int madeForge(const Quote& quote, MakeEquipType type);
/// The pieces of a kind in the order in which recipes use them: worn first, then the best forged.
std::vector<ItemView> piecesOf(const BagsView& bags, int typeId);
/// Whether the piece's next tier would be above the level of the card that wears it.
bool outgrowsWearer(const BagsView& bags, const ItemView& piece);

} // namespace qz::equipment
