// The loaders and checks of item_tables.h and growth_tables.h.
#include <algorithm>
#include <set>

#include "consts/game_set.h"
#include "settings/growth_tables.h"
#include "settings/item_tables.h"
#include "settings/loader.h"
#include "settings/shared_columns.h"

namespace qz::settings {
namespace {

// Items: five files, one id space

using Items = decltype(Item)::Rows;

// These limits are the highest column numbers that the loaders ask for. A file with more columns
// in a group loads without complaint, but the extra ones are not read until the limit is raised.
constexpr int kInsightColumns = 6;
constexpr int kBreakSteps = 10;
constexpr int kLevelBonuses = 6;
constexpr int kSkillLevels = 10;

// Each of the five item loaders starts here and then fills its own columns through the returned
// reference. The class is taken from the cell, not from the loader, and checkItems selects by it,
// so the cell decides which check a row gets.
ItemRow& addItem(const Cells& cells, Items& items) {
    ItemRow& item = addById(items, cells);
    readLooks(cells, item);
    // Stays empty for an empty cell, which keeps an item without a premium price apart from one
    // priced at 0.
    item.rmb = cells.number("Rmb");
    item.itemClass = cells.member<ItemType>("Class");
    item.price = cells.integer("Price");
    item.count = cells.integer("Count");
    return item;
}

// A step counts only if both its chips and its points are positive, and the first that falls short
// ends the list, so the step numbers have no holes. NeedChip 10, 20, 30 with AddHidePoint 5, 0, 8
// gives a single step.
Numbered<BreakStep> readBreakSteps(const Cells& cells) {
    Numbered<BreakStep> steps;
    for (int index = 1; index <= kBreakSteps; ++index) {
        const BreakStep step{cells.integer(nth("NeedChip", index)),
                             cells.integer(nth("AddHidePoint", index))};
        if (step.needChip <= 0 || step.addPoint <= 0)
            break;
        steps.push_back(step);
    }
    return steps;
}

void loadCardItem(const Cells& cells, Items& items) {
    ItemRow& card = addItem(cells, items);
    readCombatStats(cells, card);
    card.rankId = cells.real("RankId");
    card.scopeType = cells.integer("ScopeType");
    card.star = cells.integer("Star");
    card.talk = cells.text("Talk");
    card.geniusSkill = cells.integer("GeniusSkill");
    card.chipId = cells.integer("ChipId");
    card.chipNum = cells.integer("ChipNum");
    card.hpAdd = cells.real("HPAdd");
    card.hpResumeAdd = cells.integer("HPResumeAdd");
    card.attkAdd = cells.real("AttkAdd");
    card.defenceAdd = cells.real("DefenceAdd");
    card.muiSkill = cells.untilGap("MuiSkill", kInsightColumns);
    card.HideInfo = readBreakSteps(cells);
    // A gap in the LvAdd columns does not end the list, and the index ties each level to its
    // LvAddPoint. LvAdd1 of 10 with LvAddPoint1 of 3 gives lvAdd[10] = 3. A level without positive
    // points is left out, and if two columns name the same level, the higher column wins.
    for (const auto& [index, lv] : cells.positives("LvAdd", kLevelBonuses)) {
        if (const int points = cells.integer(nth("LvAddPoint", index)); points > 0)
            card.lvAdd[lv] = points;
    }
}

void loadChipItem(const Cells& cells, Items& items) {
    ItemRow& chip = addItem(cells, items);
    chip.cardId = cells.integer("CardId");
    chip.chipNum = cells.integer("ChipNum");
}

void loadEquipItem(const Cells& cells, Items& items) {
    ItemRow& equip = addItem(cells, items);
    equip.source = cells.text("Source");
    equip.attr = cells.integer("EquipAttr");
    equip.equipPoint = cells.member<EquipPoint>("EquipPoint");
    equip.limitLv = cells.integer("LimitLv");
    equip.effectLv = cells.real("EffectLv");
    equip.costLv = cells.real("CostLv");
    equip.rankId = cells.real("RankId");
    equip.speedRate = cells.real("SpeedRate");
}

void loadPropItem(const Cells& cells, Items& items) {
    ItemRow& prop = addItem(cells, items);
    prop.useType = cells.member<ToolUseType>("UseType");
    prop.source = cells.text("Source");
}

void loadSkillItem(const Cells& cells, Items& items) {
    ItemRow& book = addItem(cells, items);
    book.type = cells.member<SkillElemntType>("Type");
    book.skillEffect = cells.text("SkillEffect");
    book.rankId = cells.real("RankId");
    for (int lv = 1; lv <= kSkillLevels; ++lv) {
        const int needExp = cells.integer(nth("NeedExp", lv));
        // Only a negative number, which is also what an empty cell gives, ends the levels. Unlike
        // untilGap this keeps a 0, so a level that needs no experience still brings its skill.
        if (needExp < 0)
            break;
        book.info.push_back(
            {needExp, cells.integer(nth("SkillId", lv)), cells.integer(nth("BeEatExp", lv))});
    }
}

/// Checks the items of one class: what all items share, and then `checkMore`.
void checkItems(const Items& items, ItemType itemClass, std::string_view label,
                void (*checkMore)(const RowCheck&, const ItemRow&) = nullptr) {
    for (const auto& [id, item] : items) {
        // All item classes share one map, so every class check walks the whole of it and passes
        // over the rows of the others.
        if (item.itemClass != itemClass)
            continue;
        const RowCheck check(label, id);
        check("class", item.itemClass);
        check("quality", item.quality);
        // Props come without a checkMore, so class and quality are all that is tested for them.
        if (checkMore)
            checkMore(check, item);
    }
}

// The first fault throws, so the order of the tests decides which one gets reported. The last two
// look up the card's own id in CardExp and CardDevelop: a card without a row in either table is
// refused.
void checkCard(const RowCheck& check, const ItemRow& card) {
    check("sex", card.sex);
    check("elemnt", card.elemnt);
    check("geniusSkill", card.geniusSkill);
    check("commonSkill", card.commonSkill);
    check("chipId", card.chipId);
    check.each("muiSkill", card.muiSkill);
    check("hp", card.hp);
    check("cardExp", card.id);
    check("cardDevelop", card.id);
}

// The two universal souls have no card of their own, and their negative cardId would fail the
// lookup among the items. They leave before chipNum is tested, too.
void checkChip(const RowCheck& check, const ItemRow& chip) {
    if (chip.id == GameSet.BlueGodChip || chip.id == GameSet.PurpleGodChip)
        return;
    check("cardId", chip.cardId);
    check("chipNum", chip.chipNum);
}

// Both attr and limitLv have to be at least 1, so an empty cell, read as -1, is refused along with
// a 0.
void checkEquip(const RowCheck& check, const ItemRow& equip) {
    check("attr", equip.attr);
    check("equipPoint", equip.equipPoint);
    check("limitLv", equip.limitLv);
}

// Covers every level that loadSkillItem kept, so a level whose NeedExp is filled in must also name
// an existing skill.
void checkBook(const RowCheck& check, const ItemRow& book) {
    for (const SkillLevel& level : book.info)
        check("skillId", level.skillId);
}

void checkCardItem(const Items& items) {
    checkItems(items, ItemType::Card, "英雄卡牌表(ItemCard.csv)", checkCard);
}

void checkChipItem(const Items& items) {
    checkItems(items, ItemType::Chip, "卡牌碎片表(ItemChip.csv)", checkChip);
}

void checkEquipItem(const Items& items) {
    checkItems(items, ItemType::Equip, "装备卡牌表(ItemEquip.csv)", checkEquip);
}

void checkPropItem(const Items& items) {
    checkItems(items, ItemType::Prop, "道具卡牌表(ItemProp.csv)");
}

void checkSkillItem(const Items& items) {
    checkItems(items, ItemType::Skill, "技能卡牌表(ItemSkill.csv)", checkBook);
}

// Hero growth

constexpr int kHeroLevels = 60;
constexpr int kInsightBenefits = 3;
constexpr int kInsightConditions = 6;

// The run of positive cells sets the hero's highest level: if LvExp1 to LvExp40 are filled and
// LvExp41 is empty, the hero stops at 40. A 0 in the middle cuts off all levels after it.
void loadCardExp(const Cells& cells, decltype(CardExp)::Rows& rows) {
    addUnique(rows, cells.integer("Id")) = cells.untilGap("LvExp", kHeroLevels);
}

// Looks the opposite way from the cardExp test in checkCard. There a card without a row is
// refused; here a row without an item only draws a warning.
void checkCardExp(const decltype(CardExp)::Rows& rows) {
    for (const auto& [id, levels] : rows)
        checkKeyError("卡牌升级表(CardExp.csv)", id, "lostCardExp", id);
}

/// The first "digits-digits" anywhere in the text.
std::optional<PointRange> findPointRange(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // If either side of a dash does not parse, the search moves on to the next dash, so a hyphen
    // in the wording before the range does no harm.
    for (std::size_t dash = text.find('-'); dash != text.npos; dash = text.find('-', dash + 1)) {
        const std::string_view before = text.substr(0, dash);
        const std::string_view after = text.substr(dash + 1);
        // Takes the digits that touch the dash. In "HP 3-12" the last other character before the
        // dash is at 2, so the number starts at 3 and low is 3. With digits only, find_last_not_of
        // returns npos, and adding 1 wraps to 0, which takes the whole prefix.
        const auto low = parseInteger(before.substr(before.find_last_not_of(kDigits) + 1));
        // When nothing but digits follows, npos as the length makes substr take all the rest.
        const auto high = parseInteger(after.substr(0, after.find_first_not_of(kDigits)));
        if (low && high)
            return PointRange{*low, *high};
    }
    return std::nullopt;
}

// The prefix selects the set of columns: "Ds" reads DsMoney, DsHp and so on, "Vip" reads VipMoney
// and its companions. A Point cell without a range leaves point empty, which is no fault here.
Training readTraining(const Cells& cells, const std::string& kind) {
    return {.money = cells.integer(kind + "Money"),
            .hp = cells.integer(kind + "Hp"),
            .attk = cells.integer(kind + "Attk"),
            .defense = cells.integer(kind + "Defense"),
            .point = findPointRange(cells.text(kind + "Point"))};
}

void loadCardDevelop(const Cells& cells, decltype(CardDevelop)::Rows& rows) {
    CardDevelopRow& row = addById(rows, cells);
    row.name = cells.text("Name");
    row.itemId = cells.integer("ItemId");
    row.itemCount = cells.integer("ItemCount");
    row.safePoint = cells.integer("SafePoint");
    row.ds = readTraining(cells, "Ds");
    row.vip = readTraining(cells, "Vip");
}

void checkCardDevelop(const decltype(CardDevelop)::Rows& rows) {
    for (const auto& [id, row] : rows) {
        const RowCheck check("卡牌培养表(CardDevelop.csv)", id);
        // A training without a potion has an empty cell, read as -1. ifPositive skips it, where a
        // plain check would look up -1 as an item and throw.
        check.ifPositive("develop", row.itemId);
        check("lostDevelop", id);
    }
}

void loadTouchSkill(const Cells& cells, decltype(TouchSkill)::Rows& rows) {
    TouchSkillRow& row = addById(rows, cells);
    row.name = cells.text("Name");
    row.desc = cells.text("Desc");
    const Numbered<int> benefits = cells.untilGap("ActiveType", kInsightBenefits);
    // Type and value are paired by column index. There is one entry per type, so if a type is
    // repeated its later value replaces the earlier one.
    for (int index = 1; index <= benefits.last(); ++index)
        row.goodInfo[TouchSkillType{benefits[index]}] = cells.integer(nth("ActiveValue", index));
    const Numbered<int> needs = cells.untilGap("NeedType", kInsightConditions);
    // Conditions of one kind share an inner map and are kept apart by their column index. NeedType
    // 2, 1, 2 with NeedValue 501, 502, 503 gives kind 2 the entries 1: 501 and 3: 503.
    for (int index = 1; index <= needs.last(); ++index)
        row.needInfo[TouchSkillNeed{needs[index]}][index] = cells.integer(nth("NeedValue", index));
}

void checkTouchSkill(const decltype(TouchSkill)::Rows& rows) {
    for (const auto& [id, row] : rows) {
        const RowCheck check("心得表(TouchSkill.csv)", id);
        for (const auto& [type, value] : row.goodInfo) {
            check("activeType", type);
            check("activeVal", value);
        }
        for (const auto& [type, items] : row.needInfo) {
            check("needType", type);
            // Picks the overload for maps, which tests the item ids and ignores the column
            // indexes.
            check.each("needVal", items);
        }
    }
}

// Equipment growth

constexpr int kMaterials = 6;

// The position in the list is the EquipPoint by which effect and cost are looked up, so the order
// weapon, armour, charm has to follow that enumeration.
Numbered<int> readByEquipPoint(const Cells& cells, const std::string& what) {
    return {cells.integer("Weapon" + what), cells.integer("Equip" + what),
            cells.integer("Charm" + what)};
}

void loadEquipForge(const Cells& cells, decltype(EquipForge)::Rows& rows) {
    EquipForgeRow& row = addUnique(rows, cells.integer("Id"), "载入装备强化表有重复的等级：%s");
    row.effect = readByEquipPoint(cells, "Effect");
    row.cost = readByEquipPoint(cells, "Cost");
}

void loadEquipForgeRate(const Cells& cells, decltype(EquipForgeRate)::Rows& rows) {
    // Keyed by VIP level. The three rates are read back by EquipRate, so their order matters as
    // well.
    addUnique(rows, cells.integer("Id"), "载入装备强化概率表有重复的VIP等级：%s") = {
        cells.integer("Rate1"), cells.integer("Rate2"), cells.integer("Rate3")};
}

void loadMakeEquip(const Cells& cells, decltype(MakeEquip)::Rows& rows) {
    MakeEquipRow& row = addById(rows, cells);
    row.compoundId = cells.integer("CompoundId");
    row.isMake = cells.flag("IsMake");
    row.rate = cells.integer("Rate");
    row.money = cells.integer("Money");
    // Amounts are read only for the materials before the first gap, and the shared index keeps
    // each amount with its material.
    const Numbered<int> materials = cells.untilGap("StuffId", kMaterials);
    for (int index = 1; index <= materials.last(); ++index)
        row.stuffInfo.push_back({materials[index], cells.integer(nth("StuffNum", index))});
}

void checkMakeEquip(const decltype(MakeEquip)::Rows& rows) {
    constexpr std::string_view kLabel = "装备制作表(MakeEquip.csv)";
    for (const auto& [id, row] : rows) {
        const RowCheck check(kLabel, id);
        check("makeEquip", id);
        // Starts empty for each row, so a material may recur in other recipes but not within one.
        // insert returns false in second when the id is already there.
        std::set<int> listed;
        for (const ItemNum& material : row.stuffInfo) {
            check("makeEquipStu", material.id);
            if (!listed.insert(material.id).second)
                throw Refusal(qz::format("%s的%d条目的StuffId:%d重复了!", kLabel, id, material.id));
        }
        check("makeEquipCom", row.compoundId);
    }
}

// Lists of prizes

constexpr int kLotteryPrizes = 20;
constexpr int kFirstItems = 50;

// The Item columns alone decide how many prizes there are. Name, Rate and Count follow by index
// and do not end the list, whatever they hold.
void loadLottery(const Cells& cells, decltype(Lottery)::Rows& rows) {
    std::vector<LotteryPrize>& prizes = addUnique(rows, cells.integer("Id"));
    const Numbered<int> items = cells.untilGap("Item", kLotteryPrizes);
    for (int index = 1; index <= items.last(); ++index) {
        prizes.push_back({items[index], cells.text(nth("Name", index)),
                          cells.integer(nth("Rate", index)), cells.integer(nth("Count", index))});
    }
}

void checkLottery(const decltype(Lottery)::Rows& rows) {
    for (const auto& [id, prizes] : rows) {
        // The id passed on is that of the lottery row, so a refusal names the row to look in and
        // gives the prize's typeId as the key that was not found.
        for (const LotteryPrize& prize : prizes)
            checkKeyError("抽奖道具表(Lottery.csv)", id, "lottery", prize.typeId);
    }
}

void loadInitItem(const Cells& cells, decltype(PlayerInitItem)::Rows& rows) {
    // The result is a plain list, so an item id that stands in two columns is kept twice.
    addUnique(rows, cells.integer("Id")) = cells.listUntilGap("ItemId", kFirstItems);
}

void checkInitItem(const decltype(PlayerInitItem)::Rows& rows) {
    for (const auto& [id, items] : rows)
        RowCheck("玩家初始物品表(PlayerInitItem.csv)", id).each("initItem", items);
}

// Ties each routine to the name it is known by. The functions above have internal linkage, so a
// new loader or check can be reached from outside only once it is entered here. EquipForge and
// EquipForgeRate have a loader but no check.
const Routines routines{
    "load_item",
    {
        {"loadCardItem", loadCardItem},
        {"loadChipItem", loadChipItem},
        {"loadEquipItem", loadEquipItem},
        {"loadPropItem", loadPropItem},
        {"loadSkillItem", loadSkillItem},
        {"loadCardExp", loadCardExp},
        {"loadCardDevelop", loadCardDevelop},
        {"loadTouchSkill", loadTouchSkill},
        {"loadEquipForge", loadEquipForge},
        {"loadEquipForgeRate", loadEquipForgeRate},
        {"loadMakeEquip", loadMakeEquip},
        {"loadLottery", loadLottery},
        {"loadInitItem", loadInitItem},
    },
    {
        {"checkCardItem", checkCardItem},
        {"checkChipItem", checkChipItem},
        {"checkEquipItem", checkEquipItem},
        {"checkPropItem", checkPropItem},
        {"checkSkillItem", checkSkillItem},
        {"checkCardExp", checkCardExp},
        {"checkCardDevelop", checkCardDevelop},
        {"checkTouchSkill", checkTouchSkill},
        {"checkMakeEquip", checkMakeEquip},
        {"checkLottery", checkLottery},
        {"checkInitItem", checkInitItem},
    },
};

} // namespace
} // namespace qz::settings
