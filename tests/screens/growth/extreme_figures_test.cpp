// Every number of the player record, and of every other record that the server sends, at each
// extreme that a server can send, reaches the screens that show the record while they are built
// and drawn. Nothing that the client computes from a figure may overflow: the sanitiser of the dev
// build ends the run at the first that does.
#include "base/data_mgr.h"
#include "consts/eopr.h"
#include "core/value.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "network/msgdefine.h"
#include "network/network_mgr.h"
#include "replies/netclient.h"
#include "rules/records/player.h"
#include "rules/sign_in.h"
#include "settings/growth_tables.h"
#include "settings/player_tables.h"
#include "settings/system_tables.h"
#include "support/client_test.h"
#include "support/record_screens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace qz {
namespace {

constexpr double kTwoTo53 = 9007199254740992.0;
constexpr double kTwoTo63 = 9223372036854775808.0;

/// Each is a number that a message may carry: msgpack has int64, uint64 and float64.
const std::vector<double> kExtremes{
    -2147483648.0,
    2147483647.0,
    -kTwoTo63,
    kTwoTo63,
    -kTwoTo53,
    kTwoTo53,
    -1,
    // A time in the year 2^31, past the last that a calendar's year of an int holds.
    67768000000000000.0,
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
};

/// A field of the record: its top-level name and the keys below it.
struct Field {
    std::string name;
    std::vector<Value> below;

    std::string text() const {
        std::string path = name;
        for (const Value& key : below)
            path += "." + key.toString();
        return path;
    }
};

/// Leaves of deep tables (the campaign's stages, say) repeat their shape: a few of each table do.
constexpr int kLeavesPerTable = 2;

void collectLeaves(const Value& table, Field at, std::vector<Field>& fields, int& budget) {
    for (const auto& [key, value] : table.entries()) {
        if (budget <= 0)
            return;
        Field deeper = at;
        deeper.below.push_back(key);
        if (value.isNumber()) {
            fields.push_back(deeper);
            --budget;
        } else if (value.isTable()) {
            collectLeaves(value, deeper, fields, budget);
        }
    }
}

/// Every number of the veteran's record, and the counters that a record may have and a veteran's
/// lacks.
std::vector<Field> numericFields(const Value& record) {
    std::vector<Field> fields;
    for (const auto& [name, value] : record.entries()) {
        if (value.isNumber())
            fields.push_back({name.asString(), {}});
        int budget = kLeavesPerTable;
        if (value.isTable())
            collectLeaves(value, {name.asString(), {}}, fields, budget);
    }
    const auto add = [&fields](Field field) {
        const auto same = [&field](const Field& known) { return known.text() == field.text(); };
        if (std::ranges::none_of(fields, same))
            fields.push_back(std::move(field));
    };
    for (const char* name :
         {PlayerView::kStamina, PlayerView::kMaxStamina, PlayerView::kTimeStamina,
          PlayerView::kEnergy, PlayerView::kMaxEnergy, PlayerView::kTimeEnergy,
          PlayerView::kGoodMoneyTimes, PlayerView::kLotteryTimes, PlayerView::kMaxLotteryTimes,
          PlayerView::kGiveTimes})
        add({name, {}});
    const std::vector<Field> nested{
        {PlayerView::kSwipeInfo, {"stopTime"}},
        {PlayerView::kSignInfo, {"signAdd"}},
        {PlayerView::kSummonInfo, {"get_times"}},
        {PlayerView::kSummonInfo, {"friend_times"}},
        {PlayerView::kUseItemInfo, {1}},
        {PlayerView::kUseItemInfo, {2}},
        {PlayerView::kListen, {1, "slotIndex"}},
        {PlayerView::kListen, {1, "lastTime"}},
        {PlayerView::kListen, {1, "buyCount"}},
        {PlayerView::kListen, {1, "getExp"}},
        {PlayerView::kSlaveAbout, {PlayerView::kConquests}},
        {PlayerView::kTitleInfo, {1}},
        {PlayerView::kMatchChange, {1}},
        {PlayerView::kSkillInfo, {1, "lv"}},
        {PlayerView::kSkillInfo, {1, "exp"}},
    };
    for (const Field& field : nested)
        add(field);
    return fields;
}

/// The top-level field of the record with `number` at the field's place, as an update carries it.
Value withNumber(const Value& record, const Field& field, double number) {
    if (field.below.empty())
        return number;
    const Value top = record[field.name].isTable() ? record[field.name].clone() : Value::table();
    Value table = top;
    for (std::size_t index = 0; index + 1 < field.below.size(); ++index)
        table = table.child(field.below[index]);
    table.set(field.below.back(), number);
    return top;
}

class ExtremeFigures : public test::ClientTest, public testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        play("include veteran");
        // Figures like these may well be refused with a logged error; what matters is that none
        // overflows.
        mJourney.allowError("");
        mVeteran = player().value().clone();
    }

    void push(const std::string& name, const Value& field) {
        mGame.link().push({"UpdatePlrInfo", Value::table({{name, field}})});
        mGame.step();
    }

    /// Each screen that shows the player's record, entered and drawn; the slowest only when `all`.
    void drawScreens(bool all) {
        for (const test::RecordScreen& screen :
             all ? std::span(test::kRecordScreens) : test::kQuickRecordScreens)
            drawRecordScreen(mGame, screen);
        layout_mgr::switchState("home");
        mGame.step();
        all_message_box::dropWaiting();
    }

    Value mVeteran;
};

