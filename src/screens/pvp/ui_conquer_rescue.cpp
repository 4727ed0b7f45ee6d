/*
 * Lists the captives the player can act on, as rows that offer help and revolt, release, or
 * rescue. mShown holds their player ids in row order; drawing and taps go through it to find the
 * captive of a row. Once a second the remaining times are counted down locally, and captives whose
 * time is up leave the list. Revolt and rescue note what was attempted before asking for the
 * battle, so that the right result can be shown when the player comes back from combat.
 */
#include "screens/pvp/ui_conquer_rescue.h"

#include <algorithm>

#include "interface/countdown.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/common_fun.h"
#include "rules/records/player.h"
#include "rules/records/social.h"
#include "screens/activities/ui_active.h"
#include "screens/battle/combat_mgr.h"
#include "screens/pvp/rank_face.h"
#include "screens/pvp/ui_conquer.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiConquerRescue> kScreenClass("ui_conquer_rescue.CUiConquerRescue");

constexpr int kRowsInView = 3;
constexpr double kNameLines = 6;

/// One character to a line; a name that is too long for the row shrinks.
void drawNameColumn(Widget& label, std::string_view name) {
    const auto characters = common_fun::splitString(name);
    std::string column;
    for (const std::string& character : characters)
        column += character + "\n";
    label.setText(column);
    // Up to six characters keep full size, since 6 / 6 = 1; eight characters give 6 / 8 = 0.75.
    label.setScale(kNameLines / std::max(kNameLines, static_cast<double>(characters.size())));
}

void drawHelpButton(Widget& button, bool asked) {
    button.setTouchEnabled(!asked);
    button.setImage(asked ? "loadui/widgets/botton_08g.png" : "loadui/widgets/botton_08.png");
    button.at("back_Clone_Clone")
        .setImage(asked ? "loadui/widgets/words_help02g.png" : "loadui/widgets/words_help02.png");
}

} // namespace

CUiConquerRescue::CUiConquerRescue(const std::string& layout)
    : CWidget(layout), mListView(bindList("list_view", "layouts/conquer_rescue_list.json", 0,
                                          &CUiConquerRescue::drawRow, Direction::Horizontal)),
      mView(at("view")), mResult(*this, mView, [this] { onResultClosed(); }) {
    onRowTap(mListView, "help", [this](int) { onHelp(); });
    onRowTap(mListView, "revolt", [this](int) { onRevolt(); });
    onRowTap(mListView, "rescue", &CUiConquerRescue::onRescue);
    onRowTap(mListView, "release", &CUiConquerRescue::onRescue);
    onTap("return", openActivity, ActiveType::Conquer);
    onRescueInit();
}

void CUiConquerRescue::enter(const std::string&, const std::string& previous) {
    network_mgr::send("CS_SlaveFriendInfo");
    const combat_mgr::Battle* battle = combat_mgr::getCurrent();
    // The result is shown only on a direct return from a battle of the conquer kind that was not a
    // conquest; the conquer page shows those itself.
    if (battle && battle->info.result == "conquer" && previous == "combat" &&
        !ui_conquer::getFightState())
        showResult();
}

void CUiConquerRescue::leave(const std::string&, const std::string&) {
    // Frees the menu bar and the hub if a result is still open when the screen is left.
    setCovered(false);
}

void CUiConquerRescue::process(double nowTick) {
    if (nowTick - mLastTime < 1 || layout_mgr::state() != "conquer_rescue")
        return;
    mLastTime = nowTick;
    // The lowered time is written back through the view, and the lookups below read it again.
    // Times already at 0 are not taken below it.
    for (const int id : mShown)
        if (const CaptiveView captive = findCaptive(id); captive.freeTime() > 0)
            captive.setFreeTime(captive.freeTime() - 1);

    // A captive with 1 second left reaches 0 above and is dropped here. Row indexes then shift, so
    // the whole list is rebuilt and not just redrawn.
    if (std::erase_if(mShown, [](int id) { return findCaptive(id).freeTime() <= 0; }) > 0)
        return showList();
    for (int index = 0; index < std::ssize(mShown); ++index)
        if (Widget* row = mListView.slotShowing(index))
            drawRow(*row, index);
}

