/*
 * Builds request payloads from arguments, fixed values or the environment and hands them to
 * send(). Small helpers shape the login, player-name and player-id payloads that several requests
 * share. The battle replay goes the other way, feeding its report to recvMsg as an incoming
 * message.
 */
#include "network/developer_requests.h"

#include "core/strings.h"
#include "network/network_mgr.h"
#include "rules/initbattle.h"

#include <cstdlib>

namespace qz::network_mgr::developer {
namespace {

// Read at each call. An unset variable gives an empty string, since a std::string must not be
// built from the null that getenv returns.
std::string setting(const std::string& name) {
    const char* text = std::getenv(("MOONQUILL_DEV_" + name).c_str());
    return text ? text : "";
}

void sendLogin(const std::string& userName, const std::string& password) {
    send("Login", Value::table({{"userName", userName}, {"password", password}}));
}

void sendPlayerName(std::string_view request) {
    send(request, Value::table({{"name", setting("PLAYER_NAME")}}));
}

void sendPlayerId(std::string_view request) {
    // Text that does not parse as a number is sent as player 0.
    const double playerId = core::parseNumber(setting("PLAYER_ID")).value_or(0);
    send(request, Value::table({{"playerId", playerId}}));
}

} // namespace

void test() {
    sendLogin(setting("USER"), setting("PASSWORD"));
}

void login1() {
    sendLogin(setting("USER1"), setting("PASSWORD1"));
}

void login2() {
    sendLogin(setting("USER2"), setting("PASSWORD2"));
}

void test1() {
    sendLogin("", "");
}

void test2() {
    // The key here is passWord with a capital W, unlike the one in Login; describeTable masks both
    // spellings.
    send("LoginMsg",
         Value::table({{"userName", setting("USER")}, {"passWord", setting("PASSWORD")}}));
}

void test3() {
    // Five texts of 102 characters make 510 before encoding, which is below the 1024 bytes that
    // packMessage still sends whole.
    const std::vector<Value> texts(5, std::string(102, 'a'));
    send("OpResult", Value::table({{"result", 1}, {"info", Value::list(texts)}}));
}

void fitcard(int srcIdx, int tarIdx) {
    send("FitCard", Value::table({{"srcIdx", srcIdx}, {"tarIdx", tarIdx}}));
}

void fitequip(int srcIdx, int tarIdx, ItemType bagIdx, CardEquipPos pos) {
    send("FitItem",
         Value::table({{"srcIdx", srcIdx}, {"tarIdx", tarIdx}, {"bagIdx", bagIdx}, {"pos", pos}}));
}

void startbattle() {
    send("StartBattle", Value::table({{"id", 1}, {"line", Value::list({1, 2, 3, 5, 4, 2, 2})}}));
}

void questHelp() {
    send("QuestHelpCard");
}

void hidePointAdvance(int idx) {
    send("HidePointAdvance", Value::table({{"idx", idx}}));
}

void cardDevelop(int idx, bool useRmb, int times, bool preview) {
    send("CardDevelop",
         Value::table({{"idx", idx}, {"useRmb", useRmb}, {"times", times}, {"preview", preview}}));
}

void equipForge(int idx) {
    send("EquipForge", Value::table({{"idx", idx}}));
}

void skillLvUp(int idx, const std::vector<int>& feeds) {
    // Converted one by one, as a list holds Values; the order is kept, and no feeds gives an empty
    // list.
    const std::vector<Value> slots(feeds.begin(), feeds.end());
    send("SkillLvUp", Value::table({{"idx", idx}, {"feeds", Value::list(slots)}}));
}

// By the naming rule in messagedef::answers, the reply to a CS_ request swaps the prefix too:
// SC_MakeEquipRet answers CS_MakeEquip, unless the irregular replies list the request.
void makeequip(int idx, MakeEquipType type) {
    send("CS_MakeEquip", Value::table({{"idx", idx}, {"type", type}}));
}

void lvupequip(int idx, LvUpEquipType type) {
    send("CS_LvUpEquip", Value::table({{"idx", idx}, {"type", type}}));
}

void addFriend() {
    sendPlayerName("AddFriend");
}

// Agreeing, refusing and deleting send the same payload and differ only in the request's name.
void agree() {
    sendPlayerId("AddFriendAgree");
}

void refuse() {
    sendPlayerId("AddFriendRefuse");
}

void del() {
    sendPlayerId("DeleteFriend");
}

void addTimes() {
    send("AddFriendNum");
}

void QuestPlayer() {
    sendPlayerName("QuestPlayer");
}

void QuestPlrAllInfo() {
    send("QuestPlrAllInfo", setting("PLAYER_NAME"));
}

void initBattle() {
    recvMsg("SyncBattleReport", initbattle::InitBattle());
}

} // namespace qz::network_mgr::developer