INSTANTIATE_TEST_SUITE_P(, ExtremeFigures, testing::ValuesIn(kExtremes),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(ExtremeFigures, NoFigureOfThePlayerRecordOverflowsTheScreensThatShowIt) {
    const double extreme = GetParam();
    const std::vector<Field> fields = numericFields(mVeteran);
    for (const Field& field : fields) {
        SCOPED_TRACE(field.text() + " = " + Value(extreme).toString());
        push(field.name, withNumber(mVeteran, field, extreme));
        drawScreens(false);
        player().value().set(field.name, mVeteran[field.name].clone());
    }
    SCOPED_TRACE("every field = " + Value(extreme).toString());
    const Value update = Value::table();
    for (const Field& field : fields)
        update.set(field.name, withNumber(update, field, extreme));
    mGame.link().push({"UpdatePlrInfo", update});
    drawScreens(true);
}

// The other records, as their messages' templates shape them

/// A stage's battle, up to its report.
void startABattle(driver::HeadlessClient& game) {
    constexpr int kMostFrames = 100;
    network_mgr::send("StartBattle", Value::table({{"id", 10101},
                                                   {"type", CombatType::Duplicate},
                                                   {"difficulty", 1},
                                                   {"line", Value::list({1})}}));
    for (int frame = 0; frame < kMostFrames && layout_mgr::state() != "entrybattle"; ++frame)
        game.step(0.1);
}

/// A reply that stops at once unless it answers a request of the screen, with identities that
/// the client holds: the player makes the request, and the reply answers it.
struct Asked {
    const char* request;
    /// What the player does on the reply's screen, where the request goes out.
    std::string steps;
    /// What the player does once, first, for the request to be one that the server grants.
    const char* before = "";
};

/// Steps that tap each target that can be reached, in turn; a step of its own (the first, which
/// gets to the screen, or a wait) is played as it is. Then a wait for the answer and what it plays.
std::string tapsUpTo(std::initializer_list<std::string_view> targets, double wait) {
    std::string steps;
    for (const std::string_view target : targets) {
        const std::string text(target);
        steps += steps.empty() || text.starts_with("wait ")
                     ? text + "\n"
                     : "if reachable " + text + "\n tap " + text + "\n end\n";
    }
    return steps + "wait " + std::to_string(wait);
}

/// The screen that the reply has led to, drawn.
constexpr std::array kAnsweredScreen{test::RecordScreen{"", {}}};

const Asked kTraining{
    "CardDevelop",
    tapsUpTo({"tap main/bag", "hero_list/list_view[0]/develop", "develop/develop_panel.develop"},
             1.2),
    "set item 120150040 hidePoint=50"};

const Asked kForge{
    "EquipForge",
    tapsUpTo({"open equip_list", "equip_list/list_view[0]/strengh", "equip_strengh/strengh"}, 1)};

const Asked kPurchase{"CS_ShopBuy",
                      tapsUpTo({"open shop_gift", "shop_gift/panel[0]/purchase", "btn1"}, 0.3)};

const Asked kSkillUpgrade{
    "SkillLvUp",
    tapsUpTo({"tap main/bag", "pack/skill", "wait 0.5", "skill_list/list_view[0]/up_grade",
              "skill_up_grade/add", "skill_add/list_view[0]/choose", "skill_add/enter_panel",
              "skill_up_grade/up_grade"},
             0.5)};

/// The result shows once the fodder has been absorbed, five seconds after the answer.
const Asked kInheritance{
    "CardInherit",
    tapsUpTo({"tap main/bag", "hero_list/list_view[0]/inherit", "inherit_begin/inherit_hero",
              "hero_panel[0]/choose", "inherit_choose_hero/enter_panel", "enter_inherit"},
             5.5),
    "give 130210004\ngive 130210005"};

/// The innate skill of the first hero, from its sheet.
const Asked kInnateSkillUpgrade{
    "GiftSkillLvUp",
    tapsUpTo({"tap main/bag", "wait 0.5", "hero_list/list_view[0]/hero", "hero_info/skill_1",
              "hero_info/skill_info_panel/up_grade", "skill_up_grade/add",
              "skill_add/list_view[0]/choose", "skill_add/enter_panel", "skill_up_grade/up_grade"},
             0.5)};

// What a message built from its template lacks for its handler to go on, as the client holds it:
// which card, row or kind of line it is about.

void identifyItemReply(const std::string& message, const Value& payload) {
    if (message != "SC_CardWashPointRet")
        return;
    if (const std::vector<int> cards = bag(ItemType::Card).keys(); !cards.empty())
        payload.set("id", cards.front());
}

void identifyActivity(const std::string& message, const Value& payload) {
    if (message == "SC_LoadLotteryRet") {
        payload.set("id", 1); // the first card of the lottery
        // One of its prizes: the count of one that names no item is not drawn.
        if (const auto table = settings::Lottery.begin();
            table != settings::Lottery.end() && !table->second.empty())
            payload.set("typeId", table->second.front().typeId);
    } else if (message == "SC_UseLuckyCharmRet")
        payload.set("count", 1000); // open in the template: the silver that the tree gave
    else if (message == "SC_GetWealBagRet" && settings::WealBag.begin() != settings::WealBag.end())
        payload.set("id", settings::WealBag.begin()->first);
    else if (message == "SC_WormholesEndRet")
        payload.set("type", WormholesType::GoldBox);
    else if (message == "SC_MainPrizeRet")
        payload["prize"].set("type", MainPrizeType::Tips); // whose value picks a text of a table
}

/// A title of the table, and for the update, which the template leaves open, one gained and one
/// lost.
void identifyTitle(const std::string& message, const Value& payload) {
    if (settings::PlayerTitles.begin() == settings::PlayerTitles.end())
        return;
    const auto& [id, levels] = *settings::PlayerTitles.begin();
    const int lv = levels.empty() ? 1 : levels.begin()->first;
    if (message == "SC_TitleChange") {
        payload.set("id", id);
        payload.set("lv", lv);
    } else if (message == "SC_TitleUpdate") {
        payload.set("changeIds", Value::list({Value::table({{"id", id}, {"lv", lv}})}));
        payload.set("removeIds", Value::list({id}));
    }
}

void identifyChatLine(const std::string&, const Value& payload) {
    payload.set("type", ChatType::PlayerChat);
}

void identifyMarquee(const std::string&, const Value& payload) {
    payload.set("type", ChatType::Scroll);
}

/// The messages of one record, and the screens that draw it.
struct RecordKind {
    const char* name;
    std::vector<std::string> messages;
    std::span<const test::RecordScreen> screens;
    /// Into how many tests, each with a share of the fields, the record's walk is split.
    int shares = 1;
    /// What the player does first for the server to send the record.
    void (*warmUp)(driver::HeadlessClient& game) = nullptr;
    /// Whether one field takes all extremes at once, one at each of its places in turn, where one
    /// at a time would take too long: a battle, say.
    bool spread = false;
    /// The request that the record's one message answers, if it must answer one.
    const Asked* asked = nullptr;
    /// Sets the identities that a message built from its template lacks.
    void (*identify)(const std::string& message, const Value& payload) = nullptr;
};

/// A share of the walk of a record.
struct RecordShare {
    const RecordKind* kind;
    int share;
};

const std::vector<RecordKind>& recordKinds() {
    static const std::vector<RecordKind> kinds{
        {"Items",
         {"SyncItemInfo", "RemoveItem", "SC_SyncHasItem", "SC_HasItemAdd"},
         test::kItemScreens,
         5},
        {.name = "ItemReplies",
         .messages = {"SellItemRet", "SC_ChipToCardRet", "HidePointAdvanceRet", "CardDevelopRet",
                      "SC_CardWashPointRet", "CardInheritRet", "EquipForgeRet", "SC_MakeEquipRet",
                      "SC_LvUpEquipRet", "SkillLvUpRet", "GiftSkillLvUpRet",
                      "SC_PlayerBufferLvUpRet", "SC_UseItemRet"},
         .screens = test::kItemScreens,
         .identify = identifyItemReply},
        {"Mail", {"SC_SyncMailInfo", "SC_SyncMailOp"}, test::kMailScreens},
        {"Friends",
         {"QuestFriendsRet", "SyncFriendOp", "QuestFriendsQuestRet", "SyncFriendQuestOp",
          "QuestPlayerRet", "SC_RockFriendRet", "AddFriendRet", "DeleteFriendRet",
          "AddFriendNumRet", "SC_GiveSummonTimesRet", "QuestPlrAllInfoRet"},
         test::kFriendScreens,
         2},
        {.name = "Chat",
         .messages = {"SC_ChatRet"},
         .screens = test::kChatScreens,
         .identify = identifyChatLine},
        {.name = "Marquee",
         .messages = {"SC_ChatRet"},
         .screens = test::kChatScreens,
         .identify = identifyMarquee},
        {"Arena",
         {"SC_SyncMatchInfo", "SC_QueryMatchRankRet", "SC_QuestMatchPlayerRet", "SC_MatchPlayerRet",
          "SC_GetMatchPrizeRet", "SC_GetRankPrizeRet", "SC_MctchChangeRet"},
         test::kArenaScreens},
        {"Conquest",
         {"SC_GetSlaveRet", "SC_SycnSlaveInfo", "SC_UpdateSlaveInfo", "SC_LootMoneyRet",
          "SC_SlaveFriendInfo", "SC_UpdateSlaveFriendInfo", "SC_SlaveHelpRet",
          "SC_OpenSlaveSlotRet", "SC_SlaveFightRet", "SC_SlaveFreeRet", "SC_SlaveResistRet",
          "SC_SlaveHelpFightRet"},
         test::kConquestScreens},
        {.name = "Activities",
         .messages = {"SC_LoadLotteryRet", "SC_EatRet", "SC_ChangeListenHeroRet",
                      "SC_WormholesBeginRet", "SC_WormholesEndRet", "SC_SignAddRet",
                      "SC_SignPrizeRet", "SC_MainPrizeRet", "SC_GetWealBagRet"},
         .screens = test::kActivityScreens,
         .identify = identifyActivity},
        // Apart: a granted change of the oracle's hero turns the hub to its page, which drops the
        // lucky charm's prize before it shows.
        {.name = "LuckyCharm",
         .messages = {"SC_UseLuckyCharmRet"},
         .screens = test::kActivityScreens,
         .identify = identifyActivity},
        {"Campaign",
         {"SC_BattleRet", "SC_BattleFirstPassPrize", "SC_BattleFirstThreePrize",
          "SC_GetStarPrizeRet", "SC_BeginRaids", "SC_CompletedImmediately"},
         test::kCampaignScreens},
        {"Battle", {"SyncBattleReport"}, test::kBattleScreens, 3, startABattle, true},
        {"Store",
         {"SC_ShopBuyRet", "SC_SummonCardRet", "SC_SummonLockRet", "SC_SummonUnLockRet",
          "SC_ReceiveVipGiftRet", "SC_PurchaseRmbRet"},
         test::kStoreScreens},
        // Their identities as the server gives them, and the screen's action pending.
        {"Training", {"CardDevelopRet"}, kAnsweredScreen, 1, nullptr, false, &kTraining},
        {"Forge", {"EquipForgeRet"}, kAnsweredScreen, 1, nullptr, false, &kForge},
        {"Purchase", {"SC_ShopBuyRet"}, kAnsweredScreen, 1, nullptr, false, &kPurchase},
        {"SkillUpgrade", {"SkillLvUpRet"}, kAnsweredScreen, 1, nullptr, false, &kSkillUpgrade},
        {.name = "Inheritance",
         .messages = {"CardInheritRet"},
         .screens = kAnsweredScreen,
         .asked = &kInheritance},
        {.name = "InnateSkillUpgrade",
         .messages = {"GiftSkillLvUpRet"},
         .screens = kAnsweredScreen,
         .asked = &kInnateSkillUpgrade},
        {.name = "Titles",
         .messages = {"SC_TitleUpdate", "SC_TitleChange", "SC_GotVip", "SC_SetIconRet", "OpResult"},
         .screens = test::kTitleScreens,
         .identify = identifyTitle},
    };
    return kinds;
}

std::vector<RecordShare> recordShares() {
    std::vector<RecordShare> shares;
    for (const RecordKind& kind : recordKinds())
        for (int share = 0; share < kind.shares; ++share)
            shares.push_back({&kind, share});
    return shares;
}

/// The messages of the sign-in, and the player record, which the test above walks.
const std::set<std::string> kSessionMessages{
    "LoginRet",     "LoginMsgRet",     "LoginPlayerRet", "SC_ReConnectRet",
    "LeaveGameRet", "SC_ReLoadPlayer", "SyncPlrInfo",    "UpdatePlrInfo",
};

/// The records of the data store that those messages write; each field starts from them.
const std::vector<std::string> kStoreRecords{
    "player_infor",
    "bag_infor",
    "mail_info",
    "ismail",
    "friend_list",
    "msg_friend_list",
    "add_friend_list",
    "chat_info",
    "athletics_infor",
    "athletics_isWin",
    "rank_infor",
    "slave_infor",
    "slave_friend_infor",
    "lineup_infor",
    "icon",
    "reinforcementsInfor",
};

/// The fields that tell which record, which row of a table or which outcome a message is about.
const std::set<std::string> kIdentities{"id",     "typeId", "idx",     "slotIndex", "bagType",
                                        "type",   "result", "plrId",   "playerId",  "mailType",
                                        "doType", "shopId", "ownerId", "exploreId", "listenId"};

/// A place in a message: the keys down to a number, nil standing for every number key.
using Path = std::vector<Value>;

std::string pathText(const Path& path) {
    std::string text;
    for (const Value& key : path)
        text += (text.empty() ? "" : ".") + (key.isNil() ? std::string("#") : key.toString());
    return text;
}

bool isAnything(const Value& shape) {
    return shape.isString() && shape.asString() == "ALL";
}

/// The numbers of a payload that its template leaves open ("ALL").
void samplePaths(const Value& sample, Path at, std::map<std::string, Path>& paths) {
    if (sample.isNumber())
        paths.emplace(pathText(at), at);
    if (!sample.isTable())
        return;
    for (const auto& [key, field] : sample.entries()) {
        Path deeper = at;
        deeper.push_back(key.isNumber() ? Value() : key);
        samplePaths(field, deeper, paths);
    }
}

/// Every number of the template, and those of the sample where the template takes anything.
void templatePaths(const Value& shape, const Value& sample, Path at,
                   std::map<std::string, Path>& paths) {
    if (isAnything(shape)) {
        samplePaths(sample, at, paths);
    } else if (shape.isNumber()) {
        paths.emplace(pathText(at), at);
    } else if (shape.isTable()) {
        for (const auto& [key, field] : shape.entries()) {
            Path deeper = at;
            deeper.push_back(key.isNumber() ? Value() : key);
            Value sampled;
            if (!key.isNumber())
                sampled = sample[key];
            else if (sample.isTable())
                for (const auto& [sampleKey, entry] : sample.entries())
                    if (sampleKey.isNumber() && sampled.isNil())
                        sampled = entry;
            templatePaths(field, sampled, deeper, paths);
        }
    }
}

/// The template as a payload: its numbers 0 but a result that grants, which a handler may wait for
/// before it reads the rest; its texts empty, its open fields left out.
Value fromTemplate(const Value& shape) {
    if (!shape.isTable())
        return isAnything(shape) ? Value() : shape;
    const Value payload = Value::table();
    for (const auto& [key, field] : shape.entries()) {
        if (key.isString() && key.asString() == "result" && field.isNumber())
            payload.set(key, eopr::Ok);
        else if (!isAnything(field))
            payload.set(key, fromTemplate(field));
    }
    return payload;
}

/// `payload`, changed in place, with a number of `next` at every place of the path.
template <class Next>
Value withNumbersAt(const Value& payload, const Path& path, std::size_t depth, Next& next) {
    if (depth == path.size())
        return next();
    const Value table = payload.isTable() ? payload : Value::table();
    std::vector<Value> keys{path[depth]};
    if (path[depth].isNil()) {
        keys.clear();
        for (const Value& key : table.keys())
            if (key.isNumber())
                keys.push_back(key);
        if (keys.empty())
            keys.push_back(1);
    }
    for (const Value& key : keys)
        table.set(key, withNumbersAt(table[key], path, depth + 1, next));
    return table;
}

/// `payload`, changed in place, with `number` at every place of the path.
Value withNumberAt(const Value& payload, const Path& path, std::size_t depth, double number) {
    auto same = [number] { return number; };
    return withNumbersAt(payload, path, depth, same);
}

/// The same with each extreme in turn, from the `first`.
Value withExtremesAt(const Value& payload, const Path& path, std::size_t first) {
    auto next = [&first] { return kExtremes[first++ % kExtremes.size()]; };
    return withNumbersAt(payload, path, 0, next);
}

class ExtremeRecords : public test::ClientTest, public testing::WithParamInterface<RecordShare> {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // What the server sends at the sign-in, and on the screens of the record, is where each
        // message's figures start from.
        play(R"(server veteran
                include sign_in
                wait until state home)");
        keepReceived();
        play(R"(include uncover_home
                wait 0.3)");
        mJourney.allowError("");
        keepReceived();
        if (GetParam().kind->warmUp)
            GetParam().kind->warmUp(mGame);
        keepReceived();
        drawScreens();
        keepReceived();
        for (const std::string& name : kStoreRecords)
            mStore.emplace(name, data_mgr::get(name).clone());
        if (const Asked* asked = GetParam().kind->asked) {
            // The server's own answer to the screen's request is where its figures start from;
            // the records go back to what they were before it, as the walk's requests never
            // reach the server.
            test::playSteps(mGame, asked->before);
            test::playSteps(mGame, asked->steps);
            keepReceived();
            const std::string& reply = GetParam().kind->messages.front();
            ASSERT_TRUE(mSent.contains(reply)) << asked->request << " was not answered";
            layout_mgr::switchState("home");
            mGame.step();
            all_message_box::dropWaiting();
            restore();
        }
    }

    void keepReceived() {
        for (const driver::Message& message : mGame.link().received) {
            Value& kept = mSent[message.name];
            if (kept.isTable() && message.payload.isTable())
                for (const auto& [key, field] : message.payload.entries())
                    kept.set(key, field.clone());
            else
                kept = message.payload.clone();
        }
        mGame.link().received.clear();
    }

    Value sample(const std::string& name, const Value& shape) const {
        if (const auto sent = mSent.find(name); sent != mSent.end())
            return sent->second.clone();
        const Value payload = fromTemplate(shape);
        if (const auto identify = GetParam().kind->identify)
            identify(name, payload);
        return payload;
    }

    void restore() {
        for (const auto& [name, record] : mStore)
            data_mgr::set(name, record.clone());
    }

    /// Delivered on the record's own screen, then every screen of the record drawn.
    void deliver(const std::vector<driver::Message>& messages) {
        const std::span screens = GetParam().kind->screens;
        test::drawRecordScreen(mGame, screens.front());
        const Asked* asked = GetParam().kind->asked;
        for (const driver::Message& message : messages) {
            if (!asked) {
                mGame.link().push(message);
                continue;
            }
            mGame.link().withheld.clear();
            mGame.link().intercept(
                {.request = asked->request,
                 .reachesServer = false,
                 .answers = {message, {"OpResult", Value::table({{"result", eopr::MsgProcess}})}}});
            test::playSteps(mGame, asked->steps);
            mGame.link().cancelInterceptions();
            EXPECT_EQ(std::ranges::count(mGame.link().withheld, asked->request), 1)
                << asked->request << " did not go out";
        }
        mGame.step();
        drawScreens();
        restore();
        mGame.link().received.clear();
        mGame.link().sent.clear();
    }

    void drawScreens() {
        for (const test::RecordScreen& screen : GetParam().kind->screens)
            test::drawRecordScreen(mGame, screen);
        layout_mgr::switchState("home");
        mGame.step();
        all_message_box::dropWaiting();
    }

    std::map<std::string, Value> mSent;
    std::map<std::string, Value> mStore;
};

