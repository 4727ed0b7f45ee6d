// The loaders and checks of system_tables.h and story_tables.h.
#include "base/log.h"
#include "consts/game_set.h"
#include "settings/item_tables.h"
#include "settings/loader.h"
#include "settings/story_tables.h"
#include "settings/system_tables.h"

namespace qz::settings {

// Reads the loaded OpResult table, so it returns an empty list until loadOpResult has filled it.
// The names are copies and come in the table's own iteration order.
std::vector<std::string> opResultNames() {
    std::vector<std::string> names;
    for (const auto& [code, result] : OpResult)
        names.push_back(result.id);
    return names;
}

namespace {

void loadOpResult(const Cells& cells, decltype(OpResult)::Rows& rows) {
    const OpResultRow row{cells.text("Id"), cells.text("Desc"), cells.text("Area"),
                          cells.text("Info")};
    // The key is the code that eopr::code gives for the text id, not the id itself. A second row
    // with the same code is refused, and the message shows its text id.
    if (!rows.emplace(eopr::code(row.id), row).second)
        throw Refusal(qz::format(kRepeatedId, row.id));
}

// Tutorials

constexpr int kGuideConditions = 4;

void loadNoviceGuide(const Cells& cells, decltype(NoviceGuide)::Rows& rows) {
    NoviceGuideRow& guide = addById(rows, cells, "重复的指引 Id：%s");
    guide.desc = cells.text("Desc");
    guide.level = cells.integer("Level");
    guide.saveId = cells.integer("SaveId");
    guide.previous = cells.integer("Previous");
    // Pushes all four pairs, blank ones included, so Cond n and Param n are found at index n - 1
    // and readers must expect empty conditions.
    for (int index = 1; index <= kGuideConditions; ++index)
        guide.checks.push_back({cells.text(nth("Cond", index)), cells.text(nth("Param", index))});
}

void loadNoviceGuideStep(const Cells& cells, decltype(NoviceGuideStep)::Rows& rows) {
    const int id = cells.integer("Id");
    // Several rows with one Id are normal here: they are the steps of one guide. They are appended
    // in the order they are loaded, so the order of rows in the table is the order of the steps.
    rows[id].push_back({
        .id = id,
        .desc = cells.text("Desc"),
        .touch = cells.text("Touch"),
        .touchup = cells.text("TouchUp"),
        .highLight = cells.text("HighLight"),
        .delay = cells.integer("Delay"),
        .wait = cells.flag("Wait"),
        .shake = cells.flag("Shake"),
        .buzy = cells.flag("Buzy"),
        .type = cells.text("Type"),
        .pos = cells.text("Pos"),
        .content = cells.text("Content"),
        .flash = cells.text("Flash"),
        .flashPos = {cells.integer("FlashX"), cells.integer("FlashY"), cells.integer("FlashAngle")},
    });
}

// Dramas

constexpr int kDramasOfAStage = 20;
constexpr int kDramaParams = 6;

void loadRaidDrama(const Cells& cells, decltype(RaidDrama)::Rows& rows) {
    RaidDramaRow& row = addById(rows, cells);
    row.desc = cells.text("Desc");
    // The list has twenty entries whatever the cells hold, so an unused column still takes up its
    // place.
    for (int index = 1; index <= kDramasOfAStage; ++index)
        row.steps.push_back({cells.integer(nth("RaramId", index))});
}

void loadDrama(const Cells& cells, decltype(Drama)::Rows& rows) {
    DramaRow& drama = addById(rows, cells);
    drama.desc = cells.text("Desc");
    drama.raidId = cells.integer("RaidId");
    drama.previous = cells.integer("Previous");
    drama.sameTime = cells.integer("SameTime");
    // As with the steps above, six entries are stored and Param n is at index n - 1.
    for (int index = 1; index <= kDramaParams; ++index)
        drama.checks.push_back({cells.integer(nth("Param", index))});
}

// A negative number of seconds means that no delay is set, while 0 is kept as a real delay: -1
// gives no value, 0 gives 0 and 1.5 gives 1.5.
std::optional<double> readDelay(const Cells& cells, std::string_view column) {
    const double seconds = cells.seconds(column);
    return seconds < 0 ? std::nullopt : std::optional(seconds);
}

void loadDramaDlg(const Cells& cells, decltype(DramaDlg)::Rows& rows) {
    const int id = cells.integer("Id");
    // Lines are grouped by Id and then by GroupId: two rows with Id 3 and GroupId 1 both end up in
    // rows[3][1], in loading order. Step is stored but does not sort them.
    rows[id][cells.integer("GroupId")].push_back({
        .id = id,
        .step = cells.integer("Step"),
        .name = cells.text("Name"),
        .image = cells.text("Image"),
        .position = cells.integer("Position"),
        .content = cells.text("Content"),
        .delay1 = readDelay(cells, "Delay1"),
        .effect = cells.text("Effect"),
        .flashX = cells.integer("FlashX"),
        .flashY = cells.integer("FlashY"),
        .delay2 = readDelay(cells, "Delay2"),
        .afterEffect = cells.text("AfterEffect"),
        .flashX1 = cells.integer("FlashX1"),
        .flashY1 = cells.integer("FlashY1"),
        .delay4 = readDelay(cells, "Delay4"),
        .music = cells.text("Music"),
        .delay3 = readDelay(cells, "Delay3"),
    });
}

// Takes the table and not a row of cells, and leaves the rows untouched; it just writes the log
// line.
void announceDramas(decltype(DramaDlg)::Rows&) {
    log::info("载入剧情列表");
}

// The money tree and the welfare bags

constexpr int kTreeIncomes = 3;
constexpr int kBagItems = 6;
constexpr int kBagConditions = 3;

void loadLuckyCharmMoney(const Cells& cells, decltype(LuckyCharmMoney)::Rows& rows) {
    LuckyCharmMoneyRow& shake = addUnique(rows, cells.integer("Count"));
    shake.rmb = cells.integer("Rmb");
    // The Typecount columns decide how many incomes there are. If Typecount1 and Typecount2 are
    // filled and Typecount3 is not, Money1 and Money2 are read and Money3 is ignored. A Money cell
    // that yields no number counts as 0.
    const Numbered<int> counts = cells.untilGap("Typecount", kTreeIncomes);
    for (int index = 1; index <= counts.last(); ++index)
        shake.income.push_back({counts[index], cells.number(nth("Money", index)).value_or(0)});
}

void checkLuckyCharmMoney(const decltype(LuckyCharmMoney)::Rows& rows) {
    for (const auto& [count, shake] : rows) {
        // A negative cost would add currency to the player instead of taking it. A cost of 0 is
        // allowed.
        if (shake.rmb < 0) {
            throw Refusal(qz::format("%s里的消耗星元不能为负数，负数则是给玩家加星元了！",
                                     "摇钱树配置列表(LuckyCharmMoney.csv)"));
        }
    }
}

void loadWealBag(const Cells& cells, decltype(WealBag)::Rows& rows) {
    WealBagRow bag{.id = cells.integer("Id"),
                   .wealClass = cells.integer("Class"),
                   .desc = cells.text("Desc"),
                   .content = cells.text("Content"),
                   .image = cells.text("Image"),
                   .rmb = cells.integer("Rmb"),
                   .money = cells.integer("Money"),
                   .isPerDay = cells.flag("IsPerDay")};
    // goods is keyed by item id, so an item named in two columns keeps the later count: Item1 = 7
    // with Count1 = 2 and Item4 = 7 with Count4 = 3 leave 3, not 5.
    for (const auto& [index, itemId] : cells.positives("Item", kBagItems))
        bag.goods[itemId] = cells.integer(nth("Count", index));
    // Conditions are keyed by type in the same way, so a bag holds one needed value per type.
    for (const auto& [index, type] : cells.positives("NeedType", kBagConditions))
        bag.cond[WealType{type}] = cells.integer(nth("NeedVal", index));
    // Stored when the bag is complete. A later row with the same id replaces the earlier bag as a
    // whole, with its goods and conditions.
    rows[bag.id] = bag;
}

// Forbidden words

void loadFilterWord(const Cells& cells, decltype(FilterWord)::Rows& lists) {
    const std::string& keyword = cells.text("KeyWord");
    // An empty pattern would match, and so forbid, every name.
    if (keyword.empty())
        return;
    // The two flags are independent, so a word can go into both lists, into one or into neither.
    if (cells.flag("playerNameLimit"))
        lists[ekeyword::PlayerNameLimit].insert(keyword);
    if (cells.flag("MultiChatLimit"))
        lists[ekeyword::MulitChatLimit].insert(keyword);
}

void ensureBothLists(decltype(FilterWord)::Rows& lists) {
    // try_emplace adds an empty list when the key is absent and leaves a filled one alone. Both
    // keys therefore exist even if no word was entered for one of them, and a lookup finds an
    // empty list instead of nothing.
    lists.try_emplace(ekeyword::PlayerNameLimit);
    lists.try_emplace(ekeyword::MulitChatLimit);
}

// Arena robots

RobotCard readRobotCard(const Cells& cells, int position) {
    // Appends the card's position to the column name, so position 3 reads Speed3, GenLv3, Hp3 and
    // so on.
    const auto stat = [&](std::string_view name) { return cells.real(nth(name, position)); };
    return {.typeId = cells.integer(nth("TypeId", position)),
            .speed = stat("Speed"),
            .genLv = stat("GenLv"),
            .hp = stat("Hp"),
            .attk = stat("Attk"),
            .def = stat("Def"),
            .hpBase = stat("HpBase"),
            .attkBase = stat("AttkBase"),
            .defBase = stat("DefBase"),
            .hit = stat("Hit"),
            .dodge = stat("Dodge"),
            .critRate = stat("CritRate")};
}

void loadMatchRobot(const Cells& cells, decltype(MatchRobot)::Rows& rows) {
    MatchRobotRow& robot = addUnique(rows, cells.integer("Id"));
    robot.playerLv = cells.integer("PlayerLv");
    robot.fight = cells.real("Fight");
    // The number of columns comes from GameSet and not from a constant in this file. cardInfo is
    // keyed by position, so gaps in a lineup survive: with TypeId1 and TypeId4 set, the keys are 1
    // and 4.
    for (const auto& [position, typeId] : cells.positives("TypeId", GameSet.MaxLineupNum))
        robot.cardInfo[position] = readRobotCard(cells, position);
}

void checkMatchRobot(const decltype(MatchRobot)::Rows& rows) {
    for (const auto& [id, robot] : rows) {
        for (const auto& [position, card] : robot.cardInfo) {
            // Needs the Item table to be filled already. The first unknown card ends the check
            // with a Refusal that names the robot and the card.
            if (!Item.contains(card.typeId)) {
                throw Refusal(qz::format("MatchRobot.csv表中，id为%d的卡牌(%d)在Item表里无法找到！",
                                         id, card.typeId));
            }
        }
    }
}

// Two entries pair the row loader with a second function that takes the whole table: one logs, the
// other makes sure both word lists exist.
const Routines routines{
    "load_sys",
    {
        {"loadOpResult", loadOpResult},
        {"loadNoviceGuide", loadNoviceGuide},
        {"loadNoviceGuideStep", loadNoviceGuideStep},
        {"loadRaidDrama", loadRaidDrama},
        {"loadDrama", loadDrama},
        {"loadDramaDlg", {loadDramaDlg, announceDramas}},
        {"loadLuckyCharmMoney", loadLuckyCharmMoney},
        {"loadWealBag", loadWealBag},
        {"loadFilterWord", {loadFilterWord, ensureBothLists}},
        {"loadMatchRobot", loadMatchRobot},
    },
    {
        {"checkLuckyCharmMoney", checkLuckyCharmMoney},
        {"checkMatchRobot", checkMatchRobot},
    },
};

} // namespace
} // namespace qz::settings
