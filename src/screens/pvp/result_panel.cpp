/*
 * Shows the outcome of a battle in one panel with a win side and a loss side. The show methods
 * fill one side and end in `open`, which remembers the outcome; `onClose` uses it to decide
 * whether advice follows.
 */
#include "screens/pvp/result_panel.h"

#include "base/tick_mgr.h"
#include "engine/widgets/layout_loader.h"
#include "interface/layout_mgr.h"
#include "rules/global_resources.h"
#include "screens/battle/ui_combat.h"
#include "screens/battle/ui_promoteway.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

constexpr double kAdviceDelay = 0.1;

} // namespace

ResultPanel::ResultPanel(CWidget& owner, Widget& host, std::function<void()> onClosed,
                         std::function<void()> onReplay)
    : mPanel(host.adopt(engine::loadLayout("layouts/athletics_result.json"))),
      mOnClosed(std::move(onClosed)), mOnReplay(std::move(onReplay)) {
    mPanel.setPosition(host.size().centre());
    hide();
    // Both sides have their own buttons, wired to the same handlers. The handlers capture `this`,
    // so the panel must stay at its address while they can fire.
    for (const std::string side : {"win", "lose"}) {
        owner.onTap(mPanel.at(side + ".close"), [this] { onClose(); });
        owner.onTap(mPanel.at(side + ".replay"), [this] { this->onReplay(); });
    }
}

// An id without a row in the item table is treated like no item: the trophy takes the place of the
// prize.
void ResultPanel::showWin(std::string_view text, std::optional<int> itemId) {
    const settings::ItemRow* item = itemId ? settings::Item.find(*itemId) : nullptr;
    mPanel.at("win.winTextArea").setText(text);
    mPanel.at("win.trophy").setVisible(!item);
    for (const char* part : {"win.prop", "win.image", "win.out_line"})
        mPanel.at(part).setVisible(item != nullptr);
    if (item) {
        mPanel.at("win.image").setImage(item->icon);
        mPanel.at("win.out_line").setImage(global::qualityPath[item->quality]);
    }
    open(true);
}

void ResultPanel::showLoss(std::string_view text) {
    mPanel.at("lose.loseTextArea").setText(text);
    open(false);
}

void ResultPanel::showConquerOutcome(const BattleReportView& report, const std::string& won,
                                     std::string_view lost) {
    // A loss comes first, whatever the prize holds. Of several items only the first is named and
    // pictured.
    const std::vector<ItemCount> items = report.prize().items();
    if (!report.win())
        showLoss(lost);
    else if (items.empty())
        showWin(won, std::nullopt);
    else
        showWin(won + "，获得技能书奖励" + itemName(items.front().id), items.front().id);
}

void ResultPanel::open(bool won) {
    mWon = won;
    mPanel.at("win").setVisible(won);
    mPanel.at("lose").setVisible(!won);
    mPanel.setVisible(true);
}

// The owner's callback runs before the advice is scheduled. The timer is registered under `this`,
// which lets `end` cancel it.
void ResultPanel::onClose() {
    hide();
    mOnClosed();
    if (!mWon)
        tick_mgr::after(kAdviceDelay, this, [] { layout_mgr::get<CUiPromoteWay>().displaybox(); });
}

void ResultPanel::end() {
    hide();
    tick_mgr::unregister(this);
}

// The combat state is entered first, then the owner's hook runs, and the video starts last.
void ResultPanel::onReplay() {
    layout_mgr::switchState("combat");
    if (mOnReplay)
        mOnReplay();
    layout_mgr::get<CUiCombat>().playVideo();
}

std::string itemName(int typeId) {
    const settings::ItemRow* item = settings::Item.find(typeId);
    return item ? item->name : std::string();
}

} // namespace qz
