/*
 * Lets the player rearrange the lineup by touch or take over a recommended one. exchangeCard
 * receives the touch events of each position: a press records the position in mCard_id, movement
 * drags a copy of the card, and the end of the touch either opens a screen or moves the card.
 * Moves and recommendations work alike: a copy of the player's lineup is changed, the request is
 * sent, and the copy is drawn only if sending succeeded. Positions count from 1, and 0 means none.
 * While a novice guide runs, it decides which drops and taps count.
 */
#include "screens/heroes/ui_lineup.h"

#include <algorithm>
#include <cmath>

#include "consts/game_set.h"
#include "core/format.h"
#include "engine/action.h"
#include "engine/widgets/layout_loader.h"
#include "interface/common_fun_display.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/heroes.h"
#include "screens/heroes/light_copies.h"
#include "screens/heroes/lineup_card.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/heroes/ui_lineup_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiLineup> kScreenClass("ui_lineup.CUiLineup");

constexpr std::string_view kHoverGlow = "images/effect/kapianfaguang/kapianfaguang.sam";
constexpr engine::Vec2 kHoverGlowPosition{90, 160};
constexpr std::string_view kSilhouette =
    "images/effect/chuancheng_jianying/chuancheng_jianying.sam";
constexpr engine::Vec2 kSilhouettePosition{207, 35};

constexpr int kDragCopyZ = 999;
constexpr double kDragCopyLift = 32;
/// A touch that ends this near to where it began is a tap.
constexpr double kTapSlack = 2;

constexpr double kArrivalSeconds = 0.25;
constexpr double kArrivalScale = 0.48;
constexpr double kCardScale = 0.4;
constexpr int kArrivalFlashes = 5;

/// The one guide during which a card may be dropped, and where.
constexpr int moveNoviceId = 6;
constexpr int kGuidedDropPosition = 2;
/// The guides during which letting go of a card opens its detail.
constexpr int releaseNoviceId[] = {10, 18, 21};

constexpr std::string_view kNotSent = "服务器已断开连接，推荐失败";

ItemView cardAt(const Lineup& lineup, int position) {
    return lineup.contains(position) ? bag(ItemType::Card).at(lineup.at(position)) : ItemView();
}

/// The arrival of a card: it settles into its place in a flash of light.
void playArrival(Widget& image, const settings::ItemRow& hero) {
    // Actions left from an earlier arrival would compete with the new scaling. The image starts at
    // 0.48, a fifth above its resting 0.4, and shrinks in a quarter of a second; the light takes
    // twice that, fading in and then out.
    image.stopAllActions();
    image.setScale(kArrivalScale);
    image.run(engine::scaleTo(kArrivalSeconds, kCardScale));
    setLightCopies(image, hero.image, kArrivalFlashes);
    runLightCopies(image, engine::sequence(engine::fadeIn(kArrivalSeconds),
                                           engine::fadeOut(kArrivalSeconds), engine::hide()));
}

bool isTap(const Widget& area) {
    const engine::Vec2 way = area.touchEndPos() - area.touchStartPos();
    // Each axis is judged by itself: an offset of (2, 2) is still a tap, while (0, 3) is a drag.
    return std::abs(way.x) <= kTapSlack && std::abs(way.y) <= kTapSlack;
}

// Without a guide every position takes a drop. With guide 6 only position 2 does, and with another
// guide none.
bool guideAllowsDrop(int position) {
    return !novice_guide::running() ||
           (novice_guide::getGuidedId() == moveNoviceId && position == kGuidedDropPosition);
}

bool guideOpensDetail() {
    return std::ranges::count(releaseNoviceId, novice_guide::getGuidedId().value_or(0)) > 0;
}

} // namespace

CUiLineup::CUiLineup(const std::string& layout)
    : CWidget(layout),
      mHeroinfor(at("lineup_view")
                     .adopt(engine::loadLayout("layouts/lineup_hero_slots.json"), kDragCopyZ)) {
    mHeroinfor.setVisible(false);
    onTap("recommend", &CUiLineup::onRecommend);
    // Places are added in ascending order, so position 3 sits at index 2; place and positionAt
    // rely on this. The drop areas are measured once, here.
    for (int position = 1; position <= GameSet.MaxLineupNum; ++position) {
        assignChildEvent(format("main.cardpos_%d", position), &CUiLineup::exchangeCard, position);
        Widget& panel = at(format("main.card_%d", position));
        mPlaces.push_back({panel, panel.bounds(),
                           common_fun::addLoopingEffect(panel, kHoverGlow, kHoverGlowPosition,
                                                        zorder::EffectLayer0),
                           common_fun::addLoopingEffect(panel, kSilhouette, kSilhouettePosition)});
    }
}

void CUiLineup::enter(const std::string&, const std::string&) {
    reset();
}

void CUiLineup::reset() {
    // Letting go comes first because it shows the hidden image of a dragged card again; drawing
    // the lineup then has the last word on every panel.
    letGo();
    drawHeader();
    selectCard(lineupOf(player()));
}

// Drawing

void CUiLineup::drawHeader() {
    const PlayerView me = player();
    at("header").at("lv").setNumber(me.lv());
    at("fight_count").setNumber(std::ceil(me.fight()));
    at("stamina_count").setText(format("%d/%d", me.stamina(), me.maxStamina()));
    at("energy_count").setText(format("%d/%d", me.energy(), me.maxEnergy()));
}

void CUiLineup::selectCard(const Lineup& lineup) {
    for (int position = 1; position <= GameSet.MaxLineupNum; ++position) {
        const ItemView card = cardAt(lineup, position);
        drawLineupCard(place(position).panel, card);
        place(position).silhouette.setVisible(!card);
    }
}