std::string shareName(const RecordShare& share) {
    return share.kind->shares == 1 ? std::string(share.kind->name)
                                   : share.kind->name + std::to_string(share.share + 1);
}

void PrintTo(const RecordShare& share, std::ostream* out) {
    *out << shareName(share);
}

INSTANTIATE_TEST_SUITE_P(, ExtremeRecords, testing::ValuesIn(recordShares()),
                         [](const auto& info) { return shareName(info.param); });

// Each message's fields are taken one after the other, and those of the record's messages
// side by side: the first field of each, then the second of each, and so on.
TEST_P(ExtremeRecords, NoFigureOfTheRecordOverflowsTheScreensThatShowIt) {
    std::map<std::string, Value> shapes;
    for (const msgdefine::Template& entry : msgdefine::catalogue())
        shapes.emplace(entry.name, entry.shape);
    struct Walked {
        std::string name;
        Value base;
        std::vector<std::pair<std::string, Path>> paths;
    };
    std::vector<Walked> messages;
    std::size_t rounds = 0;
    for (const std::string& name : GetParam().kind->messages) {
        ASSERT_TRUE(shapes.contains(name)) << name << " has no template";
        Walked& message = messages.emplace_back(Walked{name, sample(name, shapes[name]), {}});
        std::map<std::string, Path> paths;
        templatePaths(shapes[name], message.base, {}, paths);
        message.paths.assign(paths.begin(), paths.end());
        rounds = std::max(rounds, message.paths.size());
    }
    const auto [kind, share] = GetParam();
    for (auto round = static_cast<std::size_t>(share); round < rounds;
         round += static_cast<std::size_t>(kind->shares)) {
        for (std::size_t first = 0; first < kExtremes.size(); ++first) {
            const double extreme = kExtremes[first];
            if (kind->spread && first > 0)
                break;
            std::vector<driver::Message> delivered;
            std::string fields;
            for (const Walked& message : messages) {
                if (round >= message.paths.size())
                    continue;
                const auto& [text, path] = message.paths[round];
                delivered.push_back(
                    {message.name, kind->spread
                                       ? withExtremesAt(message.base.clone(), path, round)
                                       : withNumberAt(message.base.clone(), path, 0, extreme)});
                fields += " " + message.name + "." + text;
            }
            SCOPED_TRACE(fields + " = " +
                         (kind->spread ? std::string("each extreme") : Value(extreme).toString()));
            deliver(delivered);
        }
    }
    // All at once; then all but the fields that tell which record or row it is, so that the
    // record is still one that the screens show, with each of its figures at the extreme. These
    // passes too are shared out; a record that spreads the extremes needs one of each.
    std::size_t pass = 0;
    for (const bool identified : {false, true}) {
        for (std::size_t first = 0; first < kExtremes.size(); ++first) {
            if (kind->spread && first > 0)
                break;
            if (pass++ % static_cast<std::size_t>(kind->shares) != static_cast<std::size_t>(share))
                continue;
            const double extreme = kExtremes[first];
            SCOPED_TRACE((identified ? "every figure = " : "every field = ") +
                         (kind->spread ? std::string("each extreme") : Value(extreme).toString()));
            std::vector<driver::Message> delivered;
            for (const Walked& message : messages) {
                Value payload = message.base.clone();
                std::size_t place = 0;
                for (const auto& [text, path] : message.paths) {
                    if (identified && kIdentities.contains(path.back().asString()))
                        continue;
                    payload = kind->spread ? withExtremesAt(payload, path, place++)
                                           : withNumberAt(payload, path, 0, extreme);
                }
                delivered.push_back({message.name, payload});
            }
            deliver(delivered);
        }
    }
}

