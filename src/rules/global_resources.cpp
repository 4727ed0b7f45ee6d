/*
 * Builds the paths of pictures, animations and sounds, and the glyph lists of the reward popup's
 * titles, as constants that other code reads by name or by number. The values are plain strings:
 * nothing here opens a file or checks that it exists. Small helpers spell the families of names
 * that follow a pattern, and irregular names are written out. The constants are initialised from
 * top to bottom, so one that copies another must stand below it, and a namespace-scope object in
 * another source file can't rely on them during its own initialisation. The extern declarations in
 * the header give these const objects external linkage.
 */
#include "rules/global_resources.h"

#include "core/format.h"

namespace qz::global {
namespace {

/// The paths that a pattern gives for the numbers 1 to `count`.
Paths series(std::string_view pattern, int count) {
    // Paths are appended in counting order, so entry n holds number n, and a count of zero or less
    // gives an empty list. The pattern needs exactly one integer conversion: "%d" turns 3 into
    // "3", while "%02d" turns it into "03" and leaves 21 as "21".
    Paths paths;
    for (int number = 1; number <= count; ++number)
        paths.push_back(qz::format(pattern, number));
    return paths;
}

// The disabled look differs by the suffix "_g" alone: "sure" gives ui/words/sure.png and
// ui/words/sure_g.png. The argument is the stem of the file name, which need not resemble the name
// of the constant.
TwoLooks caption(const std::string& name) {
    return {"ui/words/" + name + ".png", "ui/words/" + name + "_g.png"};
}

/// `Gray` is the selected look.
TwoLooks tabCaption(const std::string& name) {
    // Tabs have their own prefix and the suffix "_selected" in place of "_g", so a tab's name
    // can't be passed to `caption`.
    return {"ui/words/tab_" + name + ".png", "ui/words/tab_" + name + "_selected.png"};
}

// Flattens the pairs into one list: tab n has its selected caption at 2n - 1 and its unselected
// one at 2n. With "all", "system" and "chat", the system tab has the entries 3 and 4.
Paths tabCaptions(std::initializer_list<const char*> names) {
    Paths paths;
    for (const char* name : names) {
        const TwoLooks tab = tabCaption(name);
        // The selected look goes in first, the reverse of the field order in `TwoLooks`. Swapping
        // these two calls would highlight the wrong tabs wherever the list is read.
        paths.push_back(tab.Gray);
        paths.push_back(tab.Normal);
    }
    return paths;
}

// Box 3 gives images_icon_box03.png closed and images_icon_box03_open.png open. The values fill
// `BoxImages` by position, so the closed picture must come first.
BoxImages box(int number) {
    return {qz::format("loadui/images/images_icon_box%02d.png", number),
            qz::format("loadui/images/images_icon_box%02d_open.png", number)};
}

} // namespace

// Frames and badges by quality

const Paths qualityPath = series("ui/frame_%d.png", 5);
// Each size is a separate set of files, so a sixth quality needs a picture and a higher count in
// every size. Until then, number 6 reads as an empty path.
const Paths qualityPathSmall = series("ui/frame_small_%d.png", 5);
const Paths qualityPathBig = series("ui/frame_card_%d.png", 5);
// These three are copies by value, made once at initialisation. They must stay below
// `qualityPath`, because above it they would copy a list that isn't constructed yet.
const Paths EquipqualityPath = qualityPath;
const Paths HeroQualityProp = qualityPath;
const Paths chellengeRewardQualityIcon = qualityPath;
// 普通, 优秀, 精良, 史诗, 传说
const Paths qualityIcon = series("ui/quality_%d.png", 5);
const Paths combatLampstand = series("ui/pedestal_%d.png", 5);

// Badges by element

const Paths heroElementSmall = series("ui/element_%d.png", 3);
const Paths heroElementBig = series("ui/element_big_%d.png", 3);
// A copy as well, so it has to follow `heroElementSmall`.
const Paths elementIconPath = heroElementSmall;

// Button skins

const TwoLooks ButtonPath{"ui/button_gold.png", "ui/button_disabled.png"};
// The braces fill `Normal` first and `Gray` second. The eight skins from `ButtonPath` to
// `RaidButtonGrayPath` share ui/button_disabled.png, so a new picture there changes the disabled
// look of them all.
const TwoLooks PurpleButtonPath{"ui/button_purple.png", "ui/button_disabled.png"};
const TwoLooks smallredButtonPath{"ui/button_red.png", "ui/button_disabled.png"};
const TwoLooks smallButtonPath{"ui/button_blue.png", "ui/button_disabled.png"};
const TwoLooks WashButton{"ui/button_red.png", "ui/button_disabled.png"};
const TwoLooks equipUpGradeButton{"ui/button_gold.png", "ui/button_disabled.png"};
const TwoLooks ListenAddButton{"ui/button_green.png", "ui/button_disabled.png"};
// Despite its name this holds both looks, the same pair as `ButtonPath`.
const TwoLooks RaidButtonGrayPath{"ui/button_gold.png", "ui/button_disabled.png"};
// For the tabs `Gray` is the highlighted look, so `look(false)` returns the picture of the current
// tab and `look(true)` that of the others.
const TwoLooks PackButtonPath{"ui/tab.png", "ui/tab_selected.png"};
// `titleHeadline` uses the same files for its hero, equipment and skill tabs, so replacing one of
// those pictures changes both places.
const TwoLooks PackHeroButtonImage = tabCaption("hero");     // 英雄
const TwoLooks PackSpiritButtonImage = tabCaption("spirit"); // 英魂
const TwoLooks PackEquipButtonImage = tabCaption("equip");   // 装备
const TwoLooks PackSkillButtonImage = tabCaption("skill");   // 技能
const TwoLooks PackToolsButtonImage = tabCaption("tools");   // 道具
// Designated initialisers must keep the order in which the struct declares its fields. A field
// left out would be an empty path without an error.
const RowBackgrounds RaidChapterPath{.Normal = "ui/panel.png", .Choose = "ui/panel_selected.png"};

// Button captions

const TwoLooks SureButtonImage = caption("sure");                         // 确定
const TwoLooks UpGradeButtonImage = caption("upgrade");                   // 升级
const TwoLooks StrenghButtonImage = caption("strengthen");                // 强化
const TwoLooks OneStrenghButtonImage = caption("strengthen_all");         // 一键强化
const TwoLooks InheritButtonImage = caption("inherit");                   // 传承
const TwoLooks BreakButtonImage = caption("break");                       // 突破
const TwoLooks DevelopButtonImage = caption("develop");                   // 培养
const TwoLooks WashButtonImage = caption("wash");                         // 洗点
const TwoLooks equipCommonMakeButtonImage = caption("make_common");       // 普通制作
const TwoLooks equipRmbMakeButtonImage = caption("make_rmb");             // 星元制作
const TwoLooks equipCommonUpGradeButtonImage = caption("upgrade_common"); // 普通升级
const TwoLooks equipRmbUpGradeButtonImage = caption("upgrade_rmb");       // 星元升级
const TwoLooks ListenAddButtonImage = caption("add_time");                // 加时
const TwoLooks AddSkillMateril = caption("add_material");                 // 继续添加
const TwoLooks ChooseSkillMateril = caption("choose_material");           // 选择材料
const TwoLooks getImage = caption("claim");                               // 领取
const TwoLooks athleticsImage = caption("fight_back");                    // 反击
const ClaimCaptions ButtonWord{.get = "loadui/widgets/words_purchase.png",
                               .notGet = "loadui/widgets/words_purchase02.png",
                               .obtain = "loadui/widgets/words_purchase_g.png"};

// Start-up, the player and settings

const Path logoImage = "loadui/login/login_background_01.png";
const Path logoIcon = "loadui/login/login_logo_01.png";
// Names the same file as `logoImage`, but as a separate literal, so changing one leaves the other
// as it was.
const Path loginBackground = "loadui/login/login_background_01.png";
// The keys are the state words themselves and must match byte for byte, so this file's encoding
// matters. A const map has no operator[]: a word that isn't listed has to be handled through
// `find`, since `at` throws. `std::less<>` lets `find` take a literal or a string_view without
// building a std::string.
const std::map<std::string, Path, std::less<>> severState{{"爆满", "ui/server_full.png"},
                                                          {"新", "ui/server_new.png"},
                                                          {"流畅", "ui/server_smooth.png"},
                                                          {"维护", "ui/server_closed.png"}};
const Paths playerIcon = series("images/heads/system/heads_system_%02d.png", 6);
// The same picture as `qualityPath[5]`, written out, so a change to the pattern of the quality
// frames doesn't reach it.
const Path systemImageOutLine = "ui/frame_5.png";
const Path noHeroIcon = "ui/slot.png";
const Path iconUnKnow = "ui/slot_unknown.png";
// Likewise the picture of `qualityPath[3]`, whatever the quality of the prize.
const Path propQuality = "ui/frame_3.png";
// The file numbers skip 06, so `series` can't produce this list. The position counts, not the file
// number: entry 2 is type07.
const Paths setIamge{
    "loadui/widgets/words_set_up_type05.png", "loadui/widgets/words_set_up_type07.png",
    "loadui/widgets/words_set_up_type08.png", "loadui/widgets/words_set_up_type09.png"};

// Heroes, equipment and war souls

const StarImages starIcon{.Light = "ui/star.png", .black = "ui/star_empty.png"};
const StatIcons developAttrImage{
    .attack = "ui/icon_attack.png", .defense = "ui/icon_defense.png", .blood = "ui/icon_blood.png"};
// The order is the key: 1 charm, 2 armour, 3 weapon, 4 skill. Reordering the list would put the
// wrong picture in an empty slot.
const Paths equipIconPath{"ui/slot_charm.png", "ui/slot_armour.png", "ui/slot_weapon.png",
                          "ui/slot_skill.png"};
// 攻击, 防御, 血量
const Paths equipUpGradeAttrImage{"ui/words/attack.png", "ui/words/defense.png",
                                  "ui/words/blood.png"};
// A hero's full picture, as a silhouette
const Path chooseInheritHeroImage = "ui/card_unknown.png";
// 万能英魂
const Path chipInforImage = "ui/words/universal_soul.png";
// The names in the table PlayerBuffer
const Paths warSoulIcon = series("ui/words/war_soul_%d.png", 5);
// 攻击, 防御, 血量, 命中, 闪避
const Paths warSoulEffectIcon{"ui/words/attack.png", "ui/words/defense.png", "ui/words/blood.png",
                              "ui/words/hit.png", "ui/words/dodge.png"};

// Battle

const VersusScene enterBattle{.image = "loadui/ui/background.png"};
const PvpScene pvpCombat{.bgMusic = "resource/sounds/background/bgsound.mp3",
                         .image = "images/combat/carbon_background_04.png"};
// There are banners for three waves; a fourth would get an empty path.
const Paths combatWave = series("loadui/combat/carbon_words_%02d.png", 3);
const BuffAnimations combatBufferPath{.attack = "images/effect/buff_attack/buff_attack.sam",
                                      .defense = "images/effect/buff_defense/buff_defense.sam",
                                      .hpAdd = "images/effect/buff_hp/buff_hp.sam",
                                      .hit = "images/effect/buff_hit/buff_hit.sam",
                                      .dodge = "images/effect/buff_dodge/buff_dodge.sam",
                                      .crit = "images/effect/buff_crit/buff_crit.sam"};
const OrderMarker AttackOrder{.src = "images/effect/attack_order/attack_order.sam"};
const Path boxAnim = "images/effect/loot_box/loot_box.sam";
// The header fixes cells of 32 by 32 on a sheet of 512 by 512, which makes 16 columns and 16 rows,
// or 256 glyphs. A new sheet must keep that grid, or the sizes there must change with it.
const Path skillFontImage = "loadui/combat/carbon_skills_01.png";
const Path skillFontImageBar = "loadui/combat/carbon_skills_background.png";

// The world map

const Paths sceneIdImage = series("loadui/chapter/words_chapter_%02d.png", 21);
// Runs parallel to `sceneIdImage`, so a 22nd chapter needs a file and a higher count in both
// lists.
const Paths sceneLandmark = series("loadui/chapter/landmark_%02d.png", 21);
// The file numbers don't follow the order of the fields: 01 is `Not`, 02 `Have`, 03 `Ing`, 04
// `Elite` and 05 `Boss`.
const StageStates sceneStateImage{.Boss = "loadui/chapter/icon_chapter_05.png",
                                  .Elite = "loadui/chapter/icon_chapter_04.png",
                                  .Have = "loadui/chapter/icon_chapter_02.png",
                                  .Ing = "loadui/chapter/icon_chapter_03.png",
                                  .Not = "loadui/chapter/icon_chapter_01.png"};
// Entry 1 is outline 31, ahead of 29 and 30, so sorting the list by file name would change the
// frames. Entries 2 and 3 are the same files as in `shopImageOutLine`.
const Paths raidImageOutLine{"loadui/widgets/case_outline_31.png",
                             "loadui/widgets/case_outline_29.png",
                             "loadui/widgets/case_outline_30.png"};
// The explore lists down to `exploreSceneCloseIamge` are parallel, with one entry for each of five
// worlds. Raising the count in one alone would leave gaps in the others.
const Paths exploreIamge = series("loadui/chapter/words_world_%02d.png", 5);
const Paths exploreLockIamge = series("loadui/chapter/icon_close_%02d.png", 5);
const Paths exploreCloseIamge = exploreLockIamge;
const Paths exploreTitleImage = series("loadui/chapter/botton_chapter_%02d.png", 5);
const Paths exploreBackGroundIamge = series("loadui/chapter/images_chapter_background_%02d.png", 5);
const Paths exploreSceneOpenIamge = series("loadui/chapter/case_chapter_%02d.png", 5);
// The "g" after the conversion is a literal part of the name: world 3 gives case_chapter_03g.png,
// beside case_chapter_03.png for the open case.
const Paths exploreSceneCloseIamge = series("loadui/chapter/case_chapter_%02dg.png", 5);
const Path exploreSitIamge = "loadui/chapter/icon_now.png";
const StarBoxCases exploreStarSelectImage{.Disppear = "loadui/chapter/case_base_02.png",
                                          .ExistLeft = "loadui/chapter/case_base_03.png",
                                          .ExistRight = "loadui/chapter/case_base_01.png"};
// `giftFont.starCollectGift` is also numbered by star box and has five entries, so a sixth box
// needs an addition in both.
const Numbered<BoxImages> starBox{box(1), box(2), box(3), box(4), box(5)};
const Path selectAnim = "images/effect/sweep_select/sweep_select.sam";

// Activities

const Paths activityIcon{
    "loadui/activity/activity_icon_04.png", "loadui/activity/activity_icon_02.png",
    "loadui/activity/activity_icon_03.png", "loadui/activity/activity_icon_01.png",
    "loadui/activity/activity_icon_05.png"};
// Each tab carries its class beside its picture, so code can tell the tabs apart without relying
// on their order. The file numbers run 03, 02, 04, 01 and say nothing about the position.
const Numbered<WealTab> WealIcon{{"sign", "loadui/activity/activity_operate_icon_03.png"},
                                 {"login", "loadui/activity/activity_operate_icon_02.png"},
                                 {"online", "loadui/activity/activity_operate_icon_04.png"},
                                 {"lv", "loadui/activity/activity_operate_icon_01.png"}};
const MealButtons dineTogetherImage{.DayTimeNomal = "ui/meal_day.png",
                                    .DayTimeGray = "ui/meal_day_g.png",
                                    .PeriodTimeNomal = "ui/meal_feast.png",
                                    .PeriodTimeGray = "ui/meal_feast_g.png"};
const Path iconListenUnKnow = "ui/slot_add.png";
const Path iconListenUnOpen = "ui/slot_locked.png";
const GuessResults fingerGuessImage{.Fail = "loadui/widgets/words_fail02.png",
                                    .Flat = "loadui/widgets/words_flat.png",
                                    .Win = "loadui/widgets/words_win02.png"};
// The file numbers run backwards: entry 1 is icon_fist_03 and entry 3 is icon_fist_01.
const Paths fingerGuessIcon{"images/widgets/icon_fist_03.png", "images/widgets/icon_fist_02.png",
                            "images/widgets/icon_fist_01.png"};
// 3, 2, 1, 开始
const Paths finalTimeCountImage{"ui/words/countdown_3.png", "ui/words/countdown_2.png",
                                "ui/words/countdown_1.png", "ui/words/countdown_go.png"};
// The number is that of a band of title levels, not the level itself. Level 6 lies in the band 5
// to 7 and so needs entry 2; using 6 directly would give an empty path.
const Paths Titleicon = series("images/widgets/icon_title_%02d.png", 3);
const Paths titleHeadline = tabCaptions({"title", "hero", "equip", "skill"}); // 称号 英雄 装备 技能

// Arena, mail and store

const Paths rankQualityPath{"ui/frame_5.png", "ui/frame_4.png", "ui/frame_3.png", "ui/frame_1.png"};
const Paths mailHeadline = tabCaptions({"all", "system", "chat"}); // 全部 系统 留言
// Two pairs in one flat list: 1 and 2 are the icon and heart for a friend, 3 and 4 the "_g"
// versions for anybody else.
const Paths mailchat{"ui/mail_friend.png", "ui/mail_heart.png", "ui/mail_friend_g.png",
                     "ui/mail_heart_g.png"};
const Path SystemIcon = "ui/head_system.png";
const Paths shopImageOutLine{"loadui/widgets/case_outline_28.png",
                             "loadui/widgets/case_outline_29.png",
                             "loadui/widgets/case_outline_30.png"};
const LockImages shopLock{.lock = "loadui/widgets/icon_clock.png",
                          .unlock = "loadui/widgets/icon_clock02.png"};

// The reward popup

const GiftTitles giftFont{
    .signGift = {{"18,2,0,1"}, {"23,2,0,1"}, {"27,2,0,1"}, {"28,2,0,1"}, {"29,2,0,1"}},
    .shopGift = {GiftTitle{"0,1,33,34"}},
    .shopVipGift = {{"24,14,0,1"},
                    {"24,15,0,1"},
                    {"24,16,0,1"},
                    {"24,17,0,1"},
                    {"24,18,0,1"},
                    {"24,19,0,1"},
                    {"24,20,0,1"},
                    {"24,21,0,1"},
                    {"24,22,0,1"},
                    {"24,23,0,1"}},
    .battleGift = {GiftTitle{"5,6,25,26"}},
    .battleThreeGift = {GiftTitle{"32,11,25,26"}},
    .purchaseRmbGift = {GiftTitle{"30,31,0,1"}},
    .mailGift = {GiftTitle{"0,1,33,34"}},
    .athleticsBox = {GiftTitle{"7,8,12,13"}},
    .athleticsExchange = {GiftTitle{"35,36,37,38"}},
    .starCollectGift =
        {{"11,11,12,13"}, {"11,11,12,13"}, {"11,11,12,13"}, {"11,11,12,13"}, {"11,11,12,13"}},
    .wealBag = {{"9,10,0,1"}, {"41,42,0,1"}, {"3,4,0,1"}},
};

// Sounds

const Sounds SoundEffect{.Button = "resource/sounds/effect/button.mp3",
                         .star = "resource/sounds/effect/star.mp3",
                         .upgrade = "resource/sounds/effect/upgrade.mp3",
                         .succeed = "resource/sounds/effect/succeed.mp3",
                         .develop = "resource/sounds/effect/develop.mp3",
                         .call = "resource/sounds/effect/call.mp3",
                         .equip_strengh = "resource/sounds/effect/equip_strengh.mp3",
                         .inherit = "resource/sounds/effect/inherit.mp3",
                         .lucky_charm = "resource/sounds/effect/lucky_charm.mp3",
                         .turntable = "resource/sounds/effect/turntable.mp3"};

} // namespace qz::global
