// How heroes, skills and war souls grow. The screens preview with these rules and the server
// decides with them.
#pragma once

#include <optional>

#include "core/saturating.h"
#include "rules/records/item.h"
#include "settings/item_tables.h"
#include "settings/player_tables.h"

namespace qz::growth {

// Training

/// The potential points that training has put into a card, which a reset gives back.
int trainedPoints(const ItemView& card);

// Inheritance

/// The experience that a card passes on with the perfect or the normal rune, unrounded.
double inheritedExp(const ItemView& fodder, bool perfectRune);
/// The level that a card reaches with that much more experience.
int levelWithExp(const ItemView& card, double exp);

// Hero souls

/// What paid for a recruit.
enum class RecruitType { OwnChips = 1, WithUniversalChips };

/// A stack of chips, with what its owner's bags say about it. Good until the next push.
struct SoulStack {
    /// Throws when the stack is absent or of an unknown kind.
    SoulStack(const BagsView& bags, const ItemView& stack);

    int count;
    const settings::ItemRow* chip;
    /// Null for universal chips.
    const settings::ItemRow* hero = nullptr;
    /// The first card of that hero; it tests false when the hero is not owned.
    ItemView card;
    /// The chips that recruit the hero or, once it is owned, pay for its next break-through. None
    /// for universal chips and at the top level.
    std::optional<int> need;

    bool isUniversal() const { return hero == nullptr; }
    bool isOwned() const { return card.exists(); }
    /// Whether the stack meets its need with that many universal chips.
    bool suffices(int universal = 0) const { return need && addSat(count, universal) >= *need; }
    /// The chips still to collect for the need; 0 once it is met or when there is none.
    int shortfall() const { return need && count < *need ? subSat(*need, count) : 0; }
};

/// The stack of the universal chips of a quality; it tests false when there is none.
ItemView universalChips(const BagsView& bags, Quality quality);

// Skills. `skill` is a book or a card's innate skill.

bool isTopSkillLevel(const ItemView& skill);
/// The experience that takes the skill to its next level; at the top, what the last level took.
int skillExpNeed(const ItemView& skill);
/// The experience that a book gives when it is devoured.
int skillFeedExp(const ItemView& book);

// War souls

struct WarSoulProgress {
    int lv = 0;
    int exp = 0;
};

/// Whether the soul is at its top level and that level is full.
bool isFull(const settings::PlayerBufferRow& soul, WarSoulProgress progress);
/// What lies beyond a full top level is dropped.
WarSoulProgress feedWarSoul(const settings::PlayerBufferRow& soul, WarSoulProgress progress,
                            std::int64_t points);

} // namespace qz::growth
