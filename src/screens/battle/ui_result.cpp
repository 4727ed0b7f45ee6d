/*
 * Presents the outcome of the latest battle as a timed show of stars, banner and sliding panel,
 * with hero growth and loot. enter() sets the backdrop and arms the shake, while updateInfo()
 * draws the contents and starts the show. Both read the report from ui_combat, as do taps on the
 * loot, so this screen stores none of it. The show runs as actions on the root and leaves looping
 * effects in mAnimations; stopShow() ends both, before a new show and on leaving.
 */
#include "screens/battle/ui_result.h"

#include "core/format.h"
#include "core/trap.h"
#include "engine/action.h"
#include "engine/widgets/layout_loader.h"
#include "interface/common_fun_display.h"
#include "interface/controls/infor.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/shake.h"
#include "interface/sound.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_combat.h"
#include "screens/battle/ui_promoteway.h"
#include "settings/item_tables.h"
#include "settings/skill_tables.h"

namespace qz {
namespace {

using namespace engine;
using settings::ItemRow;

const layout_mgr::ScreenClass<CUiResult> kScreenClass("ui_result.CUiResult");

constexpr int kStars = 3;
constexpr int kLootCells = 5;

constexpr double kFirstStarSeconds = 0.3;
constexpr double kStarIntervalSeconds = 0.4;
constexpr double kStarShrinkSeconds = 0.5;
constexpr double kStarStartScale = 2;
constexpr double kSlideSeconds = 0.6;
// Longer than the longest lead-in: with three stars the banner starts at 1.6 s and the slide ends
// at 2.2 s, so level-up effects play on a panel at rest.
constexpr double kLevelUpDelaySeconds = 2.5;

constexpr Vec2 kOffScreen{-640, 0};
constexpr Vec2 kBannerPosition{320, 500};
constexpr Vec2 kSparklePositions[kStars] = {{193, 780}, {320, 780}, {447, 780}};
/// From a hero cell's position in "award".
constexpr Vec2 kLevelUpOffset{66, 404};
constexpr int kBannerZ = 3;
constexpr int kMarkZ = 20;

/// The item in a loot cell, counted from 1; null for an empty one.
const ItemRow* lootIn(int cell) {
    const BattleReportView report = ui_combat::getCurrentVideo();
    const std::vector<ItemCount> items = report.prize().items();
    // Cell 1 reads items[0]. A lost battle yields no loot even when its report lists a prize, and
    // cells past the end of the list stay empty.
    if (!report.win() || cell > std::ssize(items))
        return nullptr;
    return settings::Item.find(items[cell - 1].id);
}

// Reads the level from the card in the bag as it is now, not from the report. It is the fallback
// for heroes without a gain, and requires that the card in the lineup position still exists.
int levelOfHeroAt(int position) {
    const ItemView card = bag(ItemType::Card).at(player().lineupInfo().get(position));
    require(card.exists(), "没有在背包里找到上阵的卡牌数据！");
    return card.lv();
}

std::string_view descriptionCaption(ItemType type) {
    switch (type) {
    case ItemType::Card:
    case ItemType::Chip:
        return "英魂描述:";
    case ItemType::Equip:
        return "装备描述:";
    case ItemType::Skill:
        return "技能描述:";
    default:
        return "道具描述:";
    }
}

std::string_view effectCaption(SkillBufferType type) {
    switch (type) {
    case SkillBufferType::Attk:
        return "攻击增益:";
    case SkillBufferType::Def:
        return "防御增益:";
    case SkillBufferType::Hp:
        return "血量增益:";
    default:
        return "伤害:";
    }
}

} // namespace

// The base class is built first, so at() can already find the panel in the initialiser of mDetail.
// The detail layout brings more than is needed here, so the body hides the surplus and makes its
// enter button a second way to close.
CUiResult::CUiResult(const std::string& layout)
    : CWidget(layout), mDetail(at("Panel.equip").adopt(loadLayout("layouts/equip_infor.json"))) {
    mDetail.setVisible(false);
    mDetail.at("lineup_change").setVisible(false);
    mDetail.at("up_grade").setVisible(false);
    mDetail.at("forge").setVisible(false);
    mDetail.at("speed_count").parent()->setVisible(false);
    mDetail.at("desc_Clone").setVisible(true);
    mDetail.at("heading").setVisible(false);
    mDetail.at("enter_image").setImage("images/widgets/words_exit.png");
    for (const char* button : {"enter", "close"})
        onTap(mDetail.at(button), [this] { mDetail.setVisible(false); });

    for (int cell = 1; cell <= kLootCells; ++cell)
        onTap(format("item%d", cell), &CUiResult::onLookEquip, cell);
    onTap("layers.replay", &CUiResult::onVideo);
    onTap("layers.close", &CUiResult::onClose);
}

void CUiResult::enter(const std::string&, const std::string&) {
    network_mgr::send("CS_GetPlrLvExp");
    at("Panel.background")
        .setImage(ui_combat::getCurrentVideo().win() ? "loadui/images/images_background_09.png"
                                                     : "loadui/images/images_background_10.png");
    // One shake does the same as a tap on the close button. leave() has to take it back, since the
    // callback holds this screen.
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        onClose();
        return false;
    });
}

