/*
 * Draws one hero from three kinds of source with the same code. Each entry point calls begin for
 * the mode, the return tag and the buttons, and must have its own fields stored before drawCard,
 * because shownCard and itemIn read them. The carousel looks for the nearest occupied lineup
 * position and reopens the detail through the entry point of the current mode. The slot methods
 * called from here work on the same fields. mCard_id, the card being edited, outlives a preview
 * and is what onCardSynced compares with.
 */
#include "screens/heroes/ui_hero_info.h"

#include <cmath>

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/controls/novice_guide.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "rules/global.h"
#include "rules/heroes.h"
#include "screens/heroes/hero_stage.h"
#include "screens/heroes/ui_lineup.h"
#include "screens/heroes/ui_lineup_list.h"
#include "settings/growth_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiHeroInfo> kScreenClass("ui_hero_info.CUiHeroInfo");

constexpr std::string_view kTalentHint = "images/effect/tianfu_01/tianfu_01.sam";
constexpr engine::Vec2 kTalentHintPosition{35, 862};
constexpr engine::Vec2 kCarouselRest{0, 72};
/// A longer drag brings the neighbour in.
constexpr double kSwipeDistance = 200;
constexpr int kLeft = -1;
constexpr int kRight = 1;
constexpr int kInsights = 4;

/// A card of that kind as the catalogue describes it.
ItemView previewOf(const settings::ItemRow& hero) {
    // Filling an empty record from the catalogue row lets the drawing code treat a mere kind like
    // an owned card.
    const ItemView card(Value::table());
    card.setTypeId(hero.id);
    card.setLv(1);
    card.setSpeed(hero.speed);
    card.setFight(cataloguePower(hero, 1));
    card.setHp(hero.hp);
    card.setDef(hero.defence);
    card.setAttk(hero.attk);
    card.geniusSkill().setLv(1);
    return card;
}

} // namespace

CUiHeroInfo::CUiHeroInfo(const std::string& layout)
    : CWidget(layout), mSkillinfor(*this, "view.Panel"), mEquipinfor(*this, "view.Panel") {
    drawStatIcons(*this);
    common_fun::addLoopingEffect(at("view.Panel"), kTalentHint, kTalentHintPosition,
                                 zorder::EffectLayer0);

    onTap("ok", &CUiHeroInfo::onReturn);
    onTap("sure", &CUiHeroInfo::onReturn);
    onTap("change", &CUiHeroInfo::onChange);
    onTap("recommend", &CUiHeroInfo::onRecommend);
    assignChildEvent("moveImage", &CUiHeroInfo::onMoveImage);
    bindSlots();
}

void CUiHeroInfo::enter(const std::string&, const std::string&) {
    onCloseBox();
}

void CUiHeroInfo::onUpdataSpiritInfor(int id, std::string state, bool isown) {
    mPreview = previewOf(settings::Item.at(id));
    begin(Mode::Catalogue, std::move(state));
    drawCard(mPreview);
    // Has to follow drawCard, because drawHeader clears the grey.
    at("hero.image_2").setGrey(!isown);
    drawNeighbours(false, false);
}

// The list and the tag are taken by value: showNeighbour passes the members themselves, and the
// copies keep them intact while this method overwrites those members.
void CUiHeroInfo::onUpdataLineupInfo(ShownCards infolast, int idx, std::string state) {
    begin(Mode::OtherPlayer, std::move(state));
    mLineupIdList = std::move(infolast);
    mLineupId = idx;
    drawCard(shownCard());
    drawNeighbours(true, true);
}

void CUiHeroInfo::onUpdataIconHeroInfo(int id, bool isFit, std::string state) {
    begin(Mode::Own, std::move(state));
    mShownId = id;
    mEditing = isFit;
    // mShownId must be set by now, since onChangeSkillEquip reads the card's level through
    // shownCard. A preview leaves mCard_id and the auto-equip candidates alone.
    if (isFit) {
        mCard_id = id;
        onChangeSkillEquip();
    }
    mLineupId = player().lineupInfo().keyOf(id).value_or(0);
    if (layout_mgr::state() != "lineup" && layout_mgr::loaded("lineup"))
        layout_mgr::hide("lineup");

    drawCard(shownCard());
    // neighbour returns the position it started from when no other is occupied, so a lone card
    // gets no side portraits. While the novice guide runs, the portraits show but cannot be
    // dragged.
    const bool hasNeighbours = isFit && neighbour(kRight) != mLineupId;
    drawNeighbours(hasNeighbours, hasNeighbours && !novice_guide::running());
}

