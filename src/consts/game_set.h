// The tuning values. They are part of `global` (rules/global.h) and live here because the table
// loaders need them too. "Rmb" is the premium currency, "money" is silver, times are in seconds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "consts/numbered.h"

namespace qz::global {

/// The local hours h with begin <= h < finish.
struct HourWindow {
    int begin;
    int finish;

    constexpr bool holds(int hour) const { return begin <= hour && hour < finish; }
};

/// One group of the words of a random role name. A repeated word is that much likelier.
struct NameWords {
    int randomTimes = 1;
    std::vector<std::string> randomInfo;
};

struct Tuning {
    // Items that the code knows by id
    static constexpr int RegainStamina = 130210001;
    static constexpr int RegaimEnergy = 130210002;
    static constexpr int ChatProp = 130210007;
    static constexpr int WorldChatProp = 130210007;
    static constexpr int RegaimName = 130210008;
    static constexpr int MoneyId = 130210009;
    static constexpr int LotteryMoneyId = 130210009;
    static constexpr int GoldId = 130210010;
    static constexpr int BlueGodChip = 120230053;
    static constexpr int PurpleGodChip = 120240094;

    // The player
    static constexpr int NameMinLength = 1;
    static constexpr int NameMaxLength = 6;
    static const std::vector<NameWords> RandomName;
    static constexpr struct AccountPattern {
        int firstNum;
        int secondNum;
        std::string_view firstName;
        std::string_view secondName;
    } RandomAccount{4, 4, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "1234567890"};
    static constexpr int StaminaResumeTime = 1800;
    static constexpr int EnergyResumeTime = 900;
    static constexpr int RegainStaminaCount = 10;
    static constexpr int RegaimEnergyCount = 10;
    static constexpr int ExpTimes = 1;
    static constexpr int RmbToGameMoney = 5000;
    static constexpr int RmbToMoney = 10;
    static constexpr std::string_view Bgsound = "resource/sounds/background/bgsound.mp3";

    // The local time at which a game day begins
    static constexpr int NextDayHour = 0;
    static constexpr int NextDayMin = 0;
    static constexpr int NextDaySec = 0;

    // Heroes and battle
    static constexpr int InitLineupNUm = 6;
    static constexpr int MaxLineupNum = 6;
    /// The premium cost of turning trained points back into potential points.
    static constexpr int CarWashPointSpend = 500;
    static constexpr double DamageCrit = 1.5;
    static const Numbered<double, 0> DamageLine;
    static constexpr int MaxHeroSceneTimes = 3;

    /// The player level that opens each activity.
    static constexpr struct ActivityLevels {
        int DineTogether;
        int Liseten;
        int LuckyCharm;
        int SkillUpGrade;
        int WormHole;
    } ActivePlayerLv{
        .DineTogether = 1, .Liseten = 30, .LuckyCharm = 18, .SkillUpGrade = 29, .WormHole = 15};

    // Group meals
    static constexpr int CommonResumeStamina = 15;
    static constexpr int SpecialResumeStamina = 10;
    static constexpr struct MealTimes {
        HourWindow noonTime;
        HourWindow nightTime;
    } DineTime{{12, 13}, {18, 19}};

    // The money tree
    static constexpr int FreeGoodMoneyTimes = 2;
    /// How long the phone is shaken for one harvest.
    static constexpr int GoodMoneyTimeBar = 2;
    /// The paid shakes of a day, by VIP level.
    static const Numbered<int, 0> GoodMoneyTimes;
    /// The bonus factors by VIP level and by player level.
    static const Numbered<double, 0> GoodMoneyVip;
    static const Numbered<double> GoodMoneyPlayerLv;

    // Oracle listening
    static constexpr int InitListenListCount = 6;
    static constexpr int openListenCount = 2;
    /// The premium cost of opening each site.
    static const Numbered<int> openListenSiteRmb;
    static constexpr int addListenTiemCount = 10;
    static constexpr int addListenTime = 3600;
    static constexpr int addListenTimeRmb = 9;
    static constexpr struct Listening {
        int addExpPerMin;
        int giveTime;
    } Listen{30, 10800};

    /// A number for each card face of the tavern.
    struct Faces {
        int bottom;
        int left;
        int right;
        int top;
    };
    static constexpr struct Tavern {
        /// The hours between two refreshes of the offered cards.
        int FreeRefueshTime;
        int FreeTimes;
        int FriendTimes;
        int GotPrise;
        int RefreshPrise;
        int bottom;
        int left;
        int right;
        int top;
        Faces LockRmb;
    } SummonCard{.FreeRefueshTime = 6,
                 .FreeTimes = 1,
                 .FriendTimes = 10,
                 .GotPrise = 200,
                 .RefreshPrise = 50,
                 .bottom = 3,
                 .left = 4,
                 .right = 2,
                 .top = 4,
                 .LockRmb = {.bottom = 20, .left = 100, .right = 10, .top = 100}};

    // Friends and mail
    static constexpr int NormalFriendNum = 20;
    static constexpr int RockFriendNum = 5;
    static constexpr int MailOutTime = 604800;
    static constexpr int ShakeTime1 = 10;
    static constexpr int ShakeTime2 = 20;
    static constexpr int ShakeTime3 = 30;
};

inline constexpr Tuning GameSet;

} // namespace qz::global

namespace qz {
using global::GameSet;
} // namespace qz
