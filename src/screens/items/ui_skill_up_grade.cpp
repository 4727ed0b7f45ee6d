/*
 * Runs one upgrade from the choice of books to the end of its effects. An opening sets the target
 * and empties the choice, the chooser adds keys, onUpGrade() sends them, and the reply goes
 * through showResult() to the level texts, the effects and, after a delay, the experience bar.
 * mCanUpGrade gates adding, upgrading and leaving throughout. Target and books are held as bag
 * keys and looked up at each use, so a book that has left the bag shows up as an empty view.
 */
#include "screens/items/ui_skill_up_grade.h"

#include <algorithm>

#include "base/tick_mgr.h"
#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/sound.h"
#include "network/network_mgr.h"
#include "rules/growth.h"
#include "rules/heroes.h"
#include "screens/heroes/light_copies.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/items/bag_list.h"
#include "screens/items/book_row.h"
#include "screens/items/ui_skill_add.h"
#include "screens/items/ui_skill_list.h"

namespace qz {
namespace {

using namespace engine;
using common_fun::kEffectSection;

const layout_mgr::ScreenClass<CUiSkillUpGrade> kScreenClass("ui_skill_up_grade.CUiSkillUpGrade");

constexpr double kMaterialSpacing = 8;
constexpr int lightDegree = 5;
constexpr int lightCount = 1;
constexpr double kBlinkTime = 0.3;
constexpr double kFloatHeight = 10;
constexpr double kFloatTime = 1.5;
constexpr Vec2 kShake{10, 5};
constexpr double kShakeTime = 0.05;
constexpr double kVanishTime = 0.35;
constexpr double kDevourTime = 0.85;

Animation& addEffect(Widget& parent, std::string_view samPath) {
    Animation& effect = parent.adopt(common_fun::getFlashAnim(samPath, false));
    effect.setPosition(parent.size().centre());
    return effect;
}

// Each round ends where it began, but an action stopped halfway leaves the widget off its place.
Action toAndFro(double seconds, Vec2 offset) {
    return forever(sequence(moveBy(seconds, offset), moveBy(seconds, {-offset.x, -offset.y})));
}

// The last step sets the scale back to 1 at once, so the row can be used again. The hidden image
// and the faded background are not restored here; drawMaterial() does that.
void vanish(Widget& row) {
    row.at("ImageView").setVisible(false);
    row.at("back_image").run(parallel(rotateBy(kVanishTime, -360), fadeOut(kVanishTime)));
    row.run(sequence(scaleTo(kVanishTime, 0.2), scaleTo(0, 1)));
}

} // namespace

// mSkillHome is read while nothing has moved mSkill yet, and it relies on mSkill being declared
// before it.
CUiSkillUpGrade::CUiSkillUpGrade(const std::string& layout)
    : CWidget(layout), mListView(bindList("list_view", "layouts/skill_up_grade_node.json",
                                          kMaterialSpacing, &CUiSkillUpGrade::drawMaterial)),
      mSkill(at("main_panel.skill")), mSkillHome(mSkill.position()),
      mExpBar(at("main_panel").add<SkillExpBar>()),
      mBigLevelUp(addEffect(at("lable"), "images/effect/datisheng/datisheng.sam")),
      mSmallLevelUp(addEffect(at("lable"), "images/effect/tisheng/tisheng.sam")),
      mDevourBurst(addEffect(root(), "images/effect/jinengshengji_1/jinengshengji_1.sam")) {
    mBigLevelUp.setName("big_level_up");
    onTap("add", &CUiSkillUpGrade::onAdd);
    onTap("up_grade", &CUiSkillUpGrade::onUpGrade);
    onTap("exit", &CUiSkillUpGrade::onExit);
}

void CUiSkillUpGrade::onUpdataSkillUpGradeInfo(int id, int cardId, std::string lastState) {
    open(false, id, cardId, std::move(lastState));
}

// The key goes in as the card's, so target() takes the innate skill and onExit() finds the way
// back to the hero.
void CUiSkillUpGrade::onUpdataGiftSkillUpGradeInfo(int id, std::string lastState) {
    open(true, 0, id, std::move(lastState));
}

void CUiSkillUpGrade::open(bool isGift, int id, int cardId, std::string lastState) {
    // An earlier upgrade may still have its delayed end pending; it would otherwise run against
    // the new target and move its bar.
    tick_mgr::unregister(this, &CUiSkillUpGrade::finishDevouring);
    mCanUpGrade = true;
    mIsGift = isGift;
    mUpGradeId = id;
    mUpGradeCardId = cardId;
    mLastState = std::move(lastState);
    // Must come before the next call, which appends to the choice. The target fields are set by
    // now too, since the buttons drawn there depend on candidates(), which reads them.
    mUpGradeMateril.clear();
    onUpdataSkillMaterialList({});
    startFloating();
    // Without a target the choice and the buttons have been reset, while the pictures, texts and
    // bar stay as they were.
    if (!target())
        return;

    const settings::ItemRow& item = rowOf(target());
    at("skill_image_up_grade").setImage(item.icon);
    at("skill_out_line").setImage(global::EquipqualityPath[item.quality]);
    drawItemName(at("main_panel.name"), item);
    drawProgress();
    mExpBar.show(target().exp(), growth::skillExpNeed(target()));
    setLightCopies(at("skill_image_up_grade"), item.icon, lightDegree);
}

void CUiSkillUpGrade::onUpdataSkillMaterialList(const std::vector<int>& added) {
    mUpGradeMateril.insert(mUpGradeMateril.end(), added.begin(), added.end());
    // Summed anew over the whole choice, not just the additions: with 4 and 9 chosen and 12 added,
    // all three count. A key whose book is gone adds nothing.
    double exp = 0;
    for (const int key : mUpGradeMateril)
        if (const ItemView book = bag(ItemType::Skill).at(key))
            exp += growth::skillFeedExp(book);
    at("exp_get").setNumber(exp);
    drawButtons();
    at("empty").setVisible(mUpGradeMateril.empty());
    mListView.initChildWithDataLength(std::ssize(mUpGradeMateril), true);
}

// Needs an existing target, which both callers have checked.
void CUiSkillUpGrade::drawProgress() {
    const ItemView skill = target();
    drawSkillEffect(at("main_panel"), skill);
    at("main_panel.grade").setNumber(skill.lv());
    at("exp_max").setText(format("%d/%d", skill.exp(), growth::skillExpNeed(skill)));
    at("exp_get").setNumber(0);
}

// Not a mere redraw: candidates() also rebuilds the skill list.
void CUiSkillUpGrade::drawButtons() {
    const bool chosen = !mUpGradeMateril.empty();
    drawButtonLook(at("up_grade"), global::ButtonPath, global::UpGradeButtonImage, chosen);
    drawButtonLook(at("add"), global::ButtonPath,
                   chosen ? global::AddSkillMateril : global::ChooseSkillMateril,
                   !candidates().empty());
}

void CUiSkillUpGrade::drawMaterial(Widget& row, int index) {
    // devour() empties the keys while the rows stay up, so a row can be drawn with an index past
    // the end; it is then left as it is.
    const bool listed = index < std::ssize(mUpGradeMateril);
    const ItemView book = listed ? bag(ItemType::Skill).at(mUpGradeMateril[index]) : ItemView();
    if (!book)
        return;
    drawBookHeading(row, book, "grade");
    // This line and the next undo what vanish() left behind on a reused row.
    row.at("ImageView").setVisible(true);
    row.at("back_image").setOpacity(255);
}

void CUiSkillUpGrade::startFloating() {
    // Both the floating and the shaking end here, and the position is reset because either may
    // have been cut off mid-move. Without that the picture would drift a little with each upgrade.
    mSkill.stopAllActions();
    mSkill.setPosition(mSkillHome);
    mSkill.run(toAndFro(kFloatTime, {0, kFloatHeight}));
}

void CUiSkillUpGrade::onAdd() {
    if (!mCanUpGrade)
        return;
    std::vector<int> books = candidates();
    if (books.empty()) {
        offerSkillPacks();
        return;
    }
    layout_mgr::switchState("skill_add");
    layout_mgr::get<CUiSkillAdd>().onUpdataSkillMaterialListView(std::move(books));
}

void CUiSkillUpGrade::onUpGrade() {
    if (!mCanUpGrade || !target())
        return;
    if (growth::isTopSkillLevel(target())) {
        prompt::show("已经升到最高等级！");
    } else if (mUpGradeMateril.empty()) {
        prompt::show("请选择吞噬的技能！");
    } else {
        // Closed before the message goes out, so a second tap cannot send the same books again.
        mCanUpGrade = false;
        mRequest.engage([this] { mCanUpGrade = true; });
        const std::vector<Value> feeds(mUpGradeMateril.begin(), mUpGradeMateril.end());
        // For an innate skill `idx` is the key of the card, otherwise that of the book; `feeds`
        // holds book keys in both cases.
        network_mgr::send(mIsGift ? "GiftSkillLvUp" : "SkillLvUp",
                          Value::table({{"idx", mIsGift ? mUpGradeCardId : mUpGradeId},
                                        {"feeds", Value::list(feeds)}}));
    }
}

void CUiSkillUpGrade::onExit() {
    if (!mCanUpGrade)
        return;
    // A book opened without a card has 0 here and goes back to the skill list. With a card, any
    // tag other than `lineup`, an empty one included, leads to `bag_hero`.
    if (const ItemView card = bag(ItemType::Card).at(mUpGradeCardId))
        hero_info::openOwnCard(mUpGradeCardId, card.isFit(),
                               mLastState == "lineup" ? "lineup" : "bag_hero");
    else
        layout_mgr::switchState("skill_list");
}

void CUiSkillUpGrade::onSkillUpGradeRet(const Value& msgData) {
    if (showResult(msgData))
        sound::playEffect(global::SoundEffect.upgrade);
}

void CUiSkillUpGrade::onGiftSkillUpGradeRet(const Value& msgData) {
    showResult(msgData);
}

bool CUiSkillUpGrade::showResult(const Value& msgData) {
    mRequest.release();
    // With a target the gate stays shut until finishDevouring() has run its course. Without one no
    // effect follows that could open it, so it opens now.
    mCanUpGrade = !target();
    if (!target())
        return false;
    // Keeps the gain between 0 and the number of level rows: with 10 rows, 14 becomes 10 and -1
    // becomes 0.
    const int levelsGained = std::clamp(msgData["lv"].asInt(), 0, rowOf(target()).info.size());
    drawProgress();
    playLevelUp(levelsGained);
    devour(levelsGained);
    return true;
}

// A gain of 3 plays the big effect with count_3.png put in as its number; a gain of 0 plays
// neither.
void CUiSkillUpGrade::playLevelUp(int levelsGained) {
    if (levelsGained > 1) {
        mBigLevelUp.replaceImage("images/effect/datisheng/datisheng_26x26.png",
                                 format("loadui/widgets/count_%d.png", levelsGained));
        mBigLevelUp.play(kEffectSection);
    } else if (levelsGained == 1) {
        mSmallLevelUp.play(kEffectSection);
    }
}

void CUiSkillUpGrade::devour(int levelsGained) {
    mDevourBurst.play(kEffectSection);
    // Started before the keys are cleared. The rows take 0.35 seconds to vanish, well within the
    // 0.85 before finishDevouring().
    for (Widget* row : mListView.slots())
        vanish(*row);
    mUpGradeMateril.clear();
    drawButtons();
    // Runs on top of the floating, and goes on until startFloating() stops both.
    mSkill.run(toAndFro(kShakeTime, kShake));
    tick_mgr::after(kDevourTime, this, &CUiSkillUpGrade::finishDevouring, levelsGained);
}

/// The rows of the books eaten stay until the next choice fills the list again.
void CUiSkillUpGrade::finishDevouring(int levelsGained) {
    startFloating();
    Widget& picture = at("skill_image_up_grade");
    runLightCopies(picture, sequence(blink(kBlinkTime, lightCount), hide()));
    // Waits as long as the blink, so the gate opens 0.85 + 0.3 = 1.15 seconds after the reply.
    picture.run(sequence(delay(kBlinkTime), call([this] { mCanUpGrade = true; })));
    if (const ItemView skill = target())
        mExpBar.advance(levelsGained, skill.exp(), growth::skillExpNeed(skill));
}

ItemView CUiSkillUpGrade::target() const {
    return mIsGift ? bag(ItemType::Card).at(mUpGradeCardId).geniusSkill()
                   : bag(ItemType::Skill).at(mUpGradeId);
}

// Works on a copy of the freshly rebuilt list, so the tab keeps its own rows. With books 3, 5, 8
// and 9, where 5 is the target, 8 is already chosen and 9 is worn, only 3 is left. An innate skill
// is no book in the bag, so the test against the target is skipped for it.
std::vector<int> CUiSkillUpGrade::candidates() const {
    auto& skillList = layout_mgr::get<CUiSkillList>();
    skillList.onUpdataSkillInfor();
    std::vector<int> books = skillList.getAllSkillList();
    std::erase_if(books, [this](int key) {
        const ItemView book = bag(ItemType::Skill).at(key);
        return book.fitIndex() != ItemView::kNotFitted || (!mIsGift && key == mUpGradeId) ||
               std::ranges::find(mUpGradeMateril, key) != mUpGradeMateril.end();
    });
    return books;
}

} // namespace qz
