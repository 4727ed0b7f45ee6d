/*
 * Builds the example payloads that outgoing messages are checked against, and lists the replies of
 * requests that do not follow the naming rule. `record` and `extend` make tables with named
 * fields, `listOf` makes tables keyed by numbers, and the shared shapes are put together from
 * these. One function per area returns its templates; `catalogue()` joins those of the game, while
 * the GM tool's are handed out on their own. Nothing is cached, so a call builds its templates
 * anew. A field that a sender adds to a payload has to be added here too, or the check turns the
 * message down.
 */
#include "network/msgdefine.h"

#include <initializer_list>
#include <string_view>

namespace qz::msgdefine {
namespace {

using Templates = std::vector<Template>;

/// A field of a record. A bare name is a number, as most fields are.
struct Field {
    // Left implicit so that a field list can hold bare names: `record({"idx", "type"})` makes two
    // number fields. Mind the braces: `record({{"idx", "type"}})` makes a single field `idx`,
    // whose shape is the string "type" and so stands for text.
    Field(const char* fieldName, Value fieldShape = 0)
        : name(fieldName), shape(std::move(fieldShape)) {}

    // Not owned: the string must outlive the `Field`, as the literals used here do.
    const char* name;
    Value shape;
};

// The basic shapes. Just the type of such an example counts, so 0 stands for every number and true
// for false as well. `none` is nil, which is not the same as an empty table.
const Value none;
const Value number = 0;
const Value text = "";
const Value boolean = true;
// Being a string itself, it cannot serve as an example of one: a field that must be a string takes
// `text`, as this would let numbers and tables through too.
const Value any = "ALL";

/// A copy of the record `base` with more fields.
Value extend(const Value& base, std::initializer_list<Field> fields) {
    // Without the clone the new fields would land in `base` as well, and shapes used more than
    // once would grow: `move` serves `FitCard` as it is and `FitItem` with `bagIdx` and `pos`
    // added.
    const Value shape = base.clone();
    for (const Field& field : fields)
        shape.set(field.name, field.shape);
    return shape;
}

// The fields are those allowed, not those required: `record({"count", "id"})` fits {count = 3},
// but not {count = 3, num = 1}.
Value record(std::initializer_list<Field> fields) {
    return extend(Value::table(), fields);
}

/// A table keyed by numbers: a list, or a map by id, slot or position.
Value listOf(const Value& element) {
    // `listOf(number)` fits {5, 6} and {[1001] = 3} alike. Each nesting adds a level of number
    // keys, so `listOf(listOf(number))` fits {[2] = {[7] = 1}}.
    return Value::list({element});
}

// Shapes that several messages share

Value resultReply(std::initializer_list<Field> more = {}) {
    // `info` takes whatever a reply puts there, so a mistake inside it goes unnoticed, while the
    // fields in `more` are checked by their shapes. `resultReply({"idx"})` allows `info`, `result`
    // and a number `idx`.
    return extend(record({{"info", any}, "result"}), more);
}

// Each of the `items` is a record, such as {count = 3, id = 1001}. `mapPrize()` has the same field
// names but plain numbers under its number keys, such as {[1001] = 3}, so neither shape can stand
// in for the other.
Value listPrize() {
    return record({"money", "rmb", {"items", listOf(record({"count", "id"}))}});
}

// Allows five fields: `money`, `rmb`, `items`, `exp` and `point`. `SC_PurchaseRmbRet` uses the
// bare `listPrize()` and so refuses the last two.
Value battlePrize() {
    return extend(listPrize(), {"exp", "point"});
}

Value mapPrize() {
    return record({"money", "rmb", {"items", listOf(number)}});
}

// The field is `item` here but `items` in the other prizes. A payload with `items` would count as
// adding a field, so sender and template have to agree on the spelling.
Value singularMapPrize() {
    return record({"money", "rmb", {"item", listOf(number)}});
}

// As fields may be missing, the same shape fits the whole state and a change of one value, such as
// {money = 500}. A field added here is allowed in both `SyncPlrInfo` and `UpdatePlrInfo`.
Value playerUpdate() {
    const Value listenSite =
        record({"buyCount", "getExp", {"isListen", boolean}, "lastTime", "slotIndex", "startTime"});
    // Plain numbers only. A field of another type goes into the list below, together with its
    // shape.
    const Value counters = record({"afterNoonTimeDine",
                                   "dayTimeDine",
                                   "noonTimeDine",
                                   "energy",
                                   "maxEnergy",
                                   "timeEnergy",
                                   "stamina",
                                   "maxStamina",
                                   "timeStamina",
                                   "exp",
                                   "lv",
                                   "fight",
                                   "speed",
                                   "giveTimes",
                                   "goodMoneyAllTimes",
                                   "goodMoneyTimes",
                                   "icon",
                                   "lineupNum",
                                   "listenCount",
                                   "lotteryTimes",
                                   "maxLotteryTimes",
                                   "mathTimes",
                                   "money",
                                   "rmb",
                                   "vip",
                                   "wormholes"});
    // Count the levels when changing a nested field. `scene` has two levels of number keys above
    // its record: scene[1][4] = {assess = 3, dayTimes = 2} fits, but scene[1] = {assess = 3} does
    // not, since a named field stands where a number key is due.
    return extend(
        counters,
        {
            {"name", text},
            {"allRmb", any},
            {"lineupInfo", any},
            {"receiveVipGifts", any},
            {"shopLimits", any},
            {"summonInfo", any},
            {"titleInfo", any},
            {"skillInfo", listOf(record({"exp", "lv"}))},
            {"scene", listOf(listOf(record({"assess", "dayTimes"})))},
            {"getStarPrize", listOf(listOf(boolean))},
            {"listen", listOf(listenSite)},
            {"slaveAbout", listOf(number)},
            {"signInfo",
             record({"signAdd", {"signDay", listOf(boolean)}, {"signBox", listOf(boolean)}})},
            {"swipeInfo", record({"stopTime"})},
            {"useItemInfo", listOf(number)},
            {"matchPrizeInfo", listOf(boolean)},
            {"matchChange", listOf(number)},
            {"wealInfo", record({"day", "time", {"get", listOf(number)}})},
        });
}

// Shared by `item()` and the `cards` of `QuestPlrAllInfoRet`, so a field added here is allowed in
// both.
Value cardAttributes() {
    return extend(record({"attk", "breakOutLv", "critRate", "def", "dodge", "fight", "hit", "hp",
                          "hpResume", "lv", "speed", "typeId"}),
                  {{"muiSkill", listOf(boolean)}});
}

// One shape for all entries of `SyncItemInfo`, whatever their type. The check therefore cannot
// tell a field left out by mistake from one that does not apply to the entry.
Value item() {
    const Value geniusSkill =
        record({"exp", "fitIndex", "id", {"isFit", boolean}, "lv", "slotIndex", "typeId"});
    const Value numbers =
        extend(cardAttributes(), {"attkTrain", "defTrain", "hpTrain", "attr", "count", "exp",
                                  "fitIndex", "forge", "hidePoint", "id", "slotIndex"});
    return extend(numbers, {{"isFit", boolean},
                            {"isNew", boolean},
                            {"equipInfo", listOf(number)},
                            {"geniusSkill", geniusSkill}});
}

/// What every list of other players tells about each.
Value otherPlayer(std::initializer_list<Field> more) {
    // A caller passes just what its message has beyond these three: `otherPlayer({"fight", "lv"})`
    // allows five fields, of which `playerName` is the one text.
    return extend(record({"cardId", "playerId", {"playerName", text}}), more);
}

// The messages, by area

Templates login() {
    // `CS_ReConnect` takes exactly these three, which the network manager fills in when a link
    // opens away from the login screen. `Login` also allows `isSdk`, which `CS_ReConnect` would
    // refuse.
    const Value credentials = record({{"auth", text}, {"password", text}, {"userName", text}});
    // Field names count as they are spelled: `LoginMsg` has `passWord` where `Login` has
    // `password`. The payload of `CheckName` is a bare string with no table around it.
    return {
        {"Login", extend(credentials, {{"isSdk", boolean}})},
        {"LoginRet", record({"accountId", {"password", text}, "result", {"userName", text}})},
        {"LoginPlayerRet", resultReply()},
        {"CreatePlayer", record({{"auth", text}, "class", {"playerName", text}, "sex"})},
        {"CS_ReConnect", credentials},
        {"SC_ReConnectRet", record({"result"})},
        {"SC_ReLoadPlayer", none},
        {"LeaveGame", none},
        {"LeaveGameRet", resultReply()},
        {"OpResult", resultReply()},
        {"LoginMsg", record({{"passWord", text}, {"userName", text}})},
        {"LoginMsgRet",
         record({"result", {"info", record({"id", "lv", {"name", text}, "sex", "vip"})}})},
        {"CheckName", text},
        {"CheckNameRet", resultReply()},
    };
}

Templates playerAndBags() {
    // `SyncPlrInfo` is the update plus `id`, `sex` and `novice`; an `UpdatePlrInfo` with one of
    // these is refused. `SyncItemInfo` and `SC_SyncHasItem` have two levels of number keys, so
    // even a single entry is wrapped twice: {[1] = {[6] = entry}}.
    return {
        {"SyncPlrInfo", extend(playerUpdate(), {"id", "sex", {"novice", listOf(boolean)}})},
        {"UpdatePlrInfo", playerUpdate()},
        {"SyncItemInfo", listOf(listOf(item()))},
        {"RemoveItem", record({"bagType", "idx"})},
        {"SC_SyncHasItem", listOf(listOf(boolean))},
        {"SC_HasItemAdd", record({"type", "typeId"})},
        {"SC_TitleUpdate", record({{"changeIds", any}, {"removeIds", any}})},
        {"SC_TitleChange", record({"id", "lv"})},
        {"SC_GotVip", record({"lv"})},
        {"CS_SetIcon", record({"idx"})},
        {"SC_SetIconRet", record({"idx", "result"})},
        {"CS_UseItem", record({{"isSpeed", boolean}, {"name", text}, "type"})},
        {"SC_UseItemRet", resultReply({{"isSpeed", boolean}, "type"})},
        {"CS_SaveNovice", listOf(boolean)},
        {"CS_GetPlrLvExp", none},
    };
}

Templates heroesAndItems() {
    // A field added here is allowed in `FitCard`, in each entry of `CS_FitCardAll` and in
    // `FitItem`.
    const Value move = record({"srcIdx", "tarIdx"});
    const Value sale = record({"bagType", {"info", any}});
    const Value feeding = record({{"feeds", any}, "idx"});
    const Value madeEquip = record({"bagType", "result", "slotIndex", "type"});
    // `SellItem` and its reply share one shape, so a change to `sale` affects both directions.
    // `DownItem` has its index under `Idx`, with a capital, unlike its neighbours.
    return {
        {"FitCard", move},
        {"CS_FitCardAll", listOf(move)},
        {"FitItem", extend(move, {"bagIdx", "pos"})},
        {"DownItem", record({"Idx", "pos"})},
        {"DownCard", record({"srcIdx"})},
        {"SellItem", sale},
        {"SellItemRet", sale},
        {"CS_ChipToCard", record({"idx"})},
        {"SC_ChipToCardRet", record({"result", "type"})},
        {"HidePointAdvance", record({"idx"})},
        {"HidePointAdvanceRet", record({"costSouls", "growPoints"})},
        {"CardDevelop", record({"idx", {"preview", boolean}, "times", {"useRmb", boolean}})},
        {"CardDevelopRet", record({"atk", "def", "hp", "idx", {"preview", boolean}})},
        {"CS_CardWashPoint", record({"id", "idx"})},
        {"SC_CardWashPointRet", record({"count", "id"})},
        {"CardInherit", record({"dest", "rune", "src"})},
        {"CardInheritRet", record({"atk", "def", "hp", "idx", "rate"})},
        {"EquipForge", record({"idx"})},
        {"EquipForgeRet", record({"idx", "lv"})},
        {"CS_MakeEquip", record({"idx", "type"})},
        {"SC_MakeEquipRet", madeEquip},
        {"CS_LvUpEquip", record({"idx", "type"})},
        {"SC_LvUpEquipRet", madeEquip},
        {"SkillLvUp", feeding},
        {"SkillLvUpRet", record({"idx", "lv"})},
        {"GiftSkillLvUp", feeding},
        {"GiftSkillLvUpRet", record({"idx", "lv"})},
        {"CS_PlayerBufferLvUp",
         record({"skillId", {"cards", listOf(record({"bagType", "count", "slotIdx"}))}})},
        {"SC_PlayerBufferLvUpRet", resultReply()},
    };
}

Templates battleAndCampaign() {
    // In the report an action lies below four levels of number keys: two from `bout` and two more
    // where `info` wraps it. So info[1][2][1][3] = {idx = 5, skillId = 12} fits, while
    // info[1][2][1] = {idx = 5} is one level short. The `info` inside the action is a separate
    // list of records.
    const Value action =
        record({"idx", "skillId", {"info", listOf(record({"hp", "type", "value"}))}});
    const Value bout = listOf(listOf(action));
    const Value expInfo = listOf(record({"exp", "newLv", "oldLv"}));
    const Value report = record({"assess",
                                 "id",
                                 "type",
                                 {"win", boolean},
                                 {"info", listOf(listOf(bout))},
                                 {"enemy", listOf(record({"id", "speed", "type"}))},
                                 {"prize", battlePrize()},
                                 {"expInfo", expInfo},
                                 {"speed", listOf(number)}});
    // `SC_BeginRaids` and `SC_CompletedImmediately` answer their requests without a `Ret` in their
    // names, which is why `irregularReplies()` has entries for them.
    return {
        {"StartBattle", record({"difficulty", "id", "type", {"line", listOf(number)}})},
        {"SC_BattleRet", resultReply()},
        {"SyncBattleReport", report},
        {"SC_BattleFirstPassPrize", singularMapPrize()},
        {"SC_BattleFirstThreePrize", singularMapPrize()},
        {"CS_GetStarPrize", record({"exploreId", "idx"})},
        {"SC_GetStarPrizeRet", resultReply({"exploreId", "idx", {"prize", singularMapPrize()}})},
        {"CS_BeginRaids", record({"count", "id"})},
        {"SC_BeginRaids", record({"count",
                                  "result",
                                  "stamina",
                                  {"prize", extend(mapPrize(), {"exp"})},
                                  {"expInfo", expInfo}})},
        {"CS_CompletedImmediately", none},
        {"SC_CompletedImmediately", record({"result", "rmb"})},
    };
}

// The arguments give the form of `items` in two places: the entry's own prize, and the prize of
// each floor under `info`. The two messages use opposite forms. `SC_SyncHeroScene` has numbers
// under number keys in the first place and a {count, id} record in the second;
// `SC_UpdateHeroScene` has them the other way round.
Value heroSceneState(const Value& prizeItems, const Value& floorPrizeItems) {
    const Value progress = record({"pass", "point"});
    const Value floor =
        record({{"prize", record({"rmb", {"items", floorPrizeItems}})}, {"info", listOf(number)}});
    return listOf(record({"maxTimes",
                          "times",
                          {"now", progress},
                          {"last", progress},
                          {"prize", record({"rmb", {"items", prizeItems}})},
                          {"info", listOf(floor)}}));
}

Templates heroScene() {
    // A single record, not a list of them: items = {count = 2, id = 7} fits, {{count = 2, id = 7}}
    // does not.
    const Value oneItem = record({"count", "id"});
    return {
        {"CS_HeroSceneStart", record({"id"})},
        {"SC_HeroSceneStartOk", none},
        {"SC_HeroSceneError", record({"result"})},
        {"CS_HeroSceneRankList", number},
        {"SC_HeroSceneRankList",
         listOf(record({"lv", "pass", "playerId", {"playerName", text}, "point"}))},
        {"SC_SyncHeroScene", heroSceneState(listOf(number), oneItem)},
        {"SC_UpdateHeroScene", heroSceneState(oneItem, listOf(number))},
    };
}

Templates arena() {
    // Used as it is in lists, and with `rank` added as the whole payload of
    // `SC_QuestMatchPlayerRet`. The lists do not gain that field: a `rank` inside an entry of
    // `SC_QueryMatchRankRet` is refused.
    const Value entry = otherPlayer({"fight", "lv"});
    const Value prizeReply = record({"result", {"prize", mapPrize()}});
    // The spelling `Mctch` is part of the message names. The rule for regular replies turns
    // `CS_MctchChange` into `SC_MctchChangeRet`, so the two can only be renamed together, and at
    // both ends of the link.
    return {
        {"CS_EnterMatch", none},
        {"SC_SyncMatchInfo",
         record({{"isCanPrize", boolean}, "lastRank", "point", "rank", {"attk", listOf(entry)}})},
        {"CS_QueryMatchRank", none},
        {"SC_QueryMatchRankRet", listOf(entry)},
        {"CS_QuestMatchPlayer", none},
        {"SC_QuestMatchPlayerRet", extend(entry, {"rank"})},
        {"SC_MatchPlayerRet", record({{"isWin", boolean}, "result", {"prize", battlePrize()}})},
        {"CS_GetMatchPrize", record({"idx"})},
        {"SC_GetMatchPrizeRet", prizeReply},
        {"CS_GetRankPrize", none},
        {"SC_GetRankPrizeRet", prizeReply},
        {"CS_MctchChange", record({"typeId"})},
        {"SC_MctchChangeRet", resultReply({{"item", listOf(number)}})},
    };
}

Templates conquer() {
    // Both messages that carry it take a list, so an entry sent alone is still wrapped: {[1] =
    // {playerId = 7, lv = 3}}.
    const Value slave = otherPlayer({"lootMoney", "lootTime", "lv", "slaveTime"});
    // Not built on `otherPlayer()`, because it has `ownerId` and no `playerId`: an entry that
    // brings a `playerId` is refused.
    const Value rescueEntry = record({"cardId",
                                      "freeTime",
                                      {"isHelp", boolean},
                                      "lootMoney",
                                      "ownerId",
                                      {"ownerName", text},
                                      {"playerName", text}});
    return {
        {"CS_OpenSlaveSlot", record({"idx"})},
        {"SC_OpenSlaveSlotRet", resultReply()},
        {"CS_GetSlave", none},
        {"SC_GetSlaveRet", otherPlayer({"fight", {"info", any}, "lv", "rank", "result"})},
        {"CS_SlaveFight", none},
        {"SC_SlaveFightRet", resultReply()},
        {"CS_GetSlaveInfo", none},
        {"SC_SycnSlaveInfo", listOf(slave)},
        {"SC_UpdateSlaveInfo", listOf(slave)},
        {"CS_LootMoney", record({"idx"})},
        {"SC_LootMoneyRet", resultReply({"idx", "lootMoney"})},
        {"CS_SlaveFree", record({"idx"})},
        {"SC_SlaveFreeRet", resultReply({"idx"})},
        {"CS_SlaveFriendInfo", none},
        {"SC_SlaveFriendInfo", listOf(rescueEntry)},
        {"SC_UpdateSlaveFriendInfo", listOf(rescueEntry)},
        {"CS_SlaveHelp", none},
        {"SC_SlaveHelpRet", resultReply()},
        {"CS_SlaveResist", none},
        {"SC_SlaveResistRet", resultReply()},
        {"CS_SlaveHelpFight", record({"friendId"})},
        {"SC_SlaveHelpFightRet", resultReply()},
    };
}

Templates activities() {
    // `CS_OpenListenSite` has an empty record, so its payload is a table without fields, whereas
    // the `none` of `CS_WormholesBegin` means no payload at all. `SC_UseLuckyCharmRet` leaves
    // `count` open, so a number and a table both pass.
    return {
        {"CS_LoadLottery", record({"id"})},
        {"SC_LoadLotteryRet", record({"count", "id", "prizeCount", "result", "typeId"})},
        {"CS_UseLuckyCharm", record({"grade"})},
        {"SC_UseLuckyCharmRet", record({{"count", any}, "result"})},
        {"CS_Eat", record({"type"})},
        {"SC_EatRet", record({"result", "type"})},
        {"CS_OpenListenSite", record({})},
        {"SC_OpenListenSiteRet", record({"result"})},
        {"CS_ChangeListenHero", record({"listenId", "slotIndex"})},
        {"SC_ChangeListenHeroRet", record({"listenId", "result"})},
        {"CS_AddListenTime", record({"count", "listenId"})},
        {"SC_AddListenTimeRet", record({"listenId", "result"})},
        {"CS_Listen", record({"listenId"})},
        {"CS_ListenStop", record({"listenId"})},
        {"CS_WormholesBegin", none},
        {"SC_WormholesBeginRet", record({"times", "type"})},
        {"CS_WormholesEnd", record({"assess", "count", "type"})},
        {"SC_WormholesEndRet", resultReply({"times", "type", {"prize", mapPrize()}})},
        {"CS_SignDay", none},
        {"CS_SignAdd", record({"num"})},
        {"SC_SignAddRet", record({"num", "result", "rmb"})},
        {"CS_SignPrize", record({"id"})},
        {"SC_SignPrizeRet", record({"id", "result"})},
        {"CS_MainPrize", none},
        {"SC_MainPrizeRet", resultReply({{"prize", record({"type", "value"})}})},
        {"CS_GetWealBag", record({"id"})},
        {"SC_GetWealBagRet", record({"id", "result"})},
        {"CS_FlyPhone", record({"high"})},
        {"SC_FlyPhoneRet", record({"itemId", "result"})},
    };
}

Templates friends() {
    // `summary` and `request` overlap but cannot replace each other: `leaveTime` and `loginTime`
    // are in the first alone, `time` in the second alone.
    const Value summary = otherPlayer({"leaveTime", "loginTime", "playerLv", "vip"});
    const Value request = otherPlayer({"playerLv", "time", "vip"});
    // `geniusSkill` allows just `lv` here. A full one as in `item()`, with its `id` or
    // `slotIndex`, is refused, so a sender has to pick the fields out rather than pass an item on.
    const Value card =
        extend(cardAttributes(), {{"equips", listOf(record({"attr", "forge", "lv", "typeId"}))},
                                  {"geniusSkill", record({"lv"})}});
    const Value lineup = record({"icon",
                                 "leaveTime",
                                 "loginTime",
                                 "playerId",
                                 "playerLv",
                                 {"playerName", text},
                                 "searchTime",
                                 "vip",
                                 {"cards", listOf(card)}});
    return {
        {"QuestFriends", none},
        {"QuestFriendsRet", record({"max", "times", {"info", listOf(summary)}})},
        {"QuestFriendsQuest", none},
        {"QuestFriendsQuestRet", listOf(request)},
        {"SyncFriendQuestOp", listOf(request)},
        {"SyncFriendOp", listOf(summary)},
        {"QuestPlayer", record({{"name", text}})},
        {"QuestPlayerRet", record({"result", {"info", summary}})},
        {"CS_RockFriend", none},
        {"SC_RockFriendRet", listOf(summary)},
        {"AddFriend", record({{"name", text}})},
        {"AddFriendRet", record({"result"})},
        {"AddFriendAgree", record({"playerId"})},
        {"AddFriendRefuse", record({"playerId"})},
        {"DeleteFriend", record({"playerId"})},
        {"DeleteFriendRet", record({"playerId", {"playerName", text}})},
        {"AddFriendNum", none},
        {"AddFriendNumRet", record({"max", "result", "times"})},
        {"CS_GiveSummonTimes", record({"id"})},
        {"SC_GiveSummonTimesRet", resultReply({"giveTimes"})},
        {"QuestPlrAllInfo", record({"playerId", {"playerName", text}})},
        {"QuestPlrAllInfoRet", record({"result", {"info", lineup}})},
    };
}

Templates mailAndChat() {
    // The `prize` follows `mapPrize()`: its `items` are numbers under number keys, and {count, id}
    // records as in a battle prize do not fit.
    const Value mail = record({"cardId",
                               "doType",
                               "id",
                               {"isDeal", boolean},
                               "mailType",
                               {"msg", text},
                               "plrId",
                               {"plrName", text},
                               "time",
                               {"prize", mapPrize()}});
    const Value chatLine = record({"cardId",
                                   "count",
                                   "level",
                                   {"msg", text},
                                   "plrId",
                                   "plrLv",
                                   {"plrName", text},
                                   "result",
                                   "type",
                                   "vip"});
    // `CS_DelMail` and `CS_DealMail` send a bare number: 12 fits, {id = 12} does not. `SC_ChatRet`
    // brings one chat line, not a list.
    return {
        {"SC_SyncMailInfo", listOf(mail)},
        {"SC_SyncMailOp", listOf(mail)},
        {"CS_DelMail", number},
        {"CS_DealMail", number},
        {"CS_QuestMailInfo", none},
        {"CS_ChatPrivate", record({{"msg", text}, {"name", text}})},
        {"CS_ChatWorld", record({{"msg", text}})},
        {"SC_ChatRet", chatLine},
        {"CS_IdeaToGM", record({{"msg", text}})},
        {"SC_IdeaToGMRet", record({"result"})},
    };
}

Templates store() {
    // `SC_PurchaseRmbRet` has no `prize` field around its prize: `money`, `rmb` and `items` stand
    // at the top of the payload.
    return {
        {"CS_ShopBuy", record({"num", "shopId"})},
        {"SC_ShopBuyRet", record({"num", "shopId", "tm"})},
        {"CS_SummonCard", record({{"refresh", boolean}})},
        {"SC_SummonCardRet", record({"got_card", "new_card"})},
        {"CS_SummonLock", record({{"name", text}})},
        {"CS_SummonUnLock", record({{"name", text}})},
        {"SC_SummonLockRet", resultReply({{"name", text}})},
        {"SC_SummonUnLockRet", resultReply({{"name", text}})},
        {"CS_ReceiveVipGift", record({"lv"})},
        {"SC_ReceiveVipGiftRet", record({"lv"})},
        {"CS_PurchaseRmb", record({"idx"})},
        {"SC_PurchaseRmbRet", listPrize()},
    };
}

// Left out of the list in `catalogue()`, so a message added here does not become one of the game's
// messages.
Templates gmTool() {
    const Value account = record({{"account", text}, {"pw", text}});
    // Tells which player a command is for. As either field may be missing, an id alone or a name
    // alone passes the check.
    const Value target = record({"plrId", {"plrName", text}});
    return {
        {"GM_CS_Login", account},
        {"GM_SC_LoginRet", resultReply({"lv"})},
        {"GM_CS_CloseServer", none},
        {"GM_CS_ChangeAttr", extend(target, {"type", "val"})},
        {"GM_SC_ChangeAttrRet", resultReply()},
        {"GM_CS_AddItem", extend(target, {"num", "typeId"})},
        {"GM_SC_AddItemRet", resultReply()},
        {"GM_CS_ReadyAccount", record({"num"})},
        {"GM_SC_ReadyAccountRet", listOf(account)},
        {"GM_SC_Heart", listOf(record({"count", "num"}))},
        {"GM_SC_Broad", record({{"msg", text}, "sec", "startTime", "times"})},
        {"GM_CS_BroadRet", resultReply()},
        {"GM_CS_SendMail",
         extend(target, {"money", {"msg", text}, "rmb", {"items", listOf(number)}})},
        {"GM_SC_SendMailRet", resultReply()},
    };
}

} // namespace

std::vector<Template> catalogue() {
    Templates all;
    // A new area function has to be entered here, or its messages get no template. Each `area()`
    // call returns a fresh vector that lives until the inner loop ends, so its entries can be
    // moved out instead of copied.
    for (const auto area : {login, playerAndBags, heroesAndItems, battleAndCampaign, heroScene,
                            arena, conquer, activities, friends, mailAndChat, store})
        for (Template& entry : area())
            all.push_back(std::move(entry));
    return all;
}

std::vector<Answers> irregularReplies() {
    // An entry holds all replies of its request, so a regular one that also counts is named again,
    // as `SC_SlaveFightRet` is for `CS_SlaveFight`. `CS_BeginRaids` is listed because the rule
    // would give `SC_BeginRaidsRet`. An empty list differs from no entry: without its entry,
    // `CS_DelMail` would be taken to be answered by `SC_DelMailRet`.
    return {
        {"Login", {"LoginRet", "LoginPlayerRet"}},
        {"CreatePlayer", {"LoginPlayerRet"}},
        {"StartBattle", {"SyncBattleReport", "SC_BattleRet", "SC_MatchPlayerRet"}},
        // A fight that these start is answered with its report too.
        {"CS_SlaveFight", {"SC_SlaveFightRet", "SyncBattleReport"}},
        {"CS_SlaveResist", {"SC_SlaveResistRet", "SyncBattleReport"}},
        {"CS_SlaveHelpFight", {"SC_SlaveHelpFightRet", "SyncBattleReport"}},
        {"CS_WormholesEnd", {"SC_WormholesEndRet", "SyncBattleReport"}},
        // The mail that it deals with comes as state, `SC_SyncMailOp`, as for `CS_DelMail` below.
        {"CS_DealMail", {"SC_MatchPlayerRet", "SyncBattleReport"}},
        {"CS_BeginRaids", {"SC_BeginRaids"}},
        {"CS_CompletedImmediately", {"SC_CompletedImmediately"}},
        {"CS_EnterMatch", {"SC_SyncMatchInfo"}},
        {"CS_GetSlaveInfo", {"SC_SycnSlaveInfo"}},
        {"CS_ChatWorld", {"SC_ChatRet"}},
        {"CS_SlaveFriendInfo", {"SC_SlaveFriendInfo"}},
        // These are answered by no reply of their own: what they change comes as the friend and
        // mail records, which are pushed as well whenever another player changes them, and they
        // are refused in an `OpResult`. Their acknowledgement goes to the oldest request out.
        // (`DeleteFriendRet` goes to the friend who is removed.)
        {"CS_DelMail", {}},
        {"AddFriendAgree", {}},
        {"AddFriendRefuse", {}},
        {"DeleteFriend", {}},
        {"QuestHelpCard", {"SyncHelpCard"}},
    };
}

} // namespace qz::msgdefine

// `gmTool()` is local to this file, so this function has to be defined here although it belongs to
// another namespace.
std::vector<qz::msgdefine::Template> qz::gmmsgdef::catalogue() {
    return msgdefine::gmTool();
}
