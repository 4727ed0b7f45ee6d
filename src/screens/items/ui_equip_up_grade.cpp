/*
 * Quotes the next tier of the piece in a remembered list row, draws its recipe and passes row,
 * product and price to one of two confirmation screens. The quote is taken in
 * onUpdataEuqipUpGradeInfo, and the buttons, the taps and the material sources all read that same
 * mQuote, so it has to be taken again when the bag changes; enter() does so.
 */
#include "screens/items/ui_equip_up_grade.h"

#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/heroes.h"
#include "screens/items/bag_list.h"
#include "screens/items/ui_equip_list.h"
#include "screens/items/ui_equip_up_grade_view.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiEquipUpGrade> kScreenClass("ui_equip_up_grade.CUiEquipUpGrade");

void onUpGradeExit() {
    layout_mgr::switchState("equip_list");
}

} // namespace

CUiEquipUpGrade::CUiEquipUpGrade(const std::string& layout) : CWidget(layout), mSheet(*this) {
    onTap("gold", &CUiEquipUpGrade::onGoldUpGrade);
    onTap("money", &CUiEquipUpGrade::onMoneyUpGrade);
    onTap("close", onUpGradeExit);
    for (std::size_t place = 0; place < mSheet.materials().size(); ++place)
        onTap(mSheet.materials()[place], &CUiEquipUpGrade::onSource, place);
}

void CUiEquipUpGrade::enter(const std::string&, const std::string&) {
    // A non-empty piece means that mUpGradeId is set, which the dereference below relies on.
    if (piece())
        onUpdataEuqipUpGradeInfo(*mUpGradeId);
}

void CUiEquipUpGrade::onUpdataEuqipUpGradeInfo(int row) {
    mUpGradeId = row;
    const ItemView shown = piece();
    mQuote = equipment::quoteUpgrade(bags(), shown);
    mSheet.piece().sway();
    mSheet.drawPiece(rowOf(shown), shown.attr(), shown.speed(), shown.forge());
    mSheet.onAddEuqipMaterial(mQuote);
    drawButtons();
}

// At most one button gets the possible look, since one needs a short quote and the other a full
// one. With materials short, a price of 30 and 20 in premium currency, neither does.
void CUiEquipUpGrade::drawButtons() {
    const bool possible = mQuote.productId > 0 && !mQuote.materials.empty() &&
                          !equipment::outgrowsWearer(bags(), piece());
    drawButtonLook(at("gold"), global::equipUpGradeButton, global::equipRmbUpGradeButtonImage,
                   possible && mQuote.isShort() && player().rmb() >= mQuote.rmb);
    drawButtonLook(at("money"), global::equipUpGradeButton, global::equipCommonUpGradeButtonImage,
                   possible && !mQuote.isShort());
}

void CUiEquipUpGrade::onSource(std::size_t place) {
    // A place beyond the quote's materials yields null, and the tap does nothing.
    if (const settings::ItemRow* kind = smithy::materialKind(mQuote, place))
        smithy::showSource(*kind);
}

void CUiEquipUpGrade::onGoldUpGrade() {
    // The checks stop at the first refusal, so a press gets no further than one failed gate.
    if (!smithy::passesWearerGate(piece()) || !canAffordRmb(mQuote.rmb, smithy::kTopUpQuestion) ||
        !passesRecipeGate())
        return;
    if (!mQuote.isShort()) {
        prompt::show("材料充足,可以直接选择普通升级！");
        return;
    }
    layout_mgr::switchState("equip_up_grade_view_rmb");
    auto& view = layout_mgr::get<CUiEquipUpGradeViewRmb>();
    // A success leaves the confirmation locked, so it is reset before it gets its new preview.
    view.onReSet();
    view.onUpdataUpGradeViewInfo(mUpGradeId.value(), mQuote.productId, mQuote.rmb);
}

void CUiEquipUpGrade::onMoneyUpGrade() {
    if (!smithy::passesWearerGate(piece()) || !passesRecipeGate())
        return;
    if (mQuote.isShort()) {
        prompt::show("升级材料个数不足！");
        return;
    }
    layout_mgr::switchState("equip_up_grade_view_common");
    auto& view = layout_mgr::get<CUiEquipUpGradeViewCommon>();
    view.onReSet();
    view.onUpdataUpGradeViewInfo(mUpGradeId.value(), mQuote.productId);
}

// A quote without a product stands for the top tier; one with a product but no materials means
// that the tables lack the recipe.
bool CUiEquipUpGrade::passesRecipeGate() const {
    if (mQuote.productId <= 0)
        prompt::show("装备已经升到最顶级！");
    else if (mQuote.materials.empty())
        prompt::show("缺乏装备升级的材料,策划没配置！");
    else
        return true;
    return false;
}

ItemView CUiEquipUpGrade::piece() const {
    return mUpGradeId ? layout_mgr::get<CUiEquipList>().itemAt(*mUpGradeId) : ItemView();
}

} // namespace qz
