/*
 * Leads a new player through a story, a battle and a second story to a name form, then asks the
 * server to create the player. Both stories share one animation handle and one ending, endStory(),
 * where misAnim tells which of them was playing. The first leads to the battle, and the return
 * from the combat state starts the second, which ends by uncovering the form.
 */
#include "screens/shell/ui_union_name.h"

#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "network/network_mgr.h"
#include "rules/common_fun.h"
#include "rules/global_resources.h"
#include "rules/initbattle.h"
#include "screens/shell/ui_login.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiUnionName> kScreenClass("ui_union_name.CUiUnionName");

constexpr engine::Vec2 kStoryPosition{320, 480};

} // namespace

CUiUnionName::CUiUnionName(const std::string& layout) : CWidget(layout) {
    at("union_name_panel").setImage(global::loginBackground);
    at("skip").setImage("loadui/widgets/case_base_17.png");
    at("Enter.ImageView").setImage(global::SureButtonImage.Normal);
    onTap("skip", &CUiUnionName::endStory);
    onTap("Random_name", &CUiUnionName::onRandomName);
    onTap("Enter", &CUiUnionName::onCreate);

    common_fun::seedFromClock();
    loadAnim();
}

void CUiUnionName::enter(const std::string&, const std::string& previous) {
    if (previous == "combat")
        loadAnim2();
}

void CUiUnionName::leave(const std::string&, const std::string&) {
    // A story that ran on unseen would start its battle over the login screen.
    mAnim.remove();
}

void CUiUnionName::loadAnim() {
    misAnim = true;
    playStory("images/effect/juqingdonghua_01/juqingdonghua_01.sam");
}

void CUiUnionName::loadAnim2() {
    misAnim = false;
    playStory("images/effect/juqingdonghua_02/juqingdonghua_02.sam");
}

void CUiUnionName::playStory(std::string_view path) {
    // onEnterName() turns the button off, so each story turns it on again for the form that
    // follows.
    at("Enter").setTouchEnabled(true);
    // The running story goes before its handle is replaced, since nothing here could reach it
    // afterwards.
    mAnim.remove();
    mAnim = common_fun::playEffectOnce(at("view"), path, kStoryPosition, 0, [this] { endStory(); });
    showStory(true);
}

void CUiUnionName::showStory(bool shown) {
    at("view").setVisible(shown);
    at("skip").setVisible(shown);
}

// Reached from the skip button as well as from the end of the animation. Removing the story first
// means that a skipped one does not play on behind what comes next.
void CUiUnionName::endStory() {
    mAnim.remove();
    if (misAnim) {
        // The battle report is made on the client and handed in as a received message, so the
        // handler of that message starts the battle. The return leaves the story view up, because
        // the form is due only after the second story.
        network_mgr::recvMsg("SyncBattleReport", initbattle::InitBattle());
        return;
    }
    showStory(false);
    onRandomName();
}

void CUiUnionName::onRandomName() {
    at("name").setText(common_fun::randomName());
}

void CUiUnionName::onCreate() {
    const std::string name = at("name").text();
    const auto [result, limit] = common_fun::checkName(name);
    if (result != eopr::Ok) {
        // A result without a limit gives the message an empty list of arguments.
        message::showOpResult(result, limit ? std::vector<Value>{*limit} : std::vector<Value>{});
        return;
    }
    // Only a name that passed the check gets here. Class and sex are fixed, so the name is all
    // that the player chooses.
    network_mgr::send("CreatePlayer", Value::table({{"class", 1},
                                                    {"sex", Sex::Male},
                                                    {"playerName", name},
                                                    {"auth", ui_login::getAuthString()}}));
}

void CUiUnionName::onEnterName() {
    at("Enter").setTouchEnabled(false);
}

} // namespace qz