// Rebuilds the order from the captives on record, with the player's own entry first if there is
// one and the others in their former order: ids 5, 9, 3 become 3, 5, 9 for player 3.
void CUiConquerRescue::onRescueInit() {
    mShown.clear();
    for (const CaptiveView& captive : captives().all())
        mShown.push_back(captive.playerId());
    // Clang 14, which builds the fuzz targets, cannot compile the ranges algorithms that return a
    // subrange.
    std::stable_partition(mShown.begin(), mShown.end(), [](int id) { return id == player().id(); });
    showList();
}

void CUiConquerRescue::showList() {
    const int count = static_cast<int>(mShown.size());
    // The arrows hint at scrolling, so they appear from the fourth captive on.
    at("rescue_view.left_arrows").setVisible(count > kRowsInView);
    at("rescue_view.right_arrows").setVisible(count > kRowsInView);
    at("empty").setVisible(count == 0);
    mListView.initChildWithDataLength(count);
}

void CUiConquerRescue::drawRow(Widget& row, int index) {
    const CaptiveView captive = findCaptive(mShown.at(index));
    // Picks the buttons: the player's own row has help and revolt, a captive owned by the player
    // has release, and anyone else's has rescue. Release and rescue lead to the same handler.
    const bool isMe = captive.playerId() == player().id();
    const bool isMine = captive.ownerId() == player().id();
    row.at("friend").setImage(isMe ? "loadui/widgets/case_base_45.png"
                                   : "loadui/widgets/case_base_46.png");
    row.at("help").setVisible(isMe);
    row.at("revolt").setVisible(isMe);
    row.at("release").setVisible(!isMe && isMine);
    row.at("rescue").setVisible(!isMe && !isMine);
    row.at("msg_help").setVisible(!isMe && captive.isHelp());
    drawHelpButton(row.at("help"), captive.isHelp());

    drawNameColumn(row.at("name"), captive.playerName());
    row.at("image").setImage(headImage(captive.cardId()));
    row.at("master_name").setText(captive.ownerName());
    row.at("time").setText(Countdown(captive.freeTime()).text());
}

void CUiConquerRescue::showResult() {
    // mAction was set when the battle was requested; anything but Revolt gets the rescue wording.
    if (mAction == Action::Revolt)
        mResult.showConquerOutcome(mReport, "恭喜反抗成功", "反抗失败");
    else
        mResult.showConquerOutcome(mReport, "恭喜解救成功", "解救失败");
    setCovered(true);
}

void CUiConquerRescue::setCovered(bool covered) {
    // Skips the call to the surroundings when nothing changes, as on leaving with no result open.
    if (covered == mView.isVisible())
        return;
    mView.setVisible(covered);
    ui_conquer::coverSurroundings(covered);
}

void CUiConquerRescue::onHelp() {
    // With no friends there is nobody to ask, so no request is sent.
    if (friendList().num() == 0)
        return prompt::show("目前好友数量为零，求救失败");
    network_mgr::send("CS_SlaveHelp");
    prompt::show("求救成功");
}

void CUiConquerRescue::onRevolt() {
    // Both values are read after the battle: the flag lets enter() claim the result, and the
    // action selects its wording.
    mAction = Action::Revolt;
    ui_conquer::setFightState(false);
    network_mgr::send("CS_SlaveResist");
}

void CUiConquerRescue::onRescue(int index) {
    mAction = Action::Rescue;
    ui_conquer::setFightState(false);
    // The row index is turned into the captive's player id, which is what the server is sent.
    network_mgr::send("CS_SlaveHelpFight", Value::table({{"friendId", mShown.at(index)}}));
}

void CUiConquerRescue::onResultClosed() {
    mAction = Action::None;
    setCovered(false);
}

} // namespace qz
