/*
 * Lists the player's titles, each with five pips for a stretch of its ten levels, and opens a box
 * that tells how to reach a level. Each row works out its title from its index and the held level
 * from the player's record. A tap on the picture or on a pip goes through showDetail, which fills
 * the box and stores the title's id; the obtain button then uses that id to lead to the screen
 * where the title's condition is met.
 */
#include "screens/activities/ui_ach_title.h"

#include <algorithm>

#include "core/format.h"
#include "core/saturating.h"
#include "engine/widgets/layout_loader.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "rules/global.h"
#include "rules/records/social.h"
#include "rules/titles.h"
#include "screens/activities/explain_panel.h"
#include "screens/activities/ui_active.h"
#include "screens/activities/ui_title.h"
#include "screens/items/bag_list.h"
#include "screens/social/ui_friend.h"
#include "screens/store/ui_shop.h"
#include "settings/shop_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiAchTitle> kScreenClass("ui_ach_title.CUiAchTitle");

using settings::TitleRow;

constexpr int kPips = 5;
constexpr int kTopLevel = 10;

const TitleRow& titleAt(int id, int level) {
    return settings::PlayerTitles.at(id).at(level);
}

/// 0 for a title that is not held.
int ownedLevel(int id) {
    // The upper bound keeps a larger stored value from asking for a level beyond the ten that the
    // rows handle.
    return std::clamp(player().titleInfo().get(id), 0, kTopLevel);
}

/// The pips keep the owned level in their middle where they can.
int levelOfPip(int id, int pip) {
    // Holding level 5 shows 3 to 7. At the ends the window stops moving: level 0 shows 1 to 5, and
    // level 10 shows 6 to 10.
    return std::clamp(ownedLevel(id) - kPips / 2, 1, kTopLevel - kPips + 1) + pip - 1;
}

const std::string& badgeOf(int level) {
    // Levels 1 to 4 take the first badge, 5 to 7 the second, and 8 to 10 the third.
    if (level <= 4)
        return global::Titleicon[1];
    return global::Titleicon[level <= 7 ? 2 : 3];
}

void drawLevel(Widget& label, int level, bool owned) {
    label.setNumber(level);
    label.setColor(common_fun::toColor(owned ? egame::Color::Gold : egame::Color::Gray));
}

void drawPicture(Widget& picture, Widget& frame, const TitleRow& title, bool owned) {
    picture.setImage(title.image);
    picture.setGrey(!owned);
    frame.setGrey(!owned);
}

std::string progressText(const TitleRow& title, int level) {
    // The track decides both what is counted and which sentence is used.
    const TitleTrack track = trackOf(title);
    const std::int64_t count = titleProgress(track, player(), collection(), friendList().num());
    const std::int64_t missing = subSat<std::int64_t>(title.condValue, count);
    switch (track) {
    case TitleTrack::Vip:
        // Measures against the cost of the VIP level in VipRights, not against the title's
        // condValue as the other sentences do.
        return format("再充值%d星元你将成为VIP%d",
                      subSat<std::int64_t>(settings::VipRights.at(level).cost, count), level);
    case TitleTrack::Handbook:
        return format("再收集%d张图鉴你将获得%d级称号", missing, level);
    case TitleTrack::Friends:
        return format("再添加%d个好友你将获得%d级称号", missing, level);
    case TitleTrack::MoneyTree:
        return format("再摇钱%d次你将获得%d级称号", missing, level);
    case TitleTrack::Conquests:
        return format("再征服%d次你将获得%d级称号", missing, level);
    case TitleTrack::Rescues:
        return format("再解救好友%d次你将获得%d级称号", missing, level);
    case TitleTrack::WormHole:
        return format("再穿越虫洞%d次你将获得%d级称号", missing, level);
    case TitleTrack::Stars:
        return format("再收集%d个星星你将获得%d级称号", missing, level);
    // Of the tracks that onTitleObtain handles, None, Stages and Arena have no sentence and end
    // here with an empty text.
    default:
        return "";
    }
}

void openRescue() {
    openActivity(ActiveType::Conquer);
    layout_mgr::get<CUiActive>().onSetPageViewVisible(false);
    layout_mgr::switchState("conquer_rescue");
}

} // namespace

// Both boxes are adopted into the screen's `view` panel and held by reference, so they live as
// long as the screen's widgets.
CUiAchTitle::CUiAchTitle(const std::string& layout)
    : CWidget(layout),
      mListView(bindList("frame", "layouts/title_list.json", kRowSpacing, &CUiAchTitle::drawRow)),
      mExplain(addExplanation(*this, global::TitleExplain.text)),
      mPrompt(at("view").adopt(engine::loadLayout("layouts/title_info.json"))) {
    onRowTap(mListView, "title_face", &CUiAchTitle::onTitleinfo);
    for (int pip = 1; pip <= kPips; ++pip)
        onRowTap(mListView, format("lv_infor.image_%d", pip), &CUiAchTitle::onLvInfor, pip);
    // These paths lead into the adopted title_info layout, so they can be bound only after mPrompt
    // has loaded it. All three buttons merely close the box.
    for (const char* button : {"title_info.close", "title_info.enter", "title_info.ok"})
        onTap(button, &CUiAchTitle::onTitleinfoClose);
    onTap("title_info.obtain", &CUiAchTitle::onTitleObtain);
}

