// The reasons under which the game server books changes in its audit log.
#pragma once

namespace qz::elog {

// Only the first member has a written number and the rest count on from it. A member inserted
// after Money would move PlrExp from 3 to 4 and shift all that follow; one added at the end moves
// nothing.
enum class LogType {
    Rmb = 1,
    Money,
    PlrExp,
    PlrLv,
    ItemExp,
    ItemLv,
    Item,
    VIP,
    Login,
    Stamina,
    Energy,
};

// A number has meaning only together with its enumeration: 7 is SysPrize here, HeroScenePrize in
// LogMoney and EatAdd in LogExp.
enum class LogItem {
    MatchPrize = 1,
    Shop,
    VipGet,
    SysInit,
    FromChip,
    MakeEquip,
    SysPrize,
    HeroScenePrize,
    SignPrize,
    SceneSwipe,
    Summon,
    MainPrize,
    ScenePrize,
    FlyPhone,
    Worm,
    PlrBufEat,
    MakeUse,
    Sell,
    HideUse,
    InheritUse,
    SkillLvUpUse,
    ChatUse,
    MakeEquipUse,
    DevelopUse,
    PlrUse,
    ChipUse,
    Forge,
    GM,
    PrePairGive,
    CardWashPoint,
    SlavePrize,
    RankPrize,
    WealPrize,
};

/// `PrePair` is also the key of the player's `allRmb` that holds the premium currency bought.
enum class LogMoney {
    PrePair = 1,
    GM,
    FriendTimes,
    MakeEquip,
    EquipLvUp,
    SysPrize,
    HeroScenePrize,
    MatchPrize,
    SignPrize,
    SignCost,
    SceneSwipe,
    SceneSwipeCost,
    SlaveSlotCost,
    MainPrize,
    ScenePrize,
    WormPrize,
    LuckyCharmCost,
    ListenCost,
    ListenTimeCost,
    Shopping,
    BagPrize,
    RefuseCard,
    RandomCard,
    SellItem,
    DevelopCard,
    EquipForge,
    LootAdd,
    LootMinus,
    LuckyCharmGet,
    PrePairGive,
    LootOwner,
    SummonLock,
    RankPrize,
    WealPrize,
};

// Shared names do not imply shared numbers either: MakeEquip is 6 in LogItem but 4 in LogMoney.
enum class LogExp {
    ListenAdd = 1,
    SceneSwipeAdd,
    HeroSceneAdd,
    SceneAdd,
    WormAdd,
    InheritAdd,
    EatAdd,
    GMAdd,
    InheritMinus,
};

enum class LogVip { Purchase = 1, GM };

// This type and the member LogType::Login can share a name because scoped enumerations keep their
// members to themselves.
enum class Login { EnterGame = 1, LeaveGame };

enum class LogValue {
    TimeAdd = 1,
    ItemAdd,
    HeroSceneUse,
    SwipeUse,
    MainPrizeAdd,
    RaidUse,
    EatAdd,
    GMChange,
    MatchUse,
    LvChange,
    Wormheles,
    Slave,
};

} // namespace qz::elog
