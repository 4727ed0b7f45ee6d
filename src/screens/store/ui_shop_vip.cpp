/*
 * Shows ten VIP levels with their gifts, and the player's progress to the next level. The
 * constructor creates the list and binds its taps, enter sets the list's length and then calls
 * refresh, and slot events pass updateChild on through shop::answerSlot. Rows go by a zero-based
 * index, which rightsAt turns into a level.
 */
#include "screens/store/ui_shop_vip.h"

#include "consts/elog.h"
#include "consts/game_set.h"
#include "core/format.h"
#include "core/saturating.h"
#include "core/trap.h"
#include "interface/controls/ui_helper.h"
#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/store/shop_row.h"
#include "settings/shop_tables.h"

namespace qz {
namespace {

using settings::VipRightsRow;

const layout_mgr::ScreenClass<CUiShopVip> kScreenClass("ui_shop_vip.CUiShopVip");

constexpr int kLevelCount = 10;

struct ClaimLook {
    const char* caption;
    const char* skin;
    const char* gift;
};

constexpr ClaimLook kClaimed{"loadui/widgets/words_purchase02.png",
                             "loadui/widgets/case_base_17.png", "loadui/images/images_icon_02.png"};
constexpr ClaimLook kClaimable{"loadui/widgets/words_purchase03.png",
                               "loadui/widgets/botton_15.png", "images/tools/a/tools_a_15009.png"};
// Shares skin and gift picture with kClaimable, so only the caption sets a locked row apart.
constexpr ClaimLook kLocked{"loadui/widgets/words_recharge02.png", kClaimable.skin,
                            kClaimable.gift};

// Index 0 is level 1 and index 9 is level 10. The dereference relies on require not returning when
// the row is missing.
const VipRightsRow& rightsAt(int index) {
    const VipRightsRow* rights = settings::VipRights.find(index + 1);
    require(rights != nullptr, format("没有配置等级为%d的vip数据！", index + 1));
    return *rights;
}

void updateChild(Widget& row, int index) {
    const VipRightsRow& rights = rightsAt(index);
    row.at("vip_privilege").setText(rights.desc);
    row.at("vip_lv").setNumber(rights.level);
    row.at("charge_notice").setText(format("累积充值达到%d星元", rights.cost));
    row.at("out_line_Clone").setImage(global::qualityPath[Quality::Gold]);

    const bool isClaimed = player().receiveVipGifts().has(rights.level);
    // A claimed gift is recognised before the level is compared. At VIP 3 with only gift 1 taken,
    // row 1 is claimed, rows 2 and 3 are claimable and row 4 is locked.
    const ClaimLook& look = isClaimed                        ? kClaimed
                            : rights.level <= player().vip() ? kClaimable
                                                             : kLocked;
    row.at("get_image").setImage(look.caption);
    row.at("get").setImage(look.skin);
    // A locked row stays enabled because its tap leads to the top-up screen.
    row.at("get").setEnabled(!isClaimed);
    row.at("gift_image").setImage(look.gift);
}

// Only displays the gift, with the row's money added as one more entry under GameSet.MoneyId. Both
// a tap on the bag and a claim that was sent end here.
void onGiftBagListEvent(int index) {
    const VipRightsRow& rights = rightsAt(index);
    gift_bag::GiftList gifts = gift_bag::listOf(rights.giftItems());
    gifts.push_back({GameSet.MoneyId, rights.money});
    gift_bag::show(std::move(gifts), global::giftFont.shopVipGift[rights.level]);
}

// A level above the player's opens the top-up screen and sends nothing. Otherwise the gift is
// shown only if send returns true.
void onGetVipGift(int index) {
    const int level = rightsAt(index).level;
    if (level > player().vip())
        layout_mgr::switchState("shop_purchase");
    else if (network_mgr::send("CS_ReceiveVipGift", Value::table({{"lv", level}})))
        onGiftBagListEvent(index);
}

} // namespace

CUiShopVip::CUiShopVip(const std::string& layout)
    : CWidget(layout),
      mList(ui_helper::createListView(*this, "panel", "layouts/shop_vip_slots.json", -4)) {
    assignWidgetEvent(mList, &CUiShopVip::onPanelListEvent);
    onRowTap(mList, "get", onGetVipGift);
    onRowTap(mList, "gift_bag", onGiftBagListEvent);
}

void CUiShopVip::enter(const std::string&, const std::string&) {
    mList.initChildWithDataLength(kLevelCount, true);
    refresh();
}

void CUiShopVip::onPanelListEvent(Widget&, WidgetEvent event) {
    shop::answerSlot(mList, event, updateChild);
}

void CUiShopVip::refresh() {
    mList.refresh();
    const int vip = player().vip();
    at("vip_level").setNumber(vip);

    // Null at level 10 and above, or when the table has no next row. The last level's cost then
    // serves as both goal and bought, which fills the bar.
    const VipRightsRow* next = vip < kLevelCount ? settings::VipRights.find(vip + 1) : nullptr;
    const int goal = next ? next->cost : rightsAt(kLevelCount - 1).cost;
    const std::int64_t bought = next ? player().allRmb().get(elog::LogMoney::PrePair) : goal;
    at("vip_notice")
        .setText(next ? format("再充值%d星元你将成为VIP%d", subSat<std::int64_t>(goal, bought),
                               next->level)
                      : "土豪，我们做朋友吧！！！！");
    // The cast comes first because an integer division would give 0 until the goal is reached.
    // With 120 of 500 bought, the bar stands at 24 percent and the notice asks for 380 more.
    at("vip_rate").setPercent(static_cast<double>(bought) / goal * 100);
    at("vip_points").setText(format("%d/%d", bought, goal));
}

} // namespace qz
