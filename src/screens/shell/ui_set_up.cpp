/*
 * Runs the settings screen from two fixed sets, the rows of a list and an array of switches. A
 * toggle applies its effect, if it has one, and then stores the new value under its key. Each time
 * the screen is entered the check boxes are set again from storage, so they follow the stored
 * values and not what was last drawn.
 */
#include "screens/shell/ui_set_up.h"

#include "base/storage.h"
#include "consts/game_set.h"
#include "interface/layout_mgr.h"
#include "interface/sound.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_login.h"

namespace qz {
namespace {

// The values double as row indexes, so their order is the order on the screen. kRowCount has to
// stay last, because it gives the list its length.
enum Row { kHelpRow, kServiceRow, kBoardRow, kRowCount };

constexpr double kRowSpacing = -4;

const layout_mgr::ScreenClass<CUiSetUp> kScreenClass("ui_set_up.CUiSetUp");

void switchEffects(bool on) {
    if (on)
        sound::audio().resumeAllEffects();
    else
        sound::audio().stopAllEffects();
}

void switchMusic(bool on) {
    if (!on)
        return sound::audio().stopMusic();
    // In a run that began with the music off there is nothing to resume yet.
    layout_mgr::switchMusic(GameSet.Bgsound);
    sound::audio().resumeMusic();
}

struct Switch {
    const char* key;
    const char* checkBox;
    /// Null when storing the switch is all that it takes.
    void (*apply)(bool on);
};

// Each entry ties a storage key to a check box. The constructor and onReSet() both loop over this
// array, so a new switch needs a line here and its check box in the layout.
constexpr Switch kSwitches[] = {
    {"openSound", "sound_effect.check", switchEffects},
    {"openBackMusic", "music.check", switchMusic},
    {"openShake", "shake.check", nullptr},
};

void onSwitch(bool on, const Switch& changed) {
    if (changed.apply)
        changed.apply(on);
    storage::set(changed.key, on);
}

void drawRow(Widget& row, int index) {
    // The rows count from 0 and the images from 1, so the help row takes image 1.
    row.at("set_image").setImage(global::setIamge[index + 1]);
    row.at("text").setText("如有疑问请电话联系0550-31415926，祝您游戏愉快！");
    row.at("text").setVisible(index == kServiceRow);
    row.at("arrow").setVisible(index != kServiceRow);
}

// A tap on the service row does nothing: that row only shows its text, and drawRow() hides its
// arrow.
void onRow(int index) {
    if (index == kHelpRow) {
        layout_mgr::switchState("help_list");
    } else if (index == kBoardRow) {
        layout_mgr::get<CUiHome>().onSetGameBoardCount();
        layout_mgr::switchState("home");
    }
}

} // namespace

CUiSetUp::CUiSetUp(const std::string& layout) : CWidget(layout) {
    ListView& list = bindList("list_view", "layouts/set_up_node.json", kRowSpacing, drawRow);
    onRowTap(list, "", onRow);
    list.initChildWithDataLength(kRowCount);

    for (const Switch& each : kSwitches)
        onToggle(each.checkBox, onSwitch, each);
    onTap("account_manage.change", network_mgr::leave);
    ui_login::showVersion(*this);
}

void CUiSetUp::enter(const std::string&, const std::string&) {
    onReSet();
}

void CUiSetUp::onReSet() {
    at("account_manage.binding").setTouchEnabled(false);
    at("account_manage.binding").setImage(global::ButtonPath.Gray);
    at("name").setText(player().name());
    for (const Switch& each : kSwitches) {
        // A key that was never stored gets true here, so on a first visit the switches show as on.
        // A stored false is not nil and stays as it is.
        if (storage::get(each.key).isNil())
            storage::set(each.key, true);
        at(each.checkBox).setSelected(storage::isOn(each.key));
    }
}

} // namespace qz
