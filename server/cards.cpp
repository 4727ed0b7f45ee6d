/*
 * Creates items, levels cards, and works out the attributes stored on cards and equipment.
 * refreshAttributes drives the calculation: equipment first, because cards add up its stored
 * values, then the bonus shared by the lineup, then each card, and last the player's totals. These
 * results are overwritten on each run and come from the settings tables, levels, training, forging
 * and fitting. Changing one of those, as addCardExp does, leaves the stored results as they were
 * until refreshAttributes runs again.
 */
#include "server/cards.h"

#include "rules/common_fun.h"
#include "rules/equipment.h"
#include "rules/heroes.h"
#include "rules/titles.h"
#include "server/role.h"
#include "settings/growth_tables.h"
#include "settings/player_tables.h"
#include "settings/scene_tables.h"

namespace qz::server {
namespace {

using settings::Item;
using settings::ItemRow;

constexpr int kStartingPotential = 20;
// A card at level 4 has received 20 + 3 * 2 = 26 points, plus any extra that its row gives for
// single levels.
constexpr int kPotentialPerLevel = 2;

// Kept as doubles so that fractions survive until refreshCard rounds at the end.
struct Attributes {
    double attk = 0;
    double def = 0;
    double hp = 0;
    double speed = 0;
};

/// What the whole lineup shares.
struct TeamBonus {
    /// The war souls' effects, in percent.
    std::map<PlayerBuffType, double> souls;
    // From titles and complete card series, added to the speed of each fitted card.
    double speed = 0;
    std::set<int> cardKinds;
};

// Souls above the player's level are left out of the map, which refreshCard reads as an effect of
// 0.
std::map<PlayerBuffType, double> warSouls(const PlayerView& player) {
    std::map<PlayerBuffType, double> effects;
    for (const auto& [id, soul] : settings::PlayerBuffer)
        if (player.lv() >= soul.lv)
            effects[static_cast<PlayerBuffType>(id)] =
                soul.lvInfo[player.skillInfo().at(id).lv()].value;
    return effects;
}

// Gives a speed bonus for each series of which the role has owned every card, going by the
// collection rather than the bag.
int seriesSpeed(const Role& role) {
    const FlagMap owned = role.collection().at(HasItemType::Card);
    std::map<int, bool> complete;
    // A series starts as complete when its first card is met, and a single card not owned turns it
    // false for good. The series number is also the id of the scene whose speed it brings.
    for (const auto& [id, row] : Item)
        if (row.itemClass == ItemType::Card && row.rankId >= 0 && row.scopeType > 0)
            complete.try_emplace(row.scopeType, true).first->second &= owned.get(id);
    int speed = 0;
    // A series without a scene row brings nothing, and a negative speed counts as 0.
    for (const auto& [sceneId, isComplete] : complete)
        if (const auto* scene = settings::Scene.find(sceneId); scene && isComplete)
            speed += std::max(scene->prizeSpeed, 0);
    return speed;
}

TeamBonus teamBonus(const Role& role) {
    TeamBonus bonus;
    bonus.souls = warSouls(role.player());
    bonus.speed = titleSpeed(role.player()) + seriesSpeed(role);
    for (const auto& [position, card] : role.lineup())
        bonus.cardKinds.insert(card.typeId());
    return bonus;
}

// Computed afresh from the item's row and forge level, so running it twice doesn't add anything
// twice.
void refreshEquipment(const ItemView& equipment) {
    const ItemRow& row = Item.at(equipment.typeId());
    const int forge = equipment.forge();
    equipment.setAttr(qz::equipment::attrAt(row, forge));
    equipment.setSpeed(common_fun::getEquipSpeed(row.limitLv, forge, row.speedRate));
}

/// Adds the equipment's attributes, and returns its kinds.
std::set<int> addEquipment(const Role& role, const ItemView& card, Attributes& total) {
    std::set<int> kinds;
    for (const auto& [position, slotIndex] : card.equipInfo().entries()) {
        // Other classes of item can be fitted to a card too, and add nothing here.
        if (classFittedAt(position) != ItemType::Equip)
            continue;
        const ItemView equipment = role.item(ItemType::Equip, slotIndex);
        const EquipPoint point = Item.at(equipment.typeId()).equipPoint;
        // Picks the one attribute that this piece raises. A piece that is neither weapon nor
        // armour raises hit points.
        double& attribute = point == EquipPoint::Weapon  ? total.attk
                            : point == EquipPoint::Equip ? total.def
                                                         : total.hp;
        // Reads the stored value, so refreshEquipment must have run before.
        attribute += equipment.attr();
        total.speed += equipment.speed();
        kinds.insert(equipment.typeId());
    }
    return kinds;
}

// All needs must be met, and an insight without needs is active at once. Needs other than
// equipment are looked up among the lineup's card kinds.
bool isActive(const settings::TouchSkillRow& insight, const std::set<int>& equipmentKinds,
              const std::set<int>& cardKinds) {
    for (const auto& [need, typeIds] : insight.needInfo)
        for (const auto& [column, typeId] : typeIds)
            if (!(need == TouchSkillNeed::Equip ? equipmentKinds : cardKinds).contains(typeId))
                return false;
    return true;
}

/// Marks the card's active insights, and raises its attributes by their percentages.
void applyInsights(const ItemView& card, const std::set<int>& equipmentKinds,
                   const std::set<int>& cardKinds, Attributes& total) {
    // Percentages of the same type are added before they are applied: 10 and 5 give 1.15 times the
    // attribute, not 1.1 * 1.05.
    std::map<TouchSkillType, int> percent;
    int index = 0;
    for (const int id : Item.at(card.typeId()).muiSkill) {
        const auto& insight = settings::TouchSkill.at(id);
        const bool active = isActive(insight, equipmentKinds, cardKinds);
        // Insights are numbered from 1 in the order of the row. Inactive ones are written as well,
        // to clear a mark from an earlier run.
        card.muiSkill().set(++index, active);
        if (active)
            for (const auto& [type, value] : insight.goodInfo)
                percent[type] += value;
    }
    // A type without active insights reads as 0 and leaves its attribute unchanged.
    total.attk *= 1 + percent[TouchSkillType::Attk] / 100.0;
    total.def *= 1 + percent[TouchSkillType::Def] / 100.0;
    total.hp *= 1 + percent[TouchSkillType::Hp] / 100.0;
}

// The order of the steps decides the result: growth and training, then equipment, then insights,
// then souls. Attack of 100 with a weapon of 50 and an insight of 10 percent is 165; a soul of 10
// percent makes it 181.5, stored as 182.
void refreshCard(const Role& role, const ItemView& card, const TeamBonus& team) {
    const ItemRow& row = Item.at(card.typeId());
    const auto soul = [&](PlayerBuffType type) {
        return team.souls.contains(type) ? team.souls.at(type) : 0;
    };
    Attributes total;
    total.attk += row.attk + card.lv() * row.attkAdd + card.attkTrain();
    total.def += row.defence + card.lv() * row.defenceAdd + card.defTrain();
    total.hp += row.hp + card.lv() * row.hpAdd + card.hpTrain();
    const std::set<int> equipmentKinds = addEquipment(role, card, total);
    applyInsights(card, equipmentKinds, team.cardKinds, total);

    card.setAttk(std::ceil(total.attk * (1 + soul(PlayerBuffType::Attk) / 100)));
    card.setDef(std::ceil(total.def * (1 + soul(PlayerBuffType::Def) / 100)));
    card.setHp(std::ceil(total.hp * (1 + soul(PlayerBuffType::Hp) / 100)));
    // For hit and dodge the soul's value is added as it is, not taken as a percentage.
    card.setHit(row.hit + soul(PlayerBuffType::Hit));
    card.setDodge(row.dodge + soul(PlayerBuffType::Dodge));
    card.setSpeed(row.speed + total.speed + team.speed);
    card.setCritRate(row.critRate);
    card.setHpResume(std::max(row.hpResume, 0));
    // Must come last, because it reads the rounded attributes back from the card.
    card.setFight(common_fun::getCardFight(card.hp(), card.def(), card.attk(), card.critRate(),
                                           card.hit(), card.dodge()));
}

void startUnfitted(const ItemView& item, int typeId) {
    item.setTypeId(typeId);
    item.setLv(1);
    item.setExp(0);
    item.setIsFit(false);
    item.setFitIndex(ItemView::kNotFitted);
}

} // namespace

// Builds a record that is in no bag yet. Attack, speed and the like are still unset;
// refreshAttributes fills them in once the item is in a role's bag.
ItemView makeItem(const ItemRow& row) {
    const ItemView item(Value::table());
    startUnfitted(item, row.id);
    item.setCount(1);
    item.setIsNew(true);
    if (row.itemClass == ItemType::Equip) {
        item.setForge(0);
    } else if (row.itemClass == ItemType::Card) {
        item.setBreakOutLv(0);
        item.setHidePoint(kStartingPotential);
        item.setAttkTrain(0);
        item.setDefTrain(0);
        item.setHpTrain(0);
        item.equipInfo().ensure();
        item.muiSkill().ensure();
        // The genius skill is a record of its own inside the card, with its own level and
        // experience.
        if (row.geniusSkill > 0)
            startUnfitted(item.geniusSkill(), row.geniusSkill);
    }
    return item;
}

ItemType classFittedAt(int position) {
    return bagOfSlot(static_cast<CardEquipPos>(position));
}

// Spends experience level by level, so one gain can raise several. If level 1 needs 100 and level
// 2 needs 150, a new card given 180 ends at level 2 with 80. Negative amounts count as 0.
void addCardExp(const ItemView& card, int amount) {
    const auto& needed = settings::CardExp.at(card.typeId());
    const auto& bonusPoints = Item.at(card.typeId()).lvAdd;
    int exp = card.exp() + std::max(amount, 0);
    // The last key of the table is the highest level. It is checked first, so no need is looked up
    // beyond it.
    while (card.lv() < needed.last() && exp >= needed.at(card.lv())) {
        exp -= needed.at(card.lv());
        card.setLv(card.lv() + 1);
        // Looked up after the level has gone up, so the extra points belong to the level just
        // reached.
        const auto bonus = bonusPoints.find(card.lv());
        card.setHidePoint(card.hidePoint() + kPotentialPerLevel +
                          (bonus == bonusPoints.end() ? 0 : bonus->second));
    }
    // At the highest level any surplus is dropped.
    card.setExp(card.lv() < needed.last() ? exp : 0);
}

void refreshAttributes(const Role& role) {
    for (const ItemView& equipment : role.bag(ItemType::Equip).all())
        refreshEquipment(equipment);

    const TeamBonus team = teamBonus(role);
    double fight = 0;
    double speed = 0;
    for (const ItemView& card : role.bag(ItemType::Card).all()) {
        // A card outside the lineup gets an empty bonus: its own equipment still counts, but no
        // souls or shared speed, and insights that need other cards stay inactive.
        refreshCard(role, card, card.isFit() ? team : TeamBonus{});
        if (card.isFit()) {
            fight += card.fight();
            speed += card.speed();
        }
    }
    // The player's totals cover only the fitted cards, and are 0 with an empty lineup.
    role.player().setFight(fight);
    role.player().setSpeed(speed);
}

} // namespace qz::server
