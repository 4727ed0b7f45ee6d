/*
 * Fills the empty document of a role with a starting state, for a new player, a veteran or a bot.
 * Newcomers and bots begin with the same basic record, then get items, cards and a lineup, and the
 * areas' creation hooks run after that. The veteran stage builds on a role that is already
 * furnished as a newcomer, adding to its purse and bags and replacing its lineup.
 */
#include "server/newcomers.h"

#include "base/time_mgr.h"
#include "consts/elog.h"
#include "consts/game_set.h"
#include "platform/clock.h"
#include "server/area.h"
#include "server/cards.h"
#include "settings/growth_tables.h"
#include "settings/player_tables.h"
#include "settings/shop_tables.h"
#include "settings/story_tables.h"
#include "settings/system_tables.h"

namespace qz::server {
namespace {

using settings::Item;

constexpr int kMaxStamina = 30;
constexpr int kMaxEnergy = 10;
constexpr int kHeadIcons = 6;
constexpr int kFirstItemsRow = 1;
const Prize kStartingPurse{.money = 10000, .rmb = 300};

const Prize kVeteranPurse{.money = 5000000, .rmb = 50000};
constexpr int kVeteranVip = 6;
// A goal, not a promise: raiseCard stops earlier where a card's own table ends.
constexpr int kVeteranLineupLevel = 55;
constexpr int kVeteranChips = 40;
constexpr int kVeteranProps = 99;

void startRecord(Role& role, const std::string& name) {
    const PlayerView player = role.player();
    player.setId(role.id());
    player.setName(name);
    player.setSex(static_cast<int>(Sex::Male));
    player.setIcon(1);
    player.setLv(1);
    player.setExp(0);
    player.setVip(0);
    player.setMaxStamina(kMaxStamina);
    player.setStamina(kMaxStamina);
    player.setTimeStamina(0);
    player.setMaxEnergy(kMaxEnergy);
    player.setEnergy(kMaxEnergy);
    player.setTimeEnergy(0);
    player.setLineupNum(GameSet.InitLineupNUm);
    for (const char* field : {PlayerView::kAllRmb, PlayerView::kLineupInfo, PlayerView::kNovice,
                              PlayerView::kScene, PlayerView::kSkillInfo, PlayerView::kTitleInfo})
        role.record().child(field);
    role.give(kStartingPurse);
}

// The lineup maps a position to a card's slot, and the card carries a matching flag; both change
// together here. An entry for the same card at another position is not cleared, so callers place
// each card once.
void placeInLineup(const Role& role, int position, const ItemView& card) {
    if (const ItemView previous =
            role.bag(ItemType::Card).at(role.player().lineupInfo().get(position)))
        previous.setIsFit(false);
    role.player().lineupInfo().set(position, card.slotIndex());
    card.setIsFit(true);
}

// Feeds the card the experience of one level at a time, up to the level or the end of its table.
// For level 55 and a table ending at 40, it stops at 40. A card already higher is left alone.
void raiseCard(const ItemView& card, int level) {
    const auto& needed = settings::CardExp.at(card.typeId());
    while (card.lv() < std::min(level, needed.last()))
        addCardExp(card, needed.at(card.lv()));
}

void fillBags(Role& role) {
    for (const auto& [typeId, row] : Item) {
        // Currencies are items too, and would gain one unit here on top of the veteran purse.
        if (typeId == GameSet.MoneyId || typeId == GameSet.GoldId)
            continue;
        // Talents and normal attacks have rows too, but only the handbook's books are owned.
        if (row.itemClass == ItemType::Skill && row.rankId < 0)
            continue;
        // Adds to what is owned already: a prop held twice ends at 101, and a card from the first
        // items gets a second copy.
        role.give(typeId, row.itemClass == ItemType::Chip   ? kVeteranChips
                          : row.itemClass == ItemType::Prop ? kVeteranProps
                                                            : 1);
    }
}

void fieldStrongestCards(Role& role) {
    // The sort below goes by fight, so the attributes are brought up to date first.
    role.refresh();
    std::vector<ItemView> cards = role.bag(ItemType::Card).all();
    std::ranges::stable_sort(cards, std::greater{}, &ItemView::fight);
    // The minimum keeps resize from padding a short list with empty views.
    cards.resize(std::min<std::size_t>(cards.size(), GameSet.MaxLineupNum));
    // Must come before the clearing, since lineup() finds the fitted cards through those entries.
    for (const auto& [position, card] : role.lineup())
        card.setIsFit(false);
    role.player().lineupInfo().clear();
    int position = 0;
    for (const ItemView& card : cards) {
        raiseCard(card, kVeteranLineupLevel);
        placeInLineup(role, ++position, card);
    }
}

/// Trained up to the row's attributes, so that the ordinary rules give them.
void addBotCard(Role& role, int position, const settings::RobotCard& robot) {
    const settings::ItemRow& row = Item.at(robot.typeId);
    const ItemView card = role.give(robot.typeId);
    raiseCard(card, role.player().lv());
    // What training must add on top of base and level growth. Wanted 500 with base 100 and 15 a
    // level at level 20 gives 500 - 100 - 300 = 100; wanted 350 would give -50, which becomes 0.
    // It reads the card's level, so the card is raised beforehand.
    const auto trained = [&](double wanted, double base, double gain) {
        return static_cast<int>(std::max(wanted - base - card.lv() * gain, 0.0));
    };
    card.setHpTrain(trained(robot.hp, row.hp, row.hpAdd));
    card.setAttkTrain(trained(robot.attk, row.attk, row.attkAdd));
    card.setDefTrain(trained(robot.def, row.defence, row.defenceAdd));
    if (card.geniusSkill())
        card.geniusSkill().setLv(std::max(static_cast<int>(robot.genLv), 1));
    placeInLineup(role, position, card);
}

} // namespace

void furnishNewcomer(Role& role, const std::string& name) {
    startRecord(role, name);
    for (const int typeId : settings::PlayerInitItem.at(kFirstItemsRow))
        role.give(typeId);
    int position = 0;
    // Positions count from 1 in bag order; cards beyond the limit stay in the bag unfitted.
    for (const ItemView& card : role.bag(ItemType::Card).all())
        if (position < GameSet.MaxLineupNum)
            placeInLineup(role, ++position, card);
    runHooks(&Area::onCreate, role);
}

void furnishVeteran(Role& role) {
    const PlayerView player = role.player();
    // The rows are sorted by level, so the last key is the top level.
    player.setLv(settings::PlayerInfo.rows().rbegin()->first);
    player.setVip(kVeteranVip);
    // Sets the recorded total to the cost of that VIP row, so that the two agree.
    player.allRmb().set(elog::LogMoney::PrePair, settings::VipRights.at(kVeteranVip).cost);
    for (const auto& [id, guide] : settings::NoviceGuide)
        player.novice().set(id);
    role.give(kVeteranPurse);
    fillBags(role);
    fieldStrongestCards(role);
    runHooks(&Area::onVeteran, role);
}

void furnishBot(Role& role) {
    const settings::MatchRobotRow& row = settings::MatchRobot.at(role.id());
    startRecord(role, botName(role.id()));
    // Must precede addBotCard, which raises the cards to the player's level.
    role.player().setLv(row.playerLv);
    // Spreads bots by id: 13 gets icon 13 % 6 + 1 = 2, VIP 13 % 4 = 1, and was last seen 91 % 48 +
    // 1 = 44 hours ago.
    role.player().setIcon(role.id() % kHeadIcons + 1);
    role.player().setVip(role.id() % 4);
    // Bots were last seen at various times of the past two days.
    role.memory("presence")
        .set("seenAt", platform::clock::now() - (role.id() * 7 % 48 + 1) * time_mgr::kHour);
    for (const auto& [position, robot] : row.cardInfo)
        addBotCard(role, position, robot);
    runHooks(&Area::onCreate, role);
    role.refresh();
}

// Takes one word from each group, by id alone, so a bot keeps its name. In a group of 50 words, id
// 7 takes index 77 % 50 = 27.
std::string botName(int id) {
    std::string name;
    for (const global::NameWords& group : GameSet.RandomName)
        name += group.randomInfo[static_cast<std::size_t>(id) * 11 % group.randomInfo.size()];
    return name;
}

// The views write through to the role's document, so a const role is enough.
void forgetNewBadges(const Role& role) {
    for (const BagView& bag : role.bags().all())
        for (const ItemView& item : bag.all())
            item.setIsNew(false);
}

} // namespace qz::server
