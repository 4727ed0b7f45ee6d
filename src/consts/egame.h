// The vocabulary shared with the game server and the data tables. The numbers travel in messages
// and stand in table cells, so neither they nor the spelling of a name may change.
#pragma once

#include <cstdint>
#include <string_view>

namespace qz::egame {

/// The enumerations are also visible in `qz`, so game code writes `ItemType::Card`.
inline namespace enums {

// Items and cards

enum class ItemType { Card = 1, Chip, Equip, Skill, Prop, SkillChip };
enum class Quality { White = 1, Green, Blue, Purple, Gold };
enum class Sex { None = 0, Male, Female };
enum class ElemntType { Water = 1, Fire, Wood };
/// A card's element as the hero screens read it.
enum class HeroElemntType { Att = 1, Def, Hp };
enum class EquipPoint { Weapon = 1, Equip, Charm };
/// The fitting slots of a card. Their order is not that of EquipPoint: see `slotFor`.
enum class CardEquipPos { Skill1 = 1, Skill2, Charm, Equip, Weapon };
enum class ToolUseType { Materail = 1, EquipMake, Use, Open };
enum class ToolRegainAttrType { Stamina = 1, Energy, ChangeName };
enum class MakeEquipType { Normal = 1, Rmb };
enum class LvUpEquipType { Normal = 1, Rmb };
/// The collections of the handbook.
enum class HasItemType { Title = 1, Card, Equip, Skill };
enum class HeadIcon { One = 1, Two, Three, Four, Five, Six };
enum class CardTrainType { Normal = 1, NormalTen, Well, WellTen };
enum class EquipRate { oneRate = 1, twoRate, threeRate };

// Skills

enum class SkillTargetType { FirstRow = 1, SecondRow, OneLine, TwoLine, ThreeLine, One };
enum class SkillTargetObject { Self = 1, Enemy };
enum class SkillBufferType { Damage = 1, Attk, Def, Hp };
enum class SkillValueType { Value = 1, Rate };
/// The scope of a skill book.
enum class SkillElemntType { Self = 1, Group, Monomer };
enum class TouchSkillNeed { Equip = 1, Lineup };
enum class TouchSkillType { Attk = 1, Def, Hp };
enum class PlayerBuffType { Attk = 1, Def, Hp, Hit, Dodge };

// Battle

enum class CombatType { Duplicate = 1, Pvp, HeroScene, Wormholes, Slave, Flash };
enum class FightAssess { WinA = 1, WinB, WinC, LoseA, LoseB, LoseC };
enum class combatHarmType {
    general = 1,
    crit,
    spike,
    propertyAttack,
    propertyDefense,
    dodge,
    propertyHpAdd,
    propertyDodge,
    propertyHit,
    propertyCrit,
};
enum class EnemyType { Monster = 1, Card };
enum class MonsterType { common = 1, elite, boss };
enum class RaidRuleType { common = 1, elite, boss };
enum class HeroSceneDifficulty { Hard = 1, Normal, Easy };

// Social and messages

/// The keys of a change set.
enum class FriendType { Add = 1, Del, Update };
enum class MailType { Sys = 1, Fight, Chat };
/// What a mail offers: nothing, an attachment, a counter-attack or a reply.
enum class MailDoType { None = 1, Get, Fight, Chat };
enum class ChatType { PlayerChat = 1, Scroll, GMBroad };
/// The marquee queues, served from `One` on.
enum class ChatLevel { One = 1, Two, Three };
/// The lists of the word filter.
enum class ekeyword { PlayerNameLimit = 1, MulitChatLimit };
/// The kinds of the popup queue.
enum class msgType { UpGrade = 1, Title, Msg, GiftBag, Displaytip };

// Activities

/// The pages of the activities screen, counted from 0.
enum class ActiveType { LuckyCharm = 0, DineTogether, Liseten, WormHole, Conquer };
enum class EatState { NotReach = 1, Reach, Pass };
enum class WormholesType { None = 1, FingerGuess, Bonga, RemoveBoom, GoldBox, Fight };
enum class WormholesAssess { Zero = 0, One, Two, Three };
enum class FingerGuessType { None = 0, Stone, Scissor, Cloth };
enum class MainPrizeType { Money = 1, Rmb, Item, Stamina, Energy, Tips };
enum class WealType { Time = 1, Day, Lv, Vip };
enum class bootyBlessing { ordinary = 1, perfect };
enum class ExploreState { Open = 1, Sit, Close };

/// The number of an enumeration member, as messages and tables carry it.
template <typename Enum>
constexpr int toInt(Enum member) {
    return static_cast<int>(member);
}

} // namespace enums

// States of the game server

enum class LoginState { Clean = 1, LoadPlayer, Login, Clear };
enum class LoginDoType {
    Error = 1,
    Clean,
    CleanRet,
    LoadPlayer,
    LoadPlayerRet,
    Login,
    PlayerLeave
};
enum class ExpType { Monster = 1, Player, Quest, Activity, Else };
enum class AddRmbType { TopUp = 1, Quest, Activity, Else, GM };
enum class ElseType { Main = 1, Thread };
enum class RankListType { HeroScene = 1, Match };

/// Whether the experience factor applies to experience from this source.
constexpr bool ExpIsTimes(ExpType type) {
    return type == ExpType::Monster || type == ExpType::Player;
}

// Derived values

constexpr bool isWin(FightAssess assess) {
    return assess >= FightAssess::WinA && assess <= FightAssess::WinC;
}

/// The stars of a grade: 3, 2 and 1 for the wins, 0 for anything else.
constexpr int AssessStar(FightAssess assess) {
    return isWin(assess) ? toInt(FightAssess::LoseA) - toInt(assess) : 0;
}

/// The card slot that takes this kind of equipment.
constexpr CardEquipPos slotFor(EquipPoint point) {
    return static_cast<CardEquipPos>(toInt(CardEquipPos::Weapon) + 1 - toInt(point));
}

/// Empty for a number that is no element.
std::string_view ElemntName(ElemntType element);

// Colours, markup and positions

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

/// Label colours. The first five are those of the qualities; `Gray` marks what is not owned or
/// not active, `Gold` what is active.
namespace Color {
inline constexpr Rgb White{199, 214, 221};
inline constexpr Rgb Green{41, 222, 187};
inline constexpr Rgb Blue{0, 176, 225};
inline constexpr Rgb Purple{126, 63, 253};
inline constexpr Rgb Gold{255, 214, 119};
inline constexpr Rgb Red{255, 23, 30};
inline constexpr Rgb Gray{100, 100, 100};
} // namespace Color

/// The name colour of a quality; null for a number that is no quality.
const Rgb* colorOf(Quality quality);

/// Rich-text wrappers, each a format with one placeholder for the text.
namespace BroadColor {
inline constexpr std::string_view Name = "</{color:255,212,0,255}%s/>";
inline constexpr std::string_view Rank = Name;
inline constexpr std::string_view White = "</{color:199,214,221,255}%s/>";
inline constexpr std::string_view Green = "</{color:41,222,187,255}%s/>";
inline constexpr std::string_view Blue = "</{color:0,176,225,255}%s/>";
inline constexpr std::string_view Purple = "</{color:126,63,253,255}%s/>";
inline constexpr std::string_view Gold = Name;
inline constexpr std::string_view Red = "</{color:255,23,30,255}%s/>";
inline constexpr std::string_view Gray = "</{color:147,146,145,255}%s/>";
} // namespace BroadColor

/// The wrapper of a quality; empty for a number that is no quality.
std::string_view BroadColorQuality(Quality quality);

struct Position {
    double x = 0;
    double y = 0;
};

/// The anchor of a skill animation on the player's side or on the enemy's.
constexpr Position campPos(bool ownSide) {
    return ownSide ? Position{320, 274.2857142857143} : Position{320, 720};
}

/// The path of a toast: where it starts and the offset of its move.
inline constexpr struct PromptPath {
    struct Step {
        double posX;
        double posY;
    };
    Step Src{70, 630};
    Step Dest{0, 100};
} promptPos;

} // namespace qz::egame

namespace qz {
using namespace egame::enums;
} // namespace qz
