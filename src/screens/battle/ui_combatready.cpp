/*
 * Lets the player arrange the own heads before a stage battle and sends the formation as
 * StartBattle. prepare() sets the stage and the current battle, which drawing and starting read
 * back. A drag changes only mPlaceOfHead, the map from head number to place; the lineup itself is
 * not touched. The stage id and the picked reinforcement are kept in data_mgr, and a new pick
 * arrives through setReinforcement(). onstartCombat() converts places to the server's count, sends
 * the line, and keeps an adapted copy under warList.
 */
#include "screens/battle/ui_combatready.h"

#include "base/data_mgr.h"
#include "core/trap.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "rules/records/reinforcement.h"
#include "screens/battle/combat_mgr.h"
#include "settings/item_tables.h"
#include "settings/monster_tables.h"
#include "settings/scene_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiCombatReady> kScreenClass("ui_combatready.CUiCombatReady");

constexpr int kHeadsPerSide = 6;
constexpr int kReinforcementHead = 6;
/// The key of a line that names the reinforcement's place.
constexpr int kReinforcementKey = 7;
constexpr const char* kEmptyHead = "loadui/widgets/outline5.png";
constexpr const char* kStageRecord = "raidId";
constexpr const char* kPickRecord = "mySelectTeammate";

int stageId() {
    return data_mgr::get(kStageRecord).asInt();
}

int pick() {
    return data_mgr::get(kPickRecord).asInt();
}

// Null stands for an empty position as well as for a card whose type has no row; drawFace() shows
// both as an empty head.
const settings::FighterRow* heroAt(int position) {
    const std::optional<int> card = player().lineupInfo().find(position);
    return card ? settings::Item.find(bag(ItemType::Card).at(*card).typeId()) : nullptr;
}

const settings::FighterRow* enemyAt(int position) {
    const settings::RaidRow* stage = settings::Raid.find(stageId());
    if (!stage || !stage->monster.contains(position))
        return nullptr;
    return settings::Monster.find(stage->monster.at(position));
}

void drawFace(Widget& head, const settings::FighterRow* fighter, double speed) {
    head.at("head").setImage(fighter ? fighter->icon : kEmptyHead);
    for (const char* part : {"element", "outline", "speed"})
        head.at(part).setVisible(fighter != nullptr);
    // The element and quality icons are indexed by the fighter's own fields, so an empty head has
    // to stop here.
    if (!fighter)
        return;
    head.at("element").setImage(global::elementIconPath[fighter->elemnt]);
    head.at("outline").setImage(global::qualityPath[fighter->quality]);
    head.at("speed").setNumber(std::round(speed));
}

void drawFace(Widget& head, const settings::FighterRow* fighter) {
    drawFace(head, fighter, fighter ? fighter->speed : 0);
}

/// The server counts places 1 to 5 from the other end.
int mirrored(int place) {
    // Place 1 becomes 5, 2 becomes 4, 3 stays, and 6 stays because it is outside the reversed
    // range. Applying it twice gives the place back.
    return place == kHeadsPerSide ? place : kHeadsPerSide - place;
}

} // namespace

CUiCombatReady::CUiCombatReady(const std::string& layout) : CWidget(layout) {
    for (int number = 1; number <= 2 * kHeadsPerSide; ++number) {
        const bool isOwn = number <= kHeadsPerSide;
        // Numbers run on across both panels: head1 to head6 lie in Image_down, head7 to head12 in
        // Image_up.
        const std::string side = isOwn ? "Panel.Image_down" : "Panel.Image_up";
        Widget* head = getWidgetByName(side + ".head" + std::to_string(number));
        require(head != nullptr, "没有取到英雄控件");
        mHeads[number] = head;
        if (isOwn) {
            // The layout's positions are recorded before any drag can move a head; onDrop() snaps
            // heads back to them. At first each head stands at the place of its own number.
            mPlaces[number] = head->position();
            mPlaceOfHead[number] = number;
            assignWidgetEvent(head, &CUiCombatReady::onHeadEvent, number);
        }
    }
    onTap("examine", combat_mgr::returnLayout);
    onTap("start_combat", &CUiCombatReady::onstartCombat);
    updateDataImage();
}

void CUiCombatReady::prepare(CombatType type, int raidId) {
    // The stage and the current battle are set before the redraws, which read them: the first for
    // the enemies, the second to decide whether a reinforcement is admitted.
    data_mgr::set(kStageRecord, raidId);
    combat_mgr::setCurrent(type, raidId);
    layout_mgr::update(&CUiCombatReady::updateDataImage);
    layout_mgr::update(&CUiCombatReady::drawReinforcement);
}