void CUiHeroInfo::onCardSynced(int id, bool isFit) {
    if (id != mCard_id)
        return;
    hero_info::openOwnCard(id, isFit, mLastState);
}

// Drawing

void CUiHeroInfo::begin(Mode mode, std::string state) {
    mSkillEquipID = mode;
    mLastState = std::move(state);
    // Off for every mode at first; onUpdataIconHeroInfo turns it on afterwards for a fitted card,
    // so begin has to run before that.
    mEditing = false;
    onCloseBox();
    at("moveImage").setPosition(kCarouselRest);

    // An own card opened from the lineup gets "sure" and the two editing buttons, and any other
    // show gets "ok". Both "sure" and "ok" run onReturn, so one way back is on screen in either
    // case.
    const bool fromLineup = mode == Mode::Own && mLastState == "lineup";
    at("ok").setVisible(!fromLineup);
    for (const char* button : {"sure", "change", "recommend"})
        at(button).setVisible(fromLineup);
}

void CUiHeroInfo::drawCard(const ItemView& card) {
    drawHeader(rowOf(card));
    drawStats(card);
    drawExperience(card);
    drawSlots();
    drawInsights(card);
}

void CUiHeroInfo::drawHeader(const settings::ItemRow& hero) {
    at("hero.image_2").setImage(hero.image);
    at("hero.image_2").setGrey(false);
    at("hero.outline").setImage(global::qualityPathBig[hero.quality]);
    at("hero.quality").setImage(global::qualityIcon[hero.quality]);
    at("hero.prop").setImage(global::heroElementBig[hero.elemnt]);
    drawItemName(at("hero.name"), hero);
    drawStars(at("hero"), hero.star);
    at("memo").setText(hero.desc);
}

void CUiHeroInfo::drawStats(const ItemView& card) {
    at("lv").setNumber(card.lv());
    at("speed_pt").setNumber(std::ceil(card.speed()));
    at("combat_pt").setNumber(std::ceil(card.fight()));
    at("hp").setNumber(std::ceil(card.hp()));
    at("def").setNumber(std::ceil(card.def()));
    at("atk").setNumber(std::ceil(card.attk()));
    at("breakimage").setVisible(card.breakOutLv() > 0);
    at("breakOutLv").setText(format("突破%d层", card.breakOutLv()));
}

void CUiHeroInfo::drawExperience(const ItemView& card) {
    const Numbered<int>* levels = settings::CardExp.find(card.typeId());
    const int need = levels ? (*levels)[card.lv()] : 0;
    const bool isKnown = mSkillEquipID != Mode::OtherPlayer;
    at("exp").setText(isKnown ? format("%d/%d", card.exp(), need) : "");
    // A missing table or a need of 0 gives a share of 0 instead of a division by zero. Rounding up
    // makes small progress visible: 1 of 300 is 0.33 percent and fills 1, while 150 of 300 fills
    // 50.
    const double share = isKnown && need > 0 ? static_cast<double>(card.exp()) / need : 0;
    at("exp_rate").setPercent(std::ceil(share * 100));
}

void CUiHeroInfo::drawInsights(const ItemView& card) {
    for (int number = 1; number <= kInsights; ++number) {
        // An insight the card has is written in purple, one it lacks in white. A number without a
        // table row gets empty texts and its part is hidden.
        const settings::TouchSkillRow* insight =
            settings::TouchSkill.find(rowOf(card).muiSkill[number]);
        const Quality tone = card.muiSkill().get(number) ? Quality::Purple : Quality::White;
        const auto write = [&](const char* pattern, const std::string& text) {
            Widget& label = at(format(pattern, number));
            label.setText(text);
            label.setColor(common_fun::toColor(global::qualityColor[tone]));
        };
        write("ability_%d", insight ? insight->name : "");
        write("ability_%d_text", insight ? insight->desc : "");
        at(format("ability%d", number)).setVisible(insight != nullptr);
    }
}

