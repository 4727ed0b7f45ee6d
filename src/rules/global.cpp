/*
 * Defines the shared rule tables as constants, with a few functions that read them. The levels and
 * item ids at the top are compile-time constants, so they have their values before any table is
 * built at start-up, and one edit reaches each table that uses them. Small helpers shape the
 * repeated entries: steps for even progressions, rankBox for arena boxes, tipBand for tips and
 * helpTab for help pages. Many lists are read by position, so the order of their entries is part
 * of the data.
 */
#include "rules/global.h"

#include <algorithm>

#include "base/log.h"
#include "settings/settings.h"

namespace qz::global {
namespace {

// Ends the last tip band and sets the length of the worm hole's factor list, so raising it extends
// both.
constexpr int kTopLevel = 60;
// The unlock list, the help entries and the rule tables take their levels from these constants.
// The levels quoted inside the unlock texts, such as the 10 in the arena's, are plain text and
// have to be edited by hand.
constexpr int kArenaLv = 10;
constexpr int kSweepLv = 19;
constexpr int kConquerLv = 20;
constexpr int kWarSoulLv = 22;
constexpr auto kActivityLv = GameSet.ActivePlayerLv;

// These are item ids, which serve as keys of `Reward::items` in the tables below.
constexpr int kStaminaPotion = GameSet.RegainStamina;
constexpr int kEnergyPotion = GameSet.RegaimEnergy;
constexpr int kTrainingPotion = Card.Develop;
constexpr int kRune = Card.Inherit.NormalRune;
constexpr int kPerfectRune = Card.Inherit.VipRune;
constexpr int kBlueSoul = GameSet.BlueGodChip;
constexpr int kPurpleSoul = GameSet.PurpleGodChip;

/// `count` numbers from `first` on, `step` apart.
template <typename List, typename Number>
List steps(Number first, Number step, int count) {
    // Each number is computed from `first` rather than from the one before, so rounding errors
    // don't add up. steps(10, 2, 30) runs from 10 to 10 + 2 × 29 = 68; a count of 0 gives an empty
    // list.
    List list;
    for (int index = 0; index < count; ++index)
        list.push_back(first + step * index);
    return list;
}

RankBox rankBox(const char* name, int look, Band ranks, Reward reward) {
    // The caption depends on the band holding a single rank, not on that rank being 1. Among the
    // boxes below only {1, 1} does; a band such as {2, 2} would get the same caption.
    const char* caption =
        ranks.min == ranks.max ? "ui/words/rank_first.png" : "ui/words/rank_range.png";
    // The values are positional: the two base classes first, then name, icon and image. The last
    // three are all strings, so swapping them would still compile. A look of 5 gives
    // images_icon_box05.png.
    return {ranks, std::move(reward), name,
            qz::format("loadui/images/images_icon_box%02d.png", look), caption};
}

WaterBallRules::LevelBand tipBand(Band levels, Numbered<std::string> tips) {
    // The map gets the Tips entry alone, so a band made here has no texts for other prize types.
    return {levels, {{MainPrizeType::Tips, std::move(tips)}}};
}

} // namespace

bool checkCsv() {
    // The first program that fails ends the check, so a failure in THREAD leaves MAIN unchecked.
    for (const char* program : {"THREAD", "MAIN"}) {
        if (!settings::init(true, program, true)) {
            log::error("初始化载入所有CSV配置 失败");
            return false;
        }
    }
    return true;
}

// Unlocks

const std::vector<FeatureUnlock> FunLimitLv{
    {kArenaLv,
     "开启竞技",
     "恭喜您到达10级，请前往参与竞技吧，和您的小伙伴们一较高下！",
     {"athletics"}},
    {kActivityLv.WormHole,
     "开启虫洞",
     "恭喜您到达15级，可参加虫洞活动啦！每次穿越虫洞都会有意外的惊喜哦!",
     {"active", ActiveType::WormHole}},
    {kActivityLv.LuckyCharm,
     "开始摇钱",
     "恭喜您到达18级，可以来摇钱啦！每天可以免费摇2次哦~VIP等级越高，摇的次数越多奖励也越多！",
     {"active", ActiveType::LuckyCharm}},
    {kSweepLv,
     "开启扫荡",
     "恭喜您到达19级，您可以使用扫荡功能啦！扫荡只会扫精英和BOSS副本哦~"
     "VIP等级越高，等待的时间越少呢！",
     {"explore"}},
    {kConquerLv,
     "开启征服",
     "恭喜您到达20级，可以开始征服其他的小伙伴啦~征服成功后可以搜刮金钱哦！",
     {"active", ActiveType::Conquer}},
    {kWarSoulLv,
     "开启战魂",
     "恭喜您到达22级，可以前往战魂界面给自己队伍提升能力哦！~",
     {"war_soul"}},
    {kActivityLv.SkillUpGrade,
     "技能升级",
     "恭喜您到达29级，可以前往背包的技能界面里升级技能哦~技能等级越高，伤害越大哦！",
     {"skill_list"}},
    {kActivityLv.Liseten,
     "开启神谕",
     "恭喜您到达30级，可以使用聆听神谕功能了，每天都有免费经验时间赠送哦！",
     {"active", ActiveType::Liseten}},
};

// The image numbers don't follow the list order, and two images lead to hero_list. Move an entry
// as a whole, so that its image keeps its state.
const Numbered<WayToGrow> Ability{
    {"loadui/widgets/words_fail_go01.png", "shop_hotel"},
    {"loadui/widgets/words_fail_go03.png", "skill_list"},
    {"loadui/widgets/words_fail_go04.png", "hero_list"},
    {"loadui/widgets/words_fail_go06.png", "war_soul"},
    {"loadui/widgets/words_fail_go02.png", "equip_list"},
    {"loadui/widgets/words_fail_go05.png", "hero_list"},
};

// Guidance

namespace {

HelpTab helpTab(Numbered<HelpEntry> entries) {
    // The colours leave out `a`, which stays at 255.
    return {{255, 214, 119}, {199, 214, 221}, 20, std::move(entries)};
}

} // namespace

// Entries give name, text, level, state and page in that order. Those of the first tab stop after
// the text, so they have level 0 and no state to open. Only entries for the activities screen go
// on to a page.
const Numbered<HelpTab> helpInfo{
    helpTab({
        {"体力", "挑战副本时消耗，每30分钟恢复1点。"},
        {"精力", "竞技、征服和穿越虫洞时消耗，每15分钟恢复1点。"},
        {"银币", "通用货币，用于强化装备和培养英雄。"},
        {"星元", "珍贵的货币，用于召唤英雄和购买礼包。"},
        {"战斗力", "由血量、防御和攻击综合得出的实力。"},
        {"先攻值", "先攻值越高，英雄在战斗中出手越早。"},
        {"品质", "由低到高依次为白、绿、蓝、紫、金。"},
        {"英魂", "集齐可以招募英雄，也可以用来突破。"},
        {"心得", "穿上指定装备或与伙伴同时上阵即可激活。"},
    }),
    helpTab({
        {"召唤英雄", "去酒馆召唤品质更高的英雄。", 1, "shop_hotel"},
        {"调整阵容", "让最强的英雄上阵，并配好装备和技能。", 1, "lineup"},
        {"强化装备", "消耗银币，提升装备的属性。", 1, "equip_list"},
        {"培养英雄", "消耗潜力，提升英雄的攻击、防御和血量。", 1, "hero_list"},
        {"英雄突破", "消耗英魂突破，获得更多潜力。", 1, "spirit_list"},
        {"战魂", "吞噬多余的英雄和英魂，强化整支队伍。", kWarSoulLv, "war_soul"},
        {"技能升级", "吞噬多余的技能，提升技能的威力。", kActivityLv.SkillUpGrade, "skill_list"},
        {"聆听神谕", "让英雄聆听神谕，持续获得经验。", kActivityLv.Liseten, "active",
         ActiveType::Liseten},
    }),
    helpTab({
        {"挑战副本", "每次胜利都有银币，集星还能开启宝箱。", 1, "explore"},
        {"出售装备", "卖掉用不上的装备，换取银币。", 1, "equip_list"},
        {"竞技", "排名越靠前，每天的奖励越丰厚。", kArenaLv, "athletics"},
        {"摇钱树", "摇一摇就有银币，每天免费2次。", kActivityLv.LuckyCharm, "active",
         ActiveType::LuckyCharm},
        {"征服", "征服其他玩家，定时搜刮银币。", kConquerLv, "active", ActiveType::Conquer},
    }),
    helpTab({
        {"聚餐", "每天12点和18点开饭，可以恢复体力。", kActivityLv.DineTogether, "active",
         ActiveType::DineTogether},
        {"免费召唤", "酒馆每天都有一次免费召唤。", 1, "shop_hotel"},
        {"竞技", "挑战对手赢取积分，兑换稀有物品。", kArenaLv, "athletics"},
        {"虫洞", "穿越虫洞，遇见小游戏和宝箱。", kActivityLv.WormHole, "active",
         ActiveType::WormHole},
        {"扫荡", "扫荡已通过的精英和BOSS副本。", kSweepLv, "explore"},
    }),
};

// The hours and intervals in these texts are plain text, not derived from a rule table, so a
// changed schedule needs an edit here too.
const Numbered<std::string> AthleticsExplain{
    "以每天22点为时间点发放当天的排名奖励，排名越靠前奖励越丰富，请努力提升排名。",
    "每次挑战胜利,即可获得固定的积分奖励,还有一定的概率获得卡牌英魂。",
    "达到一定排名即可领取对应的排名宝箱奖励,每个宝箱仅可领取一次；详情请点击界面中的【奖励】。",
    "保持排名每30分钟会增加一次积分，排名越前积分越多；积分可兑换物品，详情请点击界面中的【兑换】"
    "。",
};
const Explanation IconHeroExplain{"凑齐每个系列的英雄将会增加对应的先攻值"};
const Explanation TitleExplain{"累积先攻值直接作用于当前上阵的各个英雄"};

// Read by position: a new tag inserted in the middle would shift the tracks after it.
const Numbered<std::string> titleName{"vip",        "stage",   "arena",  "handbook", "friend",
                                      "money_tree", "conquer", "rescue", "wormhole", "star"};

const std::vector<std::string> BagPreviousName{
    "home",        "lineup",     "explore",    "challenge",  "result",     "athletics",
    "active",      "help_list",  "shop_hotel", "shop_gift",  "shop_goods", "hero_list",
    "spirit_list", "equip_list", "skill_list", "tools_list",
};

bool isBagPreviousName(std::string_view state) {
    // Needs an exact match with a whole state name; an empty name isn't in the list and gives
    // false.
    return std::ranges::find(BagPreviousName, state) != BagPreviousName.end();
}

const std::vector<std::string> ActivePreviousName{"home", "help_list"};

// Heroes and equipment

const ForgeRates EquipForge{.EquipLvUpForgeRate = 50, .EquipLvUpRmbRate = 80};

// Lighter than the name colours, since these paint small text on dark panels.
const Numbered<egame::Rgb> qualityColor{
    {199, 214, 221}, {41, 222, 187}, {80, 190, 255}, {200, 140, 255}, {255, 214, 119}};
// Runs parallel to qualityColor, so a new quality needs an entry in both, at the same position.
const Numbered<std::string> qualityGrade{"普通", "优秀", "精良", "史诗", "传说"};

// The inner lists start at index 0 and cover VIP 0 to 10. VIP 3 may use 6 potions of the first
// type and 5 of the second.
const Numbered<Numbered<int, 0>> ItemVipUseTimes{
    {3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20},
    {2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18},
};

// Campaign

const SweepRules Swipe{.LimitLv = kSweepLv, .RmbTime = 1};
// With a weight of 200, the first grade moves 180 on to the next stage and leaves 20; the third
// moves 100.
const DrawRules RaidRandomRate{.raidRandomRate = {90, 70, 50}};

// Arena and conquer

const ArenaRules Match{
    .LimitLv = kArenaLv,
    .Prize =
        {
            rankBox("冠军宝箱", 5, {1, 1}, {200000, 1000, {{kPurpleSoul, 20}, {kPerfectRune, 2}}}),
            rankBox("王者宝箱", 4, {2, 5}, {100000, 500, {{kPurpleSoul, 10}, {kPerfectRune, 1}}}),
            rankBox("黄金宝箱", 3, {6, 10},
                    {60000, 300, {{kPurpleSoul, 5}, {kTrainingPotion, 50}}}),
            rankBox("白银宝箱", 2, {11, 30},
                    {30000, 150, {{kBlueSoul, 10}, {kTrainingPotion, 30}}}),
            rankBox("青铜宝箱", 1, {31, 100}, {10000, 50, {{kBlueSoul, 5}, {kEnergyPotion, 1}}}),
        },
    .PrizeRank =
        {
            {{1, 1}, {50000, 200, {{kTrainingPotion, 30}}}},
            {{2, 5}, {35000, 120, {{kTrainingPotion, 20}}}},
            {{6, 10}, {25000, 80, {{kTrainingPotion, 15}}}},
            {{11, 30}, {15000, 50, {{kTrainingPotion, 10}}}},
            {{31, 100}, {8000, 20, {{kTrainingPotion, 5}}}},
            {{101, -1}, {4000, 10, {{kTrainingPotion, 2}}}},
        },
    .AddPoint = {{{1, 1}, 50},
                 {{2, 5}, 40},
                 {{6, 10}, 30},
                 {{11, 30}, 20},
                 {{31, 100}, 10},
                 {{101, -1}, 5}},
};

// The first slot opens together with the feature, since both use kConquerLv. Each later slot sets
// either `lv` or `rmb` and leaves the other at 0. The four paid slots cost 100 + 200 + 400 + 800 =
// 1500 together.
const ConquerRules Slave{
    .LimitLv = kConquerLv,
    .SlaveSlot =
        {{.lv = kConquerLv}, {.lv = 25}, {.rmb = 100}, {.rmb = 200}, {.rmb = 400}, {.rmb = 800}},
};

// Activities

const SignRules SignDay{
    .DayPrize = {{2000, 10, {{kTrainingPotion, 2}}},
                 "每日签到可得10星元、2000银币和道具，VIP奖励翻倍！"},
    .SignPrize =
        {
            {10000, 30, {{kStaminaPotion, 2}}},
            {20000, 60, {{kEnergyPotion, 2}, {kRune, 1}}},
            {30000, 100, {{kBlueSoul, 5}}},
            {50000, 150, {{kTrainingPotion, 50}, {kPerfectRune, 1}}},
            {80000, 300, {{kPurpleSoul, 5}}},
        },
    .SignVipTimes =
        {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}},
    .SignAddRmb = steps<Numbered<int>>(10, 2, 30),
};

