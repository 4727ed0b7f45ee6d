/*
 * Tests single table values against named rules. checkKeyError finds the rule by its key and, if
 * there is a value, visits the rule's test with a Verdict, whose overloads either throw a Refusal
 * or log a warning. A Refusal leaves the check at the first fault, while a warning lets it go on.
 * Reference rules look into other tables, so those have to be loaded before a check that uses them
 * runs.
 */
#include "settings/check_rules.h"

#include <variant>

#include "base/log.h"
#include "settings/cells.h"
#include "settings/growth_tables.h"
#include "settings/item_tables.h"
#include "settings/monster_tables.h"
#include "settings/scene_tables.h"
#include "settings/skill_tables.h"

namespace qz::settings {
namespace {

// The kinds of test

struct Above {
    // The bound itself fails: with 0, a value of 0 is refused and 1 passes.
    int bound;
};

/// A member of an enumeration, all of which are numbered without gaps.
struct Member {
    std::string_view enumeration;
    // Both ends belong to the range. Only they are compared, so a gap between them would let an
    // undefined number pass.
    int first;
    int last;
};

/// A key of another table.
struct Reference {
    std::string_view file;
    // A plain function pointer hides the table's row type, so one struct serves tables of every
    // kind.
    bool (*contains)(int key);
};

/// A row whose key is not in the other table does no harm, but is never read.
struct Surplus {
    // Wrapped in a type of its own so that std::visit picks the overload that warns, although the
    // lookup is the same as for a plain Reference.
    Reference owner;
};

// Decides what a missing value does. It has no say over a value that is present and fails its
// test.
enum class Absence { Fails, Warns };

struct Rule {
    std::string_view label;
    std::variant<Above, Member, Reference, Surplus> test;
    Absence absence = Absence::Fails;
};

// One type parameter serves both ends, so a range that mixes two enumerations does not compile.
template <typename Enum>
constexpr Member members(std::string_view enumeration, Enum first, Enum last) {
    return {enumeration, toInt(first), toInt(last)};
}

// The table is a template argument, so the lambda captures nothing and can convert to the function
// pointer in Reference; a captured table would rule that out. The lookup happens when a check
// runs, not when the rule is built, so the rules may exist before the tables are filled.
template <const auto& table>
constexpr Reference keyOf(std::string_view file) {
    return {file, [](int key) { return table.contains(key); }};
}

constexpr Reference kItems = keyOf<Item>("物品表");

// Returns null for an unknown key. The map is built on the first call and never changes, so the
// returned pointer stays valid after the call. Its string_view keys and labels point to literals
// and own nothing; a key made from a temporary string would dangle.
const Rule* findRule(std::string_view key) {
    static const std::map<std::string_view, Rule> kRules{
        {"hp", {"Hp(初始血量)", Above{0}}},
        {"chipNum", {"ChipNum(所需碎片数)", Above{0}}},
        {"attr", {"EquipAttr(装备属性)", Above{0}}},
        {"limitLv", {"LimitLv(等级限制)", Above{0}}},
        {"activeVal", {"ActiveValue(激活数值)", Above{0}}},
        {"lostDevelop", {"Id(培养卡牌)", Surplus{kItems}, Absence::Warns}},
        {"lostCardExp", {"Id(升级卡牌)", Surplus{kItems}, Absence::Warns}},
        {"lostBuffEat", {"Id(吞噬物品)", Surplus{kItems}, Absence::Warns}},
        {"class", {"Class(物品类型)", members("ItemType", ItemType::Card, ItemType::SkillChip)}},
        {"quality", {"Quality(品质)", members("Quality", Quality::White, Quality::Gold)}},
        {"sex", {"Sex(性别)", members("Sex", Sex::None, Sex::Female)}},
        {"elemnt", {"Elemnt(属性)", members("ElemntType", ElemntType::Water, ElemntType::Wood)}},
        {"equipPoint",
         {"EquipPoint(装备部位)", members("EquipPoint", EquipPoint::Weapon, EquipPoint::Charm)}},
        {"activeType",
         {"ActiveType(激活类型)",
          members("TouchSkillType", TouchSkillType::Attk, TouchSkillType::Hp)}},
        {"needType",
         {"NeedType(条件类型)",
          members("TouchSkillNeed", TouchSkillNeed::Equip, TouchSkillNeed::Lineup)}},
        {"targetType",
         {"TargetType(目标范围)",
          members("SkillTargetType", SkillTargetType::FirstRow, SkillTargetType::One)}},
        {"targetObject",
         {"TargetObject(目标阵营)",
          members("SkillTargetObject", SkillTargetObject::Self, SkillTargetObject::Enemy)}},
        {"buffType",
         {"BuffType(效果类型)",
          members("SkillBufferType", SkillBufferType::Damage, SkillBufferType::Hp)}},
        {"valType",
         {"ValueType(数值类型)",
          members("SkillValueType", SkillValueType::Value, SkillValueType::Rate)}},
        {"geniusSkill", {"GeniusSkill(天赋技能)", kItems, Absence::Warns}},
        {"commonSkill", {"CommonSkill(普通攻击)", kItems}},
        {"chipId", {"ChipId(卡牌碎片)", kItems}},
        {"cardId", {"CardId(合成卡牌)", kItems}},
        {"needVal", {"NeedValue(条件物品)", kItems}},
        {"develop", {"ItemId(培养道具)", kItems}},
        {"initItem", {"Item(物品)", kItems}},
        {"makeEquip", {"Id(图纸或装备)", kItems}},
        {"makeEquipStu", {"StuffId(制作材料)", kItems}},
        {"makeEquipCom", {"CompoundId(制作产物)", kItems}},
        {"lottery", {"Item(抽奖物品)", kItems}},
        {"showItem", {"ShowItem(展示物品)", kItems}},
        {"floorItem", {"Prize(楼层奖励)", kItems}},
        {"match", {"TypeId(兑换物品)", kItems}},
        {"wormBox", {"Item(宝箱物品)", kItems}},
        {"muiSkill", {"MuiSkill(心得)", keyOf<TouchSkill>("TouchSkill.csv")}},
        {"skillId", {"SkillId(技能)", keyOf<Skill>("Skill.csv")}},
        {"cardExp", {"Id(升级经验)", keyOf<CardExp>("CardExp.csv")}},
        {"cardDevelop", {"Id(培养消耗)", keyOf<CardDevelop>("CardDevelop.csv")}},
        {"skillShow", {"Id(技能表现)", keyOf<SkillShow>("SkillShow.csv")}},
        {"needScene", {"NeedScene(前置关卡)", keyOf<Scene>("Scene.csv")}},
        {"sceneId", {"SceneId(所属关卡)", keyOf<Scene>("Scene.csv")}},
        {"scene", {"Scene(关卡)", keyOf<Scene>("Scene.csv")}},
        {"raid", {"Raid(章节)", keyOf<Raid>("Raid.csv")}},
        {"monster", {"Monster(怪物)", keyOf<Monster>("Monster.csv")}},
        {"rule", {"Rule(章节规则)", keyOf<RaidRule>("RaidRule.csv")}},
        {"floor", {"Floor(楼层)", keyOf<HeroFloor>("HeroFloor.csv")}},
        {"heroraid", {"Raid(闯关关卡)", keyOf<HeroRaid>("HeroRaid.csv")}},
        {"belong", {"BelongExplore(所属探索界)", keyOf<ExploreScene>("ExploreScene.csv")}},
        {"needExplore", {"NeedExplore(前置探索界)", keyOf<ExploreScene>("ExploreScene.csv")}},
    };
    const auto found = kRules.find(key);
    return found == kRules.end() ? nullptr : &found->second;
}

/// Applies the test of a rule to one value.
struct Verdict {
    std::string_view table;
    int id;
    std::string_view label;
    // A double holds every int exactly, so ids and enumeration numbers arrive unchanged, while a
    // stat such as hp keeps its fraction: 0.5 passes a bound of 0.
    double value;