void CUiAchTitle::enter(const std::string&, const std::string&) {
    // The screen is reused, so a box left open on the last visit is closed first.
    onTitleinfoClose();
    at("speed_pt").setText(format("+%d", titleSpeed(player())));
    // One row for each title; drawRow takes index + 1 as the id, which requires ids that run from
    // 1 without gaps.
    mListView.initChildWithDataLength(settings::PlayerTitles.size());
}

void CUiAchTitle::drawRow(Widget& row, int index) {
    const int id = index + 1;
    const int held = ownedLevel(id);
    const bool owned = held > 0;
    // A title not held is drawn from its level 1 row, in grey and without its speed.
    const int level = std::max(held, 1);
    const TitleRow& title = titleAt(id, level);
    row.at("title_name").setImage(owned ? title.icon2 : title.icon);
    row.at("speed").setText(owned ? format("+%d", title.speed) : "");
    row.at("speed_caption").setVisible(owned);
    row.at("condition").setText(title.condType);
    row.at("noimage").setVisible(!owned);
    // The row keeps the picture of level 1 whatever level is held; only the number and the pips
    // show the progress.
    drawPicture(row.at("image"), row.at("out_line"), titleAt(id, 1), owned);
    drawLevel(row.at("title_grade"), level, owned);

    for (int pip = 1; pip <= kPips; ++pip) {
        const int shown = levelOfPip(id, pip);
        Widget& badge = row.at(format("image_%d", pip));
        badge.setImage(badgeOf(shown));
        // With level 5 held the pips run from 3 to 7, so the first three are in colour and the
        // last two grey.
        badge.setGrey(shown > held);
        drawLevel(row.at(format("lv_%d", pip)), shown, shown <= held);
    }
}

// Ownership is judged for the level shown, not for the title: with level 5 held, level 7 still
// appears as not owned. The picture has a level of its own, because a tap on the row keeps the
// picture seen there.
void CUiAchTitle::showDetail(int id, int level, int pictureLevel) {
    const TitleRow& title = titleAt(id, level);
    const bool owned = level <= ownedLevel(id);
    // onTitleObtain has no index of its own and relies on this id.
    mTitleInfoId = id;
    drawPicture(mPrompt.at("title_image"), mPrompt.at("out_line"), titleAt(id, pictureLevel),
                owned);
    drawLevel(mPrompt.at("forge"), level, owned);
    mPrompt.at("name").setImage(owned ? title.icon2 : title.icon);
    mPrompt.at("speed").setText(format("+%d", title.speed));
    mPrompt.at("condition").setText(title.condDesc);
    mPrompt.at("desc").setText(progressText(title, level));
    // An owned level offers just `enter`; one still to be earned shows `ok`, `obtain` and the
    // progress text instead.
    mPrompt.at("enter").setVisible(owned);
    for (const char* name : {"ok", "obtain", "desc"})
        mPrompt.at(name).setVisible(!owned);
    mPrompt.setVisible(true);
}

void CUiAchTitle::onTitleinfo(int index) {
    const int id = index + 1;
    // Opens at the held level, or at level 1 when none is held, with the row's level 1 picture.
    showDetail(id, std::max(ownedLevel(id), 1), 1);
}

void CUiAchTitle::onLvInfor(int index, int pip) {
    const int id = index + 1;
    const int level = levelOfPip(id, pip);
    // A pip shows the picture of its own level, unlike a tap on the row.
    showDetail(id, level, level);
}

void CUiAchTitle::onTitleinfoClose() {
    mPrompt.setVisible(false);
    mExplain.setVisible(false);
}

void CUiAchTitle::onTitleObtain() {
    // Reads the track from level 1 whichever level the box shows, so the levels of one title must
    // share a track.
    switch (trackOf(titleAt(mTitleInfoId, 1))) {
    case TitleTrack::None:
        break;
    case TitleTrack::Vip:
        CUiShop::switchPanel("vip");
        break;
    // Stages and stars are both earned in the explore screen.
    case TitleTrack::Stages:
    case TitleTrack::Stars:
        layout_mgr::switchState("explore");
        break;
    case TitleTrack::Arena:
        // Where a feature has a gate, the player stays on this screen if it does not pass.
        if (passesFeatureGate(global::Match.LimitLv, "竞技"))
            layout_mgr::switchState("athletics");
        break;
    case TitleTrack::Handbook:
        layout_mgr::get<CUiTitle>().onSwithState("icon_hero");
        break;
    case TitleTrack::Friends:
        layout_mgr::get<CUiFriend>().onSwitchPanel("friend");
        break;
    case TitleTrack::MoneyTree:
        if (passesFeatureGate(GameSet.ActivePlayerLv.LuckyCharm, "摇钱树"))
            openActivity(ActiveType::LuckyCharm);
        break;
    case TitleTrack::Conquests:
        if (passesFeatureGate(global::Slave.LimitLv, "征服"))
            openActivity(ActiveType::Conquer);
        break;
    case TitleTrack::Rescues:
        if (passesFeatureGate(global::Slave.LimitLv, "解救"))
            openRescue();
        break;
    case TitleTrack::WormHole:
        if (passesFeatureGate(GameSet.ActivePlayerLv.WormHole, "虫洞"))
            openActivity(ActiveType::WormHole);
        break;
    }
}

} // namespace qz
