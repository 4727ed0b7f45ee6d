// The player record, and the replies that touch nothing else.

#include "consts/egame.h"
#include "consts/game_set.h"
#include "core/format.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "platform/clock.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/campaign.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "screens/battle/ui_combat.h"
#include "screens/battle/ui_combatready.h"
#include "screens/campaign/ui_challenge.h"
#include "screens/campaign/ui_explore.h"
#include "screens/campaign/ui_raid.h"
#include "screens/items/ui_tools_list.h"
#include "screens/items/ui_war_soul_info.h"
#include "screens/pvp/ui_athletics_state.h"
#include "screens/shell/ui_base_infor.h"
#include "screens/shell/ui_base_infor_change.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_status.h"
#include "screens/shell/ui_union_name.h"
#include "screens/shell/ui_up_grade_tips.h"
#include "screens/store/ui_shop_hotel.h"
#include "screens/store/ui_shop_vip.h"
#include "settings/scene_tables.h"

namespace qz::netclient {
namespace {

constexpr double kVipToastSeconds = 1.5;

/// Each top-level field of the update replaces the record's whole.
void merge(const PlayerView& update) {
    // Stamped with the local clock before the loop below, so that the field reaches the record
    // with its receive time already in it.
    if (update.swipeInfo())
        update.swipeInfo().setRecvTime(platform::clock::now());
    // A Value is a handle: set() on this constant writes into the player record itself.
    const Value record = player().value();
    // Fields that the update leaves out keep their old values. A record of lv 5 and vip 2 that
    // gets an update of lv 6 ends as lv 6 and vip 2.
    for (const auto& [name, field] : update.value().entries())
        record.set(name, field);
}

void onSyncPlrInfo(const Value& msg) {
    // A full sync starts from an empty record, so a field that this message lacks can't survive
    // from the previous one. Nothing is compared with the old values here, hence no level-up or
    // new chapter is announced.
    resetPlayer();
    merge(PlayerView(msg));
    layout_mgr::update(&CUiCombatReady::updateDataImage);
    layout_mgr::get<CUiBaseInfor>().onUpdataBaseInfor();
    layout_mgr::get<CUiStatus>().onUpdataInfor();
    if (player().lotteryTimes() > 0)
        layout_mgr::get<CUiHome>().onLoadLottery();
}

void announceLevelUp(const PlayerView& update) {
    // Without a level on both sides there is nothing to compare, so a level that arrives for a
    // record without one is not announced as a rise.
    const bool bothKnown = player().has(PlayerView::kLv) && update.has(PlayerView::kLv);
    if (!bothKnown || update.lv() <= player().lv())
        return;
    // Both levels are passed, the old one read from the record: a rise from 9 to 10 calls
    // SetUpGrade(true, 9, 10). After the merge the old one would be gone.
    layout_mgr::get<CUiUpGradeTips>().SetUpGrade(true, player().lv(), update.lv());
    novice_guide::notifyLevelUp(update.lv());
}

void noticeNewChapter(const PlayerView& update) {
    if (!update.has(PlayerView::kScene))
        return;
    const auto frontOf = [](const PlayerView& record) {
        // The result of getBattleSpeed serves as the id of a scene row, and 0 stands in when there
        // is none. A lookup without a row gives null, which ends the function below.
        return settings::Scene.find(common_fun::getBattleSpeed(record.scene().value()).value_or(0));
    };
    const settings::SceneRow* before = frontOf(player());
    const settings::SceneRow* after = frontOf(update);
    // Both pointers come from the same table, so equal addresses mean the same row: the player's
    // front has not moved.
    if (!before || !after || before == after)
        return;
    CUiChallenge& challenge = layout_mgr::get<CUiChallenge>();
    // Just one of the two is set. If belongExplore goes from 2 to 3, the screen gets 3 through
    // setWillId; if it stays 3 and only the row differs, the screen gets the id of the new row.
    if (before->belongExplore != after->belongExplore)
        challenge.setWillId(after->belongExplore);
    else
        challenge.setWillSceneId(after->id);
}

/// What must be compared with the record while it still holds the old values.
void noticeChanges(const PlayerView& update) {
    if (layout_mgr::state() == "union_name")
        layout_mgr::get<CUiUnionName>().onEnterName();
    // Hands over the scene of the old record, which merge() is about to replace.
    if (update.has(PlayerView::kScene))
        ui_combat::saveScene(player().scene().value());
    noticeNewChapter(update);
    announceLevelUp(update);
    // Only a rise sets the flag: 2 to 3 does, 3 to 2 leaves it as it was.
    if (update.giveTimes() > player().giveTimes())
        ui_shop_hotel::setFlag(true);
}

/// Whether the update concerns the screens that show level, stamina and energy themselves.
bool changesHeader(const PlayerView& update) {
    // Presence is what counts, not a difference, so an update that repeats the current level still
    // redraws the headers.
    return update.has(PlayerView::kLv) || update.has(PlayerView::kStamina) ||
           update.has(PlayerView::kMaxStamina) || update.has(PlayerView::kEnergy) ||
           update.has(PlayerView::kMaxEnergy);
}

void onUpdatePlrInfo(const Value& msg) {
    const PlayerView update(msg);
    // Must stay before merge(). Afterwards the record would hold the new values, and a level of 10
    // would be compared with itself.
    noticeChanges(update);
    merge(update);
    // The screens hear of it in this order. A field counts when it is present, even as 0.
    if (layout_mgr::state() == "result")
        layout_mgr::get<CUiUpGradeTips>().autoInform();
    if (update.has(PlayerView::kGoodMoneyTimes) || update.has(PlayerView::kEnergy))
        layout_mgr::get<CUiActive>().updataActive();
    if (update.has(PlayerView::kLineupInfo) && layout_mgr::loaded("lineup"))
        layout_mgr::switchState("lineup");
    if (update.has(PlayerView::kLineupInfo))
        layout_mgr::update(&CUiCombatReady::updateDataImage);
    if (update.has(PlayerView::kVip) || update.has(PlayerView::kAllRmb))
        layout_mgr::update(&CUiShopVip::refresh);
    if (update.has(PlayerView::kSkillInfo))
        layout_mgr::update(&CUiWarSoulInfo::onUpdataSoulInfo);
    if (update.has(PlayerView::kMatchChange))
        layout_mgr::get<CUiAthleticsState>().onExchangeBoxUpdataListBox();
    if (update.has(PlayerView::kSummonInfo))
        layout_mgr::update(&CUiShopHotel::refresh);
    // This call and the next depend on no field: they run for every update.
    layout_mgr::get<CUiBaseInfor>().onUpdataBaseInfor();
    layout_mgr::update(&CUiStatus::onUpdataInfor);
    if (update.has(PlayerView::kSwipeInfo))
        layout_mgr::get<CUiRaid>().refreshRewards();
    if (update.has(PlayerView::kListen))
        layout_mgr::get<CUiActive>().onUpdataListenNodeInfor();
    if (changesHeader(update)) {
        layout_mgr::get<CUiActive>().onPlayerInfor();
        layout_mgr::get<CUiExplore>().onPlayerInfor();
        layout_mgr::get<CUiChallenge>().onPlayerInfor();
    }
}

void onGotVip(const Value& msg) {
    prompt::show(format("恭喜你获得VIP%d", msg["lv"].asInt()), kVipToastSeconds);
}

void onSetIconRet(const Value& msg) {
    // A refusal leaves the icon in the record alone, yet the screen is told of the answer either
    // way.
    if (isOk(msg))
        player().setIcon(msg["idx"].asInt());
    layout_mgr::get<CUiBaseInforChange>().onSetIconRet();
}

void onUseItemRet(const Value& msg) {
    // Read ahead of the result, because a refusal needs the type too.
    const auto type = msg["type"].asEnum<ToolRegainAttrType>();
    if (!isOk(msg)) {
        if (type == ToolRegainAttrType::ChangeName)
            layout_mgr::update(&CUiToolsList::onRenameRefused);
        // The tools list has heard of a refused rename by now; the text for the refusal follows
        // for every type.
        onOpResult(msg);
        return;
    }
    const bool isSpeed = msg["isSpeed"].truthy();
    // The amounts in these two toasts come from GameSet, not from the reply. The last branch
    // relies on the order of the enumerators from Stamina to ChangeName; it also takes the other
    // types in that range when isSpeed is set. A type outside the range does nothing.
    if (isSpeed && type == ToolRegainAttrType::Stamina)
        prompt::show(format("使用体力药水获得%d点体力值！", GameSet.RegainStaminaCount));
    else if (isSpeed && type == ToolRegainAttrType::Energy)
        prompt::show(format("使用精力药水获得%d点精力值！", GameSet.RegaimEnergyCount));
    else if (type >= ToolRegainAttrType::Stamina && type <= ToolRegainAttrType::ChangeName)
        layout_mgr::get<CUiToolsList>().onRegainAttributeRet(msg);
}

const Replies kReplies{
    {"SyncPlrInfo", onSyncPlrInfo},  {"UpdatePlrInfo", onUpdatePlrInfo}, {"SC_GotVip", onGotVip},
    {"SC_SetIconRet", onSetIconRet}, {"SC_UseItemRet", onUseItemRet},
};

} // namespace
} // namespace qz::netclient
