/*
 * Lets the player pick how many purchases of listening time to make for one site, and sends the
 * order. listenAddTimePrompt opens the dialog and calls setUp, which fixes the site and the limit.
 * The buttons then move the count between 1 and that limit through setCount, which redraws the
 * price, and onEnter sends the count and closes the dialog.
 */
#include "screens/activities/ui_listen_add_time.h"

#include "consts/game_set.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"

namespace qz {

CUiListenAddTimePropmt::CUiListenAddTimePropmt(const std::string& layout) : CWidget(layout) {
    onTap("add", &CUiListenAddTimePropmt::onAdd);
    onTap("minus", &CUiListenAddTimePropmt::onMinus);
    onTap("enter", &CUiListenAddTimePropmt::onEnter);
    onTap("purchase", &CUiListenAddTimePropmt::onPurchase);
    onTap("exit", &CWidget::destroy);
}

void CUiListenAddTimePropmt::setUp(int id, int count) {
    mAddId = id;
    mMaxCount = count;
    setCount(1);
}

int CUiListenAddTimePropmt::price() const {
    return mAddCount * GameSet.addListenTimeRmb;
}

// Doesn't check the range: onAdd and onMinus do so before they call it. The balance changes just
// the look of the button here, and onEnter tests it again.
void CUiListenAddTimePropmt::setCount(int count) {
    mAddCount = count;
    at("add_count").setNumber(count);
    at("money_count").setNumber(price());
    const bool affordable = player().rmb() >= price();
    at("enter").setImage(global::ButtonPath.look(affordable));
    at("enter_image").setImage(global::SureButtonImage.look(affordable));
}

void CUiListenAddTimePropmt::onAdd() {
    if (mAddCount < mMaxCount)
        setCount(mAddCount + 1);
    else
        prompt::show("增加的次数超过限制");
}

void CUiListenAddTimePropmt::onMinus() {
    if (mAddCount > 1)
        setCount(mAddCount - 1);
    else
        prompt::show("增加的次数至少一次");
}

void CUiListenAddTimePropmt::onEnter() {
    if (player().rmb() < price()) {
        prompt::show("星元不够,请先充值");
        return;
    }
    network_mgr::send("CS_AddListenTime",
                      Value::table({{"listenId", mAddId}, {"count", mAddCount}}));
    destroy();
}

void CUiListenAddTimePropmt::onPurchase() {
    // Unlike the exit button, this also leads on to the shop, and the count picked so far is
    // dropped.
    destroy();
    layout_mgr::switchState("shop_purchase");
}

void prompt::listenAddTimePrompt(int site, int buyCount) {
    openDialog<CUiListenAddTimePropmt>("layouts/listen_add_time.json").setUp(site, buyCount);
}

} // namespace qz
