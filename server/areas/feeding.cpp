// What grows by consuming other items: a hero by inheritance, a skill, a war soul.
#include <algorithm>

#include "rules/common_fun.h"
#include "rules/global.h"
#include "rules/growth.h"
#include "rules/heroes.h"
#include "server/area.h"
#include "server/cards.h"

namespace qz::server {
namespace {

constexpr int kVeteranFodderCards = 3;
constexpr int kVeteranFodderExp = 2000;

void consumeCard(Role& role, int slotIndex) {
    // A card that is seated at the oracle can't be used up, neither by inheritance nor as fodder
    // for a war soul.
    expect(!isSeatedAtOracle(role.player(), slotIndex), "ItemInUse");
    role.remove(ItemType::Card, slotIndex);
}

void inherit(Request& request) {
    Role& role = request.role;
    const ItemView fodder = role.item(ItemType::Card, request.number("src"));
    const ItemView heir = role.item(ItemType::Card, request.number("dest"));
    const int rune = request.number("rune");
    // The rune decides the kind of inheritance, and a rune other than these two is refused.
    const bool perfect = rune == global::Card.Inherit.VipRune;
    expect(perfect || rune == global::Card.Inherit.NormalRune);
    expect(fodder.slotIndex() != heir.slotIndex());
    // A card at level 1 without experience has nothing to pass on.
    expect(fodder.lv() > 1 || fodder.exp() > 0, "CardLevelTooLow");
    expect(!isAtTopLevel(heir), "LevelMax");

    // The heir is a live view that changes below, so the old values are kept in a clone for the
    // differences in the reply.
    const ItemView before(heir.value().clone());
    // Worked out before the fodder is consumed, as both lines read its level and experience.
    const double exp = growth::inheritedExp(fodder, perfect);
    // The share of what a perfect inheritance would yield: 600 of 800 gives 0.75. The lower bound
    // of 1.0 prevents a division by zero.
    const double rate = exp / std::max(growth::inheritedExp(fodder, true), 1.0);
    role.payItem(rune);
    consumeCard(role, fodder.slotIndex());
    // Rounded down, since the preview's fraction never completes a level either.
    addCardExp(heir, static_cast<int>(exp));
    // Comes before the reply, which reads the heir's values again to state the gains.
    role.refresh();
    request.reply("CardInheritRet", Value::table({{"atk", heir.attk() - before.attk()},
                                                  {"def", heir.def() - before.def()},
                                                  {"hp", heir.hp() - before.hp()},
                                                  {"idx", heir.slotIndex()},
                                                  {"rate", rate}}));
}

/// Devours the request's books, of which none may be `spared`, and returns their experience.
int devourBooks(const Request& request, std::optional<int> spared) {
    const std::vector<Value> feeds = request.payload["feeds"].sequence();
    expect(!feeds.empty());
    int exp = 0;
    for (const Value& feed : feeds) {
        const ItemView book = request.role.item(ItemType::Skill, checkedNumber(feed));
        // An empty optional differs from every int, so nothing is spared when the skill being fed
        // is not a book in the bag.
        expect(book.slotIndex() != spared);
        expect(!book.isFit(), "ItemInUse");
        // Read before the book is removed from its slot.
        exp += growth::skillFeedExp(book);
        request.role.remove(ItemType::Skill, book.slotIndex());
    }
    return exp;
}

/// Returns the reply, whose `lv` is the number of levels gained.
Value feedSkill(const Request& request, const ItemView& skill, std::optional<int> spared) {
    expect(skill.exists(), "ItemNotFound");
    // Both checks come before devourBooks(), so no book is used up for a skill that can't grow.
    expect(!growth::isTopSkillLevel(skill), "LevelMax");
    const int oldLevel = skill.lv();
    int exp = skill.exp() + devourBooks(request, spared);
    // One feeding can bring several levels. A skill with 30 experience that eats 250 has 280; if
    // the levels need 100 and then 150, it gains two and keeps 30.
    while (!growth::isTopSkillLevel(skill) && exp >= growth::skillExpNeed(skill)) {
        exp -= growth::skillExpNeed(skill);
        skill.setLv(skill.lv() + 1);
    }
    // Matters only at the top level, where the loop stops with experience to spare and the excess
    // is cut. Below it, the loop has already left less than the next level needs.
    skill.setExp(std::min(exp, growth::skillExpNeed(skill)));
    return Value::table({{"idx", request.number("idx")}, {"lv", skill.lv() - oldLevel}});
}

void upgradeBook(Request& request) {
    const ItemView book = request.role.item(ItemType::Skill, request.number("idx"));
    // The book's own slot is spared, so it can't be fed to itself.
    request.reply("SkillLvUpRet", feedSkill(request, book, book.slotIndex()));
}

void upgradeInnateSkill(Request& request) {
    const ItemView card = request.role.item(ItemType::Card, request.number("idx"));
    request.reply("GiftSkillLvUpRet", feedSkill(request, card.geniusSkill(), std::nullopt));
}

/// Consumes one entry of a war soul's fodder, and returns its points.
int sacrifice(Role& role, const Value& entry) {
    const auto type = static_cast<ItemType>(
        checkedNumber(entry["bagType"], toInt(ItemType::Card), toInt(ItemType::Chip)));
    const ItemView item = role.item(type, checkedNumber(entry["slotIdx"]));
    const bool isCard = type == ItemType::Card;
    // A card is given whole, so its count must be 1; of other items, at most what the slot holds.
    const int count = checkedNumber(entry["count"], 1, isCard ? 1 : item.count());
    const auto points =
        common_fun::getPlrBuffEatPoint(item.typeId(), isCard ? item.lv() : 1, count);
    expect(points.has_value());
    // Cards go by their slot, since two of one type can differ in level. Other items are paid by
    // type.
    if (isCard)
        consumeCard(role, item.slotIndex());
    else
        role.payItem(item.typeId(), count);
    return *points;
}

void feedWarSoul(Request& request) {
    request.refuseInReply();
    const settings::PlayerBufferRow* row = settings::PlayerBuffer.find(request.number("skillId"));
    const std::vector<Value> fodder = request.payload["cards"].sequence();
    // The row is tested here, before the first use of it below.
    expect(row && !fodder.empty());
    request.role.expectLevel(row->lv);
    const LevelView soul = request.role.player().skillInfo().at(row->id);
    const growth::WarSoulProgress before{soul.lv(), soul.exp()};
    // Checked before the fodder is touched, so a full soul consumes nothing.
    expect(!growth::isFull(*row, before), "LevelMax");

    // Summed in 64 bits, because the number of entries comes from the request. The levels are
    // worked out once, from the total.
    std::int64_t points = 0;
    for (const Value& entry : fodder)
        points += sacrifice(request.role, entry);
    const growth::WarSoulProgress after = growth::feedWarSoul(*row, before, points);
    soul.setLv(after.lv);
    soul.setExp(after.exp);
    request.replyOk("SC_PlayerBufferLvUpRet");
}

/// A veteran can try an inheritance at once.
void raiseSpareCards(Role& role) {
    int raised = 0;
    // The first three cards that aren't fitted get 2000, 4000 and 6000 experience, so the choice
    // of fodder makes a difference. `raised` goes up only for a card that is actually raised.
    for (const ItemView& card : role.bag(ItemType::Card).all())
        if (!card.isFit() && raised < kVeteranFodderCards)
            addCardExp(card, ++raised * kVeteranFodderExp);
}

const AreaRegistration
    area({.name = "feeding",
          .requests = {{"CardInherit", inherit},
                       {"SkillLvUp", upgradeBook},
                       {"GiftSkillLvUp", upgradeInnateSkill},
                       {"CS_PlayerBufferLvUp", {feedWarSoul, "SC_PlayerBufferLvUpRet"}}},
          .onVeteran = raiseSpareCards});

} // namespace
} // namespace qz::server
