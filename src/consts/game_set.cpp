/*
 * Defines the tuning values that cannot be compile-time constants in the header: the word lists
 * for random names and the numbered tables. RandomName is built during static initialisation, so
 * static initialisers in other source files must not rely on it being ready.
 */
#include "consts/game_set.h"

#include "core/strings.h"

namespace qz::global {
namespace {

// The adjacent literals join into one text that is split at single spaces, so each line but the
// last must end with a space or two words would fuse.
constexpr std::string_view kEpithets =
    "星 月 云 风 霜 雪 雷 炎 岚 雾 潮 曦 暮 晨 夜 霞 虹 霄 "
    "辰 羽 墨 苍 碧 玄 赤 金 银 青 紫 翠 星河 月影 云海 疾风 寒霜 飞雪 "
    "惊雷 烈焰 山岚 迷雾 碧潮 晨曦 暮光 长夜 流霞 白虹 九霄 北辰 银羽 墨香 苍穹 碧落 玄冰 赤焰 "
    "金辉 银月 青空 紫电 翡翠 琥珀 流星 极光 天琴 北斗 南风 西岭 东篱 幽谷 深蓝 破晓 逐日 追月 "
    "踏浪 凌云 听雨 观星 寻梦 无畏 不朽 永恒 孤高 温柔 勇敢 沉默 快乐 神秘 传奇 荣耀 欧阳 司马 "
    "上官 诸葛 东方 独孤 南宫 慕容 夏侯 皇甫 尉迟 公孙 长孙 宇文 司徒 轩辕 令狐 端木 百里 西门";

// Repeats carry weight: 军团 stands three times and 骑士 twice, so removing duplicates would change
// the odds.
constexpr std::string_view kTitles =
    "骑士 游侠 剑客 法师 贤者 学徒 先知 祭司 猎手 刺客 勇者 旅人 诗人 歌者 舞者 画师 琴师 棋手 "
    "书生 隐士 领主 王者 女王 公主 王子 公爵 伯爵 侯爵 子爵 男爵 将军 元帅 统领 队长 团长 会长 "
    "盟主 城主 船长 舵手 军团 战队 联盟 公会 兵团 卫队 舰队 商队 旅团 学院 圣殿 议会 部落 家族 "
    "王朝 帝国 要塞 堡垒 营地 驿站 守卫 哨兵 斥候 先锋 后卫 护法 使者 信使 向导 牧人 渔夫 樵夫 "
    "铁匠 药师 工匠 园丁 厨神 酒仙 茶客 食客 剑圣 枪神 弓手 盾卫 斧王 拳师 武僧 术士 巫师 魔女 "
    "精灵 矮人 巨人 龙骑 凤凰 麒麟 白虎 青龙 朱雀 玄武 雄鹰 苍狼 灵狐 玉兔 夜莺 飞鱼 海豚 雪豹 "
    "猛犸 狮王 羽翼 光环 王冠 权杖 宝剑 坚盾 长弓 号角 战旗 灯塔 誓言 传说 史诗 乐章 序曲 颂歌 "
    "梦境 奇迹 希望 意志 荣光 征途 远航 归途 彼岸 故乡 秘境 乐园 花园 星尘 新秀 名宿 宗师 豪杰 "
    "侠侣 浪子 少年 行者 智者 冠军 霸主 至尊 英杰 守望者 骑士 军团 军团";

/// 1 up to level 14, then 0.6 rising by 0.01 a level.
Numbered<double> moneyTreeLevelFactors() {
    constexpr int kFirstScaledLevel = 15;
    constexpr int kFirstPercent = 60;
    constexpr int kTopLevel = 60;
    Numbered<double> factors;
    for (int lv = 1; lv <= kTopLevel; ++lv) {
        // Whole percents avoid the rounding error that repeated steps of 0.01 would gather. Level
        // 14 gives 100, level 15 gives 60 + 15 - 15 = 60, and level 60 gives 105, a factor of
        // 1.05.
        const int percent = lv < kFirstScaledLevel ? 100 : kFirstPercent + lv - kFirstScaledLevel;
        factors.push_back(percent / 100.0);
    }
    return factors;
}

} // namespace

const std::vector<NameWords> Tuning::RandomName{
    {1, core::split(kEpithets, " ")},
    {1, {"的", "之", "の"}},
    {1, core::split(kTitles, " ")},
};

const Numbered<double, 0> Tuning::DamageLine{1, 0.75, 0.5};
// This table and GoodMoneyVip both hold eleven entries by VIP level, so a further level needs an
// entry in each.
const Numbered<int, 0> Tuning::GoodMoneyTimes{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const Numbered<double, 0> Tuning::GoodMoneyVip{1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2};
const Numbered<double> Tuning::GoodMoneyPlayerLv = moneyTreeLevelFactors();
const Numbered<int> Tuning::openListenSiteRmb{0, 0, 50, 200, 600, 1200};

} // namespace qz::global