int SignRules::timesFor(int vip) const {
    // Uses find because the table is const and operator[] would have to insert. VIP 5 gives 3, but
    // a level above the last entry, such as 11, falls back to 1 and not to the top multiplier, so
    // a new VIP level needs its own entry.
    const auto found = SignVipTimes.find(vip);
    return found == SignVipTimes.end() ? 1 : found->second;
}

const Numbered<int> monthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const std::map<std::string, int, std::less<>> weeks{
    {"Sunday", 1},   {"Monday", 2}, {"Tuesday", 3},  {"Wednesday", 4},
    {"Thursday", 5}, {"Friday", 6}, {"Saturday", 7},
};

// The bands join without gaps from level 1 to kTopLevel. Keep it so when moving a bound, because a
// level between two bands gets no tip.
const WaterBallRules MainPrize{
    .WaitTime = 60,
    .Prize =
        {
            tipBand({1, 14},
                    {"给英雄穿上装备，战斗会轻松很多。", "酒馆每天都有一次免费召唤，别错过。",
                     "中午和傍晚去聚餐，可以恢复体力。"}),
            tipBand({15, 29}, {"虫洞里藏着小游戏和宝箱。", "摇钱树每天可以免费摇两次。",
                               "集齐一个系列的英雄，可以提升先攻值。"}),
            tipBand({30, kTopLevel},
                    {"让英雄聆听神谕，离线也能获得经验。", "多余的英魂可以用来提升战魂。",
                     "传承能把旧英雄的经验交给新英雄。"}),
        },
};