void CUiResult::leave(const std::string&, const std::string&) {
    stopShow();
    shake::closeShake(this);
    mDetail.setVisible(false);
}

// Drawing

void CUiResult::updateInfo() {
    const BattleReportView report = ui_combat::getCurrentVideo();
    // Has to come before drawHeroes(): it calls stopShow(), which would cancel the level-up
    // effects that drawGrowth() queues on the root.
    playFanfare(report);

    // Both halves show the number of waves in the report, as in 3/3. Waves count from 1, so
    // at(waves) is the last one, and the bout line counts the bouts of that wave alone.
    const int waves = report.waves().size();
    at("battles").setText(format("%d/%d", waves, waves));
    at("bout").setText(format("%d/%d", report.waves().at(waves).size(), kMaxBouts));
    drawHeroes(report);
    drawLoot();
    at("Label1").setNumber(report.win() ? report.prize().exp() : 0);
    at("Label2").setNumber(report.win() ? static_cast<double>(report.prize().money()) : 0);
}

void CUiResult::playFanfare(const BattleReportView& report) {
    const bool won = report.win();
    sound::playMusic(
        won ? "resource/sounds/background/win.mp3" : "resource/sounds/background/Lose.mp3", false);
    stopShow();
    at("layers").setPosition(kOffScreen);

    const int stars = won ? AssessStar(report.assess()) : 0;
    for (int star = 1; star <= kStars; ++star)
        at(format("case%d", star)).setVisible(false);
    // Three stars pop at 0.3, 0.7 and 1.1 s. Each shrinks for 0.5 s, so neighbours overlap by 0.1
    // s.
    for (int star = 1; star <= stars; ++star)
        root().run(sequence(delay(kFirstStarSeconds + kStarIntervalSeconds * (star - 1)),
                            call([this, star] { showStar(star); })));
    // With three stars this starts at 0.4 * 4 = 1.6 s, just as the last star has settled; without
    // stars it starts after 0.4 s.
    root().run(sequence(delay(kStarIntervalSeconds * (stars + 1)),
                        call([this, won, stars] { showBanner(won, stars); })));
}

void CUiResult::showStar(int number) {
    Widget& star = at(format("case%d", number));
    star.setVisible(true);
    star.setScale(kStarStartScale);
    star.run(scaleTo(kStarShrinkSeconds, 1));
    sound::playEffect(global::SoundEffect.star);
}

void CUiResult::showBanner(bool won, int stars) {
    keepAnimation(won ? "images/effect/jiesuan_01/jiesuan_01.sam"
                      : "images/effect/jiesuan_02/jiesuan_02.sam",
                  kBannerPosition, kBannerZ);
    for (int star = 0; star < stars; ++star)
        keepAnimation("images/effect/xingxing_01/xingxing_01.sam", kSparklePositions[star], kMarkZ);
    at("layers").run(moveTo(kSlideSeconds, {0, 0}));
}

void CUiResult::drawHeroes(const BattleReportView& report) {
    const ui_combat::SlotRecords records = ui_combat::getCardGridInfo();
    for (int position = 1; position <= kSideSlots; ++position) {
        Widget& cell = at(format("hero%d", position));
        cell.setVisible(records.contains(position));
        if (!cell.isVisible())
            continue;
        const ui_combat::SlotRecord& hero = records.at(position);
        cell.at("head").setImage(hero.icon);
        cell.at("outline").setImage(global::qualityPathSmall[hero.quality]);
        cell.at("icon_property").setImage(global::heroElementSmall[hero.elemnt]);
        // The report supplies level and experience only for a won battle with an entry for this
        // position; otherwise the bag gives the level and the gain reads 0.
        if (const ExpGainView gain = report.expInfo().at(position); gain && report.win()) {
            drawGrowth(cell, gain);
        } else {
            cell.at("lv").setNumber(levelOfHeroAt(position));
            cell.at("label3").setText("0");
        }
    }
}