// Each message that the client takes from the server, with a template, is walked by one of the
// tests above.
TEST(ExtremeRecordKinds, CoverEveryMessageThatTheClientHandles) {
    std::set<std::string> walked = kSessionMessages;
    for (const RecordKind& kind : recordKinds())
        walked.insert(kind.messages.begin(), kind.messages.end());
    std::set<std::string> handled;
    for (const std::string& name : netclient::names())
        handled.insert(name);
    for (const msgdefine::Template& entry : msgdefine::catalogue())
        EXPECT_TRUE(!handled.contains(entry.name) || walked.contains(entry.name)) << entry.name;
}

using ExtremeCounts = test::ClientTest;

// Counts that the client itself takes one further, at the top of their range.
TEST_F(ExtremeCounts, StayAtTheTopOfTheirRange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    play("include veteran");
    mJourney.allowError("");

    // The last pick of the login lottery reveals the other cards from the row past the count.
    play(R"(push UpdatePlrInfo maxLotteryTimes=2147483647
            push SC_LoadLotteryRet result=@Ok count=0 id=1
            wait 3)");

    const SignInfoView signs(Value::table());
    signs.setSignAdd(kTop);
    sign_in::makeUp(signs, 3, 1);
    EXPECT_EQ(signs.signAdd(), kTop);
}

} // namespace
} // namespace qz