    void operator()(const Above& test) const {
        if (value <= test.bound)
            fail("%s中物品Id:%d的%s项必需大于%d!!!", test.bound);
    }

    void operator()(const Member& test) const {
        if (value < test.first || value > test.last)
            fail("%s中物品Id:%d的%s项在egame中找不到%s对应的类型%d,请程序和策划双方确认!",
                 test.enumeration, value);
    }

    void operator()(const Reference& test) const {
        if (!test.contains(static_cast<int>(value)))
            fail("%s中物品Id:%d的%s项,在%s中找不到对应的%s:%d!", test.file, "Id", value);
    }

    // Never throws on a missing key, so the check goes on. The growth checks pass the row's own id
    // as the value, which is why the message has no separate place for it.
    void operator()(const Surplus& test) const {
        if (!test.owner.contains(static_cast<int>(value)))
            log::warn("%s中物品Id:%d的项,在%s中并不存在,该项多余!", table, id, test.owner.file);
    }

    // Puts table, id and label before the details, so each pattern has to start with placeholders
    // for these three, in this order.
    template <typename... Details>
    [[noreturn]] void fail(std::string_view pattern, const Details&... details) const {
        throw Refusal(qz::format(pattern, table, id, label, details...));
    }
};

} // namespace

void checkKeyError(std::string_view tableLabel, int id, std::string_view key,
                   std::optional<double> value) {
    const Rule* rule = findRule(key);
    // An unknown key is refused before the value is looked at, so a misspelt key shows up even
    // when the value is missing.
    if (!rule)
        throw Refusal(qz::format("%s把没有定义的表项%s拿来检测了,请联系程序!!", tableLabel, key));
    // Only an empty optional counts as missing. RowCheck always passes a number, so an empty cell
    // that was read as -1 goes to the rule's test: a chipNum of -1 is refused by Above, not
    // reported as absent.
    if (value)
        std::visit(Verdict{tableLabel, id, rule->label, *value}, rule->test);
    else if (rule->absence == Absence::Warns)
        log::warn("%s中物品Id:%d的%s项缺失,请确认是否真的不需要?", tableLabel, id, rule->label);
    else
        throw Refusal(qz::format("%s中物品Id:%d的%s项缺失!", tableLabel, id, rule->label));
}

} // namespace qz::settings