void CUiResult::drawGrowth(Widget& cell, const ExpGainView& gain) {
    cell.at("lv").setNumber(gain.newLv());
    cell.at("label3").setText(format("+ %d", gain.exp()));
    // The new level is already shown; the effect is an extra for a real rise, such as 9 to 10. An
    // unchanged level ends here.
    if (gain.oldLv() >= gain.newLv())
        return;
    const Vec2 position = cell.position() + kLevelUpOffset;
    root().run(sequence(delay(kLevelUpDelaySeconds), call([this, position] {
                            keepAnimation("images/effect/jiesuan_03/jiesuan_03.sam", position,
                                          kMarkZ);
                        })));
}

void CUiResult::drawLoot() {
    for (int number = 1; number <= kLootCells; ++number) {
        Widget& cell = at(format("item%d", number));
        const ItemRow* item = lootIn(number);
        cell.setVisible(item != nullptr);
        if (!item)
            continue;
        cell.at("skill").setImage(item->icon);
        cell.at("outline").setImage(lookOf(*item).frame);
    }
}

void CUiResult::keepAnimation(std::string_view path, Vec2 position, int z) {
    mAnimations.emplace_back(common_fun::addLoopingEffect(root(), path, position, z));
}

void CUiResult::stopShow() {
    // Covers the whole tree, because the stars and the sliding layers run their own actions below
    // the root. What is left half done here, playFanfare() and showStar() set anew in the next
    // show.
    root().stopAllActionsInTree();
    for (const Handle<>& animation : std::exchange(mAnimations, {}))
        animation.remove();
}

// Reacting

void CUiResult::onLookEquip(int cell) {
    const ItemRow* item = lootIn(cell);
    if (!item)
        return;
    mDetail.setVisible(true);
    infor::euqipInforMove(mDetail);
    mDetail.at("out_line").setImage(lookOf(*item).frame);
    mDetail.at("equip_image").setImage(item->icon);
    drawItemName(mDetail.at("name"), *item);
    mDetail.at("desc_Clone").setText(descriptionCaption(item->itemClass));
    mDetail.at("desc").setText(item->desc);
    drawDetailValues(*item);
}

void CUiResult::drawDetailValues(const ItemRow& item) {
    const bool isEquipment = item.itemClass == ItemType::Equip;
    // Searched for skill items alone. If the row is missing, skill stays null and the attack pair
    // is hidden below.
    const settings::SkillRow* skill =
        item.itemClass == ItemType::Skill ? settings::Skill.find(item.info[1].skillId) : nullptr;
    // The panel is reused from tap to tap, so visibility is set both ways: equipment shows both
    // pairs, a skill the attack pair only, and other items neither.
    for (const char* name : {"grade", "grade_count"})
        mDetail.at(name).setVisible(isEquipment);
    for (const char* name : {"attack", "atttack_count"})
        mDetail.at(name).setVisible(isEquipment || skill);

    if (isEquipment) {
        mDetail.at("attack").setText(item.equipPoint == EquipPoint::Weapon ? "攻击:" : "防御:");
        mDetail.at("atttack_count").setNumber(item.attr);
        mDetail.at("grade_count").setNumber(item.limitLv);
    } else if (skill) {
        mDetail.at("attack").setText(effectCaption(skill->buffType));
        mDetail.at("atttack_count").setNumber(skill->buffVal);
    }
}

void CUiResult::onVideo() {
    layout_mgr::switchState("combat");
    CUiCombat& screen = layout_mgr::get<CUiCombat>();
    screen.setPlayVideo(true);
    screen.playVideo();
}

void CUiResult::onClose() {
    // Read before the layout changes, so that the choice below does not depend on what
    // returnLayout() does. After a defeat CUiPromoteWay opens once the return is done.
    const bool won = ui_combat::getCurrentVideo().win();
    combat_mgr::returnLayout();
    if (!won)
        layout_mgr::get<CUiPromoteWay>().displaybox();
}

} // namespace qz