void CUiHeroInfo::drawNeighbours(bool shown, bool draggable) {
    for (const char* part : {"hero.image_1", "hero.image_3", "left", "right"})
        at(part).setVisible(shown);
    at("moveImage").setTouchEnabled(draggable);
    if (!shown)
        return;
    at("hero.image_1").setImage(rowOf(cardAtPosition(neighbour(kLeft))).image);
    at("hero.image_3").setImage(rowOf(cardAtPosition(neighbour(kRight))).image);
}

// The carousel

ItemView CUiHeroInfo::cardAtPosition(int position) const {
    if (mSkillEquipID == Mode::OtherPlayer)
        return mLineupIdList.at(position);
    const std::optional<int> key = player().lineupInfo().find(position);
    return key ? bag(ItemType::Card).at(*key) : ItemView();
}

int CUiHeroInfo::neighbour(int side) const {
    // Another player's carousel turns the other way round.
    const int direction = mSkillEquipID == Mode::OtherPlayer ? -side : side;
    int position = mLineupId;
    // Suppose five positions with cards in 1, 2 and 4. For an own card at 1, right finds 2; left
    // steps to 0, wraps to 5, finds it empty and stops at 4. The last try lands on the starting
    // position itself, so the loop ends even if nothing else is occupied.
    for (int tried = 0; tried < GameSet.MaxLineupNum; ++tried) {
        position += direction;
        if (position < 1)
            position = GameSet.MaxLineupNum;
        else if (position > GameSet.MaxLineupNum)
            position = 1;
        if (cardAtPosition(position))
            return position;
    }
    return mLineupId;
}

void CUiHeroInfo::onMoveImage(Widget& carousel, WidgetEvent event) {
    if (event == WidgetEvent::Move) {
        carousel.setX(carousel.touchMovePos().x - carousel.touchStartPos().x);
    } else if (event == WidgetEvent::Release || event == WidgetEvent::Cancel) {
        carousel.setX(kCarouselRest.x);
        // A drag from 500 to 250 gives -250 and brings in the right neighbour; one of exactly 200
        // only springs back.
        const double distance = carousel.touchEndPos().x - carousel.touchStartPos().x;
        if (std::abs(distance) > kSwipeDistance)
            showNeighbour(distance > 0 ? kLeft : kRight);
    }
}

// An own neighbour is opened as fitted, so a swipe also makes it the edited card and renews the
// auto-equip candidates.
void CUiHeroInfo::showNeighbour(int side) {
    const int position = neighbour(side);
    if (mSkillEquipID == Mode::OtherPlayer)
        onUpdataLineupInfo(mLineupIdList, position, mLastState);
    else if (cardAtPosition(position))
        onUpdataIconHeroInfo(player().lineupInfo().get(position), true, mLastState);
}

// The buttons

void CUiHeroInfo::onReturn() {
    // The tag "bag_hero" is translated to the state "hero_list". The three tags below are used as
    // state names directly, and any other tag goes back one screen.
    if (mLastState == "bag_hero")
        layout_mgr::switchState("hero_list");
    else if (mLastState == "lineup" || mLastState == "spirit_list" || mLastState == "ach_hero_icon")
        layout_mgr::switchState(mLastState);
    else
        layout_mgr::back();
}

/// For the position that was tapped on the lineup, whichever card the carousel shows now. A card
/// that a guide opened holds no position there, and is replaced where it stands.
void CUiHeroInfo::onChange() {
    int position = layout_mgr::get<CUiLineup>().heldPosition();
    if (position == 0)
        position = mLineupId;
    // Still 0 if no position was held and the card shown has none in the lineup; there is nothing
    // to replace then, and the list stays closed.
    if (position != 0)
        lineup_list::open(position, "hero_info");
}

namespace hero_info {

void openOwnCard(int id, bool isFit, std::string state) {
    layout_mgr::switchState("hero_info");
    layout_mgr::get<CUiHeroInfo>().onUpdataIconHeroInfo(id, isFit, std::move(state));
}

void openPreview(int typeId, std::string state) {
    layout_mgr::switchState("hero_info");
    // Passing true keeps the portrait in colour, whether or not the player owns such a card.
    layout_mgr::get<CUiHeroInfo>().onUpdataSpiritInfor(typeId, std::move(state), true);
}

} // namespace hero_info
} // namespace qz