void CUiCombatReady::onVisible(bool visible) {
    if (visible)
        drawReinforcement();
}

void CUiCombatReady::updateDataImage() {
    for (int position = 1; position <= kHeadsPerSide; ++position) {
        // The sixth own head belongs to drawReinforcement(), and drawing the lineup here would
        // overwrite the lent card. Enemy position 1 goes to head 7, position 6 to head 12.
        if (position != kReinforcementHead)
            drawFace(*mHeads.at(position), heroAt(position));
        drawFace(*mHeads.at(kHeadsPerSide + position), enemyAt(position));
    }
}

void CUiCombatReady::setReinforcement(int pick) {
    data_mgr::set(kPickRecord, pick);
    drawReinforcement();
}

void CUiCombatReady::drawReinforcement() {
    const combat_mgr::Battle* battle = combat_mgr::getCurrent();
    const bool admitted = battle && battle->info.isFriend;
    // Clearing the pick, and not just hiding the head, matters because onstartCombat() reads it
    // again and would send a card the battle does not admit.
    if (!admitted)
        data_mgr::set(kPickRecord, 0);

    const ReinforcementView card = reinforcements().at(pick());
    Widget& head = *mHeads.at(kReinforcementHead);
    head.setVisible(admitted);
    drawFace(head, settings::Item.find(card.typeId()), card.speed());
}

void CUiCombatReady::onHeadEvent(Widget& head, WidgetEvent event, int number) {
    const engine::Node& side = *head.parent();
    if (event == WidgetEvent::Push) {
        // The grip keeps the head from jumping to the finger. With the head at (100, 50) and a
        // touch at (110, 55) in the panel, it is (-10, -5); a move to (200, 80) then puts the head
        // at (190, 75).
        mGrip = head.position() - side.toLocal(head.touchStartPos());
        head.setZ(1);
    } else if (event == WidgetEvent::Move) {
        head.setPosition(side.toLocal(head.touchMovePos()) + mGrip);
    } else if (event == WidgetEvent::Release || event == WidgetEvent::Cancel) {
        head.setZ(0);
        // Every release settles the heads first, so a tap, which is a release at exactly the
        // starting point, also leaves them on their places.
        onDrop(number, head.touchEndPos());
        if (head.touchEndPos() == head.touchStartPos())
            onHeadTap(number);
    }
}

void CUiCombatReady::onDrop(int number, engine::Vec2 touch) {
    for (auto& [other, place] : mPlaceOfHead) {
        // The dragged head lies under the finger itself, so it is left out of the search. If head
        // 2 is dropped on head 4 in the first arrangement, head 2 gets place 4 and head 4 place 2.
        // If nothing is hit, the loop below just returns the head to its place.
        if (other != number && mHeads.at(other)->worldBounds().contains(touch)) {
            std::swap(place, mPlaceOfHead.at(number));
            break;
        }
    }
    for (const auto& [head, place] : mPlaceOfHead)
        mHeads.at(head)->setPosition(mPlaces.at(place));
}

void CUiCombatReady::onHeadTap(int number) {
    if (number == kReinforcementHead)
        layout_mgr::switchState("reinforcements_list");
    else
        data_mgr::set("goWhere", "combatReady");
}

void CUiCombatReady::onstartCombat() {
    const combat_mgr::Battle* battle = combat_mgr::getCurrent();
    if (!battle)
        return;

    const NumberMap line(Value::table());
    for (const auto& [head, place] : mPlaceOfHead) {
        // The line maps a server place to a head number, which is also the lineup position. With
        // heads 1 and 2 swapped, head 1 on place 2 gives line[4] = 1, and head 2 on place 1 gives
        // line[5] = 2. Heads without a card are left out.
        if (head != kReinforcementHead && player().lineupInfo().has(head))
            line.set(mirrored(place), head);
    }
    const int lentPlace = mirrored(mPlaceOfHead.at(kReinforcementHead));
    const ReinforcementView lent = reinforcements().at(pick());
    if (lent) {
        line.set(lentPlace, pick());
        // Places end at 6, so key 7 cannot collide with one.
        line.set(kReinforcementKey, lentPlace);
    }
    network_mgr::send(
        "StartBattle",
        Value::table({{"id", stageId()}, {"line", line.value()}, {"type", battle->typeId}}));

    // What went out is the link's own copy, so the line can now be kept as the battle is fought.
    if (lent)
        line.set(lentPlace, lent.typeId());
    // The kept line has only places as keys, and at the lent place it now holds the card's type
    // id, since a pick means something only within the list of reinforcements.
    line.erase(kReinforcementKey);
    data_mgr::set("warList", line.value());
}

} // namespace qz