void CUiLineup::showPrediction(const Lineup& predicted, const std::vector<int>& arrivals) {
    drawHeader();
    selectCard(predicted);
    // Arrivals play after all panels show the new lineup, since each flash copies the picture of
    // the card that now stands there. If a card moved from 1 to an empty 4, position 1 has no card
    // left and is passed over.
    for (const int position : arrivals) {
        if (const ItemView card = cardAt(predicted, position))
            playArrival(place(position).panel.at("image"), rowOf(card));
    }
}

void CUiLineup::hover(int position) {
    // Dragging calls this for each movement. The glow is started only when the position changes,
    // as restarting it every time would hold it at its first frames.
    if (position != 0 && position != mHeroAnimPosId)
        place(position).hoverGlow.play(common_fun::kEffectSection,
                                       engine::Animation::Playback::Loop);
    mHeroAnimPosId = position;
    for (int other = 1; other <= GameSet.MaxLineupNum; ++other)
        place(other).hoverGlow.setVisible(other == position);
}

// Touches

void CUiLineup::exchangeCard(Widget& area, WidgetEvent event, int position) {
    if (event == WidgetEvent::Push) {
        letGo();
        mCard_id = position;
        // Starting the drop point at the press keeps the end of an earlier drag from deciding
        // where this touch drops if it ends without moving.
        mDropPoint = area.touchStartPos();
        return;
    }
    // letGo may have run in the middle of a touch, for instance through reset; the rest of that
    // touch is then ignored.
    if (mCard_id == 0)
        return;

    // The card is looked up again for each event, because the lineup can change while the finger
    // is down. An empty position ignores movement and opens the list on release.
    const ItemView card = cardAt(lineupOf(player()), mCard_id);
    if (!card) {
        if (event == WidgetEvent::Release)
            lineup_list::open(mCard_id, "lineup");
    } else if (event == WidgetEvent::Move) {
        onMove(area, card);
    } else if (event == WidgetEvent::Release) {
        onRelease(area);
    } else if (event == WidgetEvent::Cancel) {
        onMoveEnd();
    }
}

void CUiLineup::onMove(const Widget& area, const ItemView& card) {
    Widget& image = place(mCard_id).panel.at("image");
    const engine::Rect home = image.worldBounds();
    const engine::Vec2 rest{home.centre().x, home.y - home.height / 2 + kDragCopyLift};
    mDropPoint = area.touchMovePos();
    // The whole way from the start of the touch is added to the resting point, not the last step,
    // so the copy cannot drift. With a rest of (200, 282) and a finger moved by (30, -10), it
    // stands at (230, 272).
    mHeroinfor.setPosition(rest + mDropPoint - area.touchStartPos());
    mHeroinfor.at("Image").setImage(rowOf(card).image);
    mHeroinfor.setVisible(true);
    image.setVisible(false);
    hover(positionAt(mDropPoint));
}

void CUiLineup::onRelease(const Widget& area) {
    const bool isGuided = novice_guide::running();
    // During a guide the distance does not matter: guides 10, 18 and 21 open the detail even after
    // a drag, and the others treat even a tap as a drop.
    if (!(isGuided ? guideOpensDetail() : isTap(area))) {
        onMoveEnd();
        return;
    }
    const int position = mCard_id;
    letGo();
    // A tap holds the position, for the detail's change button.
    if (!isGuided)
        mCard_id = position;
    hero_info::openOwnCard(player().lineupInfo().get(position), true, "lineup");
}

void CUiLineup::onMoveEnd() {
    const int from = mCard_id;
    // Both ends are worked out before letGo, which sets mCard_id to 0.
    const int to = positionAt(mDropPoint);
    letGo();
    if (to == 0 || to == from || !guideAllowsDrop(to))
        return;

    Lineup predicted = lineupOf(player());
    // The position surely holds a card: exchangeCard gets here only after finding one there, and
    // the lineup has not changed since.
    const int card = predicted.at(from);
    placeCard(predicted, card, to);
    if (network_mgr::send("FitCard", fitCardMove(card, to)))
        showPrediction(predicted, {from, to});
    else
        prompt::show(kNotSent);
}

void CUiLineup::letGo() {
    // The copy is visible only while a position is held, so this test also keeps place from being
    // asked for position 0, whose index would be out of range.
    if (mHeroinfor.isVisible())
        place(mCard_id).panel.at("image").setVisible(true);
    mHeroinfor.setVisible(false);
    mCard_id = 0;
    hover(0);
}

int CUiLineup::positionAt(engine::Vec2 point) const {
    const auto found = std::ranges::find_if(
        mPlaces, [point](const Place& candidate) { return candidate.area.contains(point); });
    return found == mPlaces.end() ? 0 : static_cast<int>(found - mPlaces.begin()) + 1;
}

void CUiLineup::onRecommend() {
    Lineup predicted = lineupOf(player());
    std::vector<int> changed;
    const Value moves = Value::list();
    for (const auto& [position, card] : recommendedLineup(bag(ItemType::Card))) {
        // Positions that already hold the recommended card are left out of the request and get no
        // arrival. If 1 is right and 2 differs, a single move is sent, and the rest of the
        // prediction stays as it was.
        if (player().lineupInfo().find(position) == card)
            continue;
        moves.append(fitCardMove(card, position));
        predicted[position] = card;
        changed.push_back(position);
    }

    if (changed.empty())
        prompt::show("这已是最优化阵容");
    else if (network_mgr::send("CS_FitCardAll", moves))
        showPrediction(predicted, changed);
    else
        prompt::show(kNotSent);
}

} // namespace qz
