/*
 * Holds what the equipment screens share: gates that check a piece and tell the player what is
 * wrong, drawing of pieces and materials, and the motions and lights of a piece on show. The gates
 * take their verdict from the rules in `equipment` and add the message. `Showpiece` moves a
 * control about its layout position, `Glow` lights copies of its pictures, and `RecipeSheet` joins
 * a piece with the material controls filled from a quote. A screen draws a piece before it copies
 * the pictures for the glow, since the copies take their image and size from what is drawn.
 */
#include "screens/items/smithy.h"

#include <cmath>

#include "consts/eopr.h"
#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/item_icon.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "interface/zorder.h"
#include "rules/global.h"
#include "screens/activities/ui_active.h"
#include "screens/heroes/light_copies.h"
#include "screens/items/item_popups.h"
#include "settings/item_tables.h"

namespace qz::smithy {
namespace {

using engine::moveBy;
using equipment::ForgeObstacle;

constexpr int kMaterialPlaces = 4;
constexpr int kLightDegree = 5;

const Numbered<std::string_view> kAttrLabels{"攻       击：", "防       御：", "血       量："};

// The money tree is offered only to a player who passes its level gate.
void offerMoneyTree() {
    if (passesLevelGate(GameSet.ActivePlayerLv.LuckyCharm,
                        "升级到%d级可以通过摇钱树获得大量银币！"))
        message::confirm("银币不够此次强化,是否试试摇钱树？", nullptr,
                         [] { openActivity(ActiveType::LuckyCharm); });
}

void drawMaterial(Widget& control, const equipment::Material& material) {
    // The devouring animation of CUiEquipMake shrinks, turns and hides this picture and hides
    // `ImageView`. All of that is undone here, even when the animation was cut off halfway,
    // because the same controls serve the next recipe.
    Widget& picture = control.at("back_image");
    picture.stopAllActions();
    picture.setScale(1);
    picture.setRotation(0);
    picture.setVisible(true);
    control.at("ImageView").setVisible(true);

    const bool isShort = material.missing() > 0;
    drawItemIcon(control, material.id);
    drawForge(control.at("forgeLv"), material.forge);
    control.at("gray_panel").setVisible(isShort);
    // An uncounted material can still be greyed as short, but shows no numbers.
    if (!material.counted) {
        control.at("cur").setText("");
        control.at("max").setText("");
        return;
    }
    control.at("cur").setNumber(material.held);
    control.at("cur").setColor(
        common_fun::toColor(isShort ? egame::Color::Red : egame::Color::Green));
    control.at("max").setNumber(material.num);
}

} // namespace

bool isCompleted(const Value& reply) {
    return !reply.has("result") || reply["result"] == Value(eopr::Ok);
}

bool canForge(const ItemView& piece) {
    return equipment::forgeObstacle(player(), piece) == ForgeObstacle::None;
}

bool passesForgeGate(const ItemView& piece) {
    // An empty piece is refused without a message.
    if (!piece)
        return false;
    switch (equipment::forgeObstacle(player(), piece)) {
    case ForgeObstacle::None:
        return true;
    case ForgeObstacle::TopLevel:
        prompt::show("装备强化到顶级！");
        break;
    case ForgeObstacle::Silver:
        offerMoneyTree();
        break;
    case ForgeObstacle::PlayerLevel:
        prompt::show("装备强化最高等级不可超过队伍等级三倍！");
        break;
    }
    return false;
}

bool passesWearerGate(const ItemView& piece) {
    if (!equipment::outgrowsWearer(bags(), piece))
        return true;
    prompt::show("升级后的装备等级不能超过卡牌等级！");
    return false;
}

void drawKind(Widget& picture, Widget& frame, Widget& name, const settings::ItemRow& kind) {
    picture.setImage(kind.icon);
    frame.setImage(global::EquipqualityPath[kind.quality]);
    drawItemName(name, kind);
}

engine::Animation& addEffect(engine::Node& parent, std::string_view samPath,
                             engine::Vec2 position) {
    auto& effect = parent.adopt(common_fun::getFlashAnim(samPath, false), zorder::EffectLayer0);
    effect.setPosition(position);
    return effect;
}

void Showpiece::repeat(const engine::Action& motion) const {
    // The motions are relative. Without the return home, one begun in the middle of another would
    // circle a shifted centre.
    goHome();
    mControl.run(engine::forever(motion));
}

void Showpiece::hover() const {
    repeat(sequence(moveBy(1.5, {0, 10}), moveBy(1.5, {0, -10})));
}

void Showpiece::sway(int direction) const {
    // With direction 1 the offsets run 0, 5, -5, 0 over 4 seconds. The moves must add up to zero,
    // or the piece would drift a little with each repeat.
    const int reach = 5 * direction;
    repeat(sequence(moveBy(1, {0, reach}), moveBy(2, {0, -2 * reach}), moveBy(1, {0, reach})));
}

void Showpiece::goHome() const {
    freeze();
    mControl.setPosition(mHome);
}

Glow::Glow(Widget& picture, Widget* frame, Widget* back) : mParts{&picture, frame, back} {
    // With the nulls gone, the loops below need no check, and the icon stays at the front, where
    // `play` and `stop` expect it.
    std::erase(mParts, nullptr);
}

void Glow::copyPictures() const {
    for (Widget* part : mParts) {
        setLightCopies(*part, part->image().path(), kLightDegree);
        // The copies carry the tags 1 to `kLightDegree`. Their size is set again each time, as the
        // part may have been resized.
        for (int tag = 1; tag <= kLightDegree; ++tag)
            part->childByTag(tag)->setSize(part->size());
    }
}

void Glow::play(const engine::Action& action, std::function<void()> onEnd) const {
    stop();
    for (const Widget* part : mParts)
        runLightCopies(*part, sequence(action, engine::hide()));
    // The end is timed on the icon itself, not on a copy, so that `stop` can cancel it. This also
    // means that `play` and `stop` end any other action running on the icon.
    mParts.front()->run(sequence(engine::delay(action.duration()), engine::call(std::move(onEnd))));
}

void Glow::stop() const {
    mParts.front()->stopAllActions();
    for (const Widget* part : mParts) {
        // Walks the tags until one is missing, so it does nothing on a part that has no copies
        // yet.
        for (int tag = 1; engine::Node* copy = part->childByTag(tag); ++tag) {
            copy->stopAllActions();
            copy->setVisible(false);
        }
    }
}

RecipeSheet::RecipeSheet(CWidget& screen) : mScreen(screen), mEquip(screen.at("equip")) {
    for (int place = 1; place <= kMaterialPlaces; ++place)
        mMaterilNode.push_back(&screen.at(format("material.%d", place)));
    hidePiece();
    // An empty quote hides all the material controls until a recipe is drawn.
    onAddEuqipMaterial({});
}

void RecipeSheet::drawPiece(const settings::ItemRow& kind, double attr, double speed,
                            int forge) const {
    Widget& frame = mEquip.control();
    Widget& values = mScreen.at("make_equip");
    frame.setVisible(true);
    values.setVisible(true);
    drawKind(frame.at("image"), frame.at("out_line"), values.at("name"), kind);
    drawForge(frame.at("forge"), forge);
    values.at("grade_s").setNumber(kind.limitLv);
    values.at("attack").setText(kAttrLabels[kind.equipPoint]);
    values.at("attr").setNumber(std::ceil(attr));
    values.at("speed_count").setNumber(std::ceil(speed));
}

void RecipeSheet::hidePiece() const {
    mEquip.control().setVisible(false);
    mScreen.at("make_equip").setVisible(false);
}

void RecipeSheet::onAddEuqipMaterial(const equipment::Quote& quote) const {
    const std::size_t shown = std::min(quote.materials.size(), mMaterilNode.size());
    for (std::size_t place = 0; place < mMaterilNode.size(); ++place) {
        Widget& control = *mMaterilNode[place];
        control.setVisible(place < shown);
        if (place >= shown)
            continue;
        drawMaterial(control, quote.materials[place]);
        // Centres each material in an equal share of the parent's width: three in a width of 600
        // stand at 100, 300 and 500. With nothing shown, the `continue` above keeps this from
        // dividing by zero.
        const double share = (static_cast<double>(place) + 0.5) / static_cast<double>(shown);
        control.setX(control.parent()->size().width * share);
    }
}

const settings::ItemRow* materialKind(const equipment::Quote& quote, std::size_t place) {
    // Players can tap by place, so a place beyond the quote's materials must give null and not
    // read past the end.
    return place < quote.materials.size() ? settings::Item.find(quote.materials[place].id)
                                          : nullptr;
}

void showSource(const settings::ItemRow& kind) {
    prompt::show(kind.source.empty() ? kind.name : kind.name + " 产出自：" + kind.source);
}

} // namespace qz::smithy