std::string WaterBallRules::tipFor(int lv, int value) const {
    // Level 20 finds the band {15, 29}; level 61 lies in no band and gives an empty text.
    const LevelBand* band = bandOf(Prize, lv);
    // The entry is tested first because at() throws for a missing key.
    if (!band || !band->prizeInfo.contains(MainPrizeType::Tips))
        return {};
    return band->prizeInfo.at(MainPrizeType::Tips)[value];
}

// The factor grows by 0.25 a level, from 1.0 at level 1 to 1 + 0.25 × 59 = 15.75 at level 60. One
// hit is therefore worth 20 silver at level 1 and 20 × 15.75 = 315 at level 60.
const WormHoleRules Wormholes{
    .BongaBossMoney = 20,
    .BongaBossMoneyLv = steps<Numbered<double>>(1.0, 0.25, kTopLevel),
};

// Covers seven days: the gift rises from 200 to 500 by the fourth day and then stays there, 2900
// in all.
const OpeningGift RmbPrize{.openDay = {2014, 5, 4}, .rmb = {200, 300, 400, 500, 500, 500, 500}};

// Store and friends

const TopUpRules ShopPurchase{
    .Charge = {{6, 60, 6}, {30, 300, 45}, {98, 980, 200}},
    .FirstCharge = {.money = 100000},
};

// Prices rise faster than the places gained: all five expansions cost 770 together and add 50
// places.
const Numbered<FriendExpansion> AddFriend{{20, 5}, {50, 5}, {100, 10}, {200, 10}, {400, 20}};

} // namespace qz::global
