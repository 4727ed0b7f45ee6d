/*
 * Drives the equipment screens for listing, selling, forging, making and upgrading, and checks
 * what they draw and what they send. Scripts supply the taps and the pushed replies, while direct
 * calls on screens taken from layout_mgr set up states such as a target without a recipe. Rows are
 * turned into slots or type ids through the list screens, so a script opens the list before the
 * test reads it. Some tests change the loaded recipe table in place, and do so before the step
 * that makes the screen read it.
 */
#include <algorithm>

#include "engine/sprite.h"
#include "interface/layout_mgr.h"
#include "screens/items/ui_equip_list.h"
#include "screens/items/ui_equip_make.h"
#include "screens/items/ui_equip_strengh.h"
#include "screens/items/ui_equip_up_grade_view.h"
#include "screens/items/ui_tools_list.h"
#include "screens/shell/ui_main.h"
#include "settings/growth_tables.h"
#include "support/client_test.h"

namespace qz::test {
namespace {

using EquipmentScreens = ClientTest;

TEST_F(EquipmentScreens, ASaleNamesThePiecesInTickingOrder) {
    play(R"(include veteran
            open equip_list
            tap sell_out
            tap list_sell_view[2]/choose
            tap list_sell_view[1]/choose
            tap list_sell_view[0]/choose
            tap list_sell_view[1]/choose
            tap sell_panel/enter)");
    // The sale lists the pieces that nobody wears, in the order of the whole list.
    std::vector<int> slots;
    for (const int key : layout_mgr::get<CUiEquipList>().getAllEquipList())
        if (bag(ItemType::Equip).at(key).fitIndex() == ItemView::kNotFitted)
            slots.push_back(key);
    // Rows 2, 1, 0 and 1 again were tapped, and the second tap on row 1 unticked it. That leaves
    // two pieces in ticking order, row 2 and then row 0, not in list order.
    play("tap sell_prompt/enter\nexpect sent SellItem info.#=2 info.1=" + std::to_string(slots[2]) +
         " info.2=" + std::to_string(slots[0]));
}

TEST_F(EquipmentScreens, RepliesReachTheirScreensAndWithoutARequestDoNoHarm) {
    const char* replies = R"(push SellItemRet bagType=3
                             push SellItemRet bagType=5
                             push EquipForgeRet idx=1 lv=2
                             push SC_MakeEquipRet result=@Ok type=1
                             push SC_LvUpEquipRet result=@Ok type=1
                             push SC_LvUpEquipRet result=@Ok type=2
                             wait 3
                             expect no sound "succeed")";
    play("include veteran");
    play(replies);
    // Each was loaded for its reply.
    for (const char* screen : {"equip_list", "tools_list", "equip_strengh", "equip_make",
                               "equip_up_grade_view_common", "equip_up_grade_view_rmb"})
        EXPECT_NE(layout_mgr::loaded(screen), nullptr) << screen;
    // The first round met screens that had not been opened; this one sends the same replies to
    // screens that are already loaded.
    play(replies);
}

TEST_F(EquipmentScreens, APropWithoutARecipeCannotBeMade) {
    play(R"(include veteran
            open tools_list
            open equip_make)");
    // Hands the screen a target without a recipe, which replaces the choice that a tap on a row's
    // make button would bring. The make must then be refused before anything is sent.
    layout_mgr::get<CUiEquipMake>().onUpdataEuqipUpGradeInfo(0);
    play(R"(tap equip_make/money
            expect text "没配置目标装备,不能制作!"
            expect nothing sent)");
}

TEST_F(EquipmentScreens, TheMadePieceLeavesThePanelFromTheMiddleOfItsPicture) {
    play(R"(include veteran
            open tools_list
            tap tools_list/list_view[19]/make
            tap equip_make/money
            wait until visible equip_info_panel within 3
            wait 0.3
            tap equip_info_panel/enter
            expect visible equip_info_panel
            expect hidden equip_info_panel/equip)");
    CUiEquipMake& screen = layout_mgr::get<CUiEquipMake>();
    const Widget& panel = screen.at("equip_info_panel");
    const auto children = panel.children();
    // The flying picture is a bare sprite, which tells it apart from the panel's widgets. The
    // children are kept in a local so that the iterator found here and the end it is compared with
    // belong to the same list.
    const auto flying = std::ranges::find_if(children, [](const engine::Node* child) {
        return dynamic_cast<const engine::Sprite*>(child) && !dynamic_cast<const Widget*>(child);
    });
    ASSERT_NE(flying, children.end());
    EXPECT_EQ((*flying)->z(), panel.at("equip").z());

    // Under way on the straight line to the bag button.
    const engine::Vec2 start = panel.toLocal(panel.at("equip_back").worldBounds().centre());
    const engine::Vec2 end = panel.toLocal(layout_mgr::get<CUiMain>().bagPosition());
    const engine::Vec2 now = (*flying)->position();
    // The two distances add up to the whole only for a point on the segment itself. On a path of
    // 400, a picture 100 along but 20 to the side would give about 102 + 301 = 403 and fail the
    // tolerance of 1. Both ends are in the panel's coordinates because the position of its child
    // is too.
    EXPECT_NEAR((now - start).length() + (end - now).length(), (end - start).length(), 1);
    EXPECT_LT((now - start).length(), (end - start).length() / 4);
}

TEST_F(EquipmentScreens, ThePremiumPriceIsShownForATargetThatExists) {
    play(R"(include veteran
            open equip_list
            open equip_up_grade_view_rmb)");
    auto& view = layout_mgr::get<CUiEquipUpGradeViewRmb>();
    view.onUpdataUpGradeViewInfo(0, layout_mgr::get<CUiEquipList>().itemAt(0).typeId(), 120);
    play(R"(expect label rmb_count "120")");
    // The earlier call put a known 120 in the label, so an unchanged label proves that 999 was not
    // drawn for type 1.
    view.onUpdataUpGradeViewInfo(0, 1, 999);
    play(R"(expect label rmb_count "120")");
}

TEST_F(EquipmentScreens, APieceAtTheTopLevelLeavesTheCostAsItWas) {
    play(R"(include veteran
            open equip_list
            tap equip_list/list_view[0]/strengh
            expect state equip_strengh)");
    CUiEquipStrengh& screen = layout_mgr::get<CUiEquipStrengh>();
    const std::string cost = screen.at("money_count").text();
    // Two blank labels would also compare equal at the end, so the cost must hold text first.
    ASSERT_FALSE(cost.empty());
    const ItemView top = layout_mgr::get<CUiEquipList>().itemAt(1);
    // The last key of the forge table is the top level, so the test follows the table if levels
    // are added.
    top.setForge(settings::EquipForge.rows().rbegin()->first);
    screen.onSetEquipStrenghShow(top.slotIndex());
    play(R"(expect image equip_strengh/one_strengh has disabled
            tap equip_strengh/strengh
            expect text "装备强化到顶级！")");
    EXPECT_EQ(screen.at("money_count").text(), cost);
}

TEST_F(EquipmentScreens, AMaterialWithoutARowKeepsItsPlaceAndIsNotShort) {
    play(R"(include veteran
            set item 120310101 forge=5
            open tools_list)");
    const int blueprint = layout_mgr::get<CUiToolsList>().itemAt(19).typeId();
    auto& recipe = const_cast<settings::MakeEquipRow&>(settings::MakeEquip.at(blueprint));
    // The unknown material goes first and moves the real ones down: the equipment is now
    // material/2 and 陨铁屑 is material/3. Slot 1 stays blank and ungreyed, and its 3 pieces do not
    // count as missing, so the make is still sent.
    Numbered<settings::ItemNum> materials{{.id = 999999, .num = 3}};
    for (const settings::ItemNum& material : recipe.stuffInfo)
        materials.push_back(material);
    recipe.stuffInfo = materials;
    play(R"(tap tools_list/list_view[19]/make
            expect label make_equip/name "萤火短刃"
            expect label material/1/cur ""
            expect hidden material/1/gray_panel
            expect label material/2/forgeLv "+5"
            tap material/3
            expect text "陨铁屑 产出自："
            tap equip_make/gold
            expect text "装备材料充足,可以直接选择普通制作!"
            tap equip_make/money
            expect sent CS_MakeEquip type=1
            wait until visible equip_info_panel within 3
            expect label equip_info_panel/forge "+3")");
}

TEST_F(EquipmentScreens, ARememberedBlueprintIsShownAgainOnlyWhileItHasARecipe) {
    play(R"(include veteran
            set item 120310101 forge=5
            set player rmb=0
            open tools_list
            tap tools_list/list_view[19]/make
            tap equip_make/gold
            tap btn1
            expect state shop_purchase
            set player rmb=1000)");
    layout_mgr::back();
    // The answer about materials needs a recipe, so getting it here shows that the blueprint
    // outlived the trip to the shop.
    play(R"(expect state equip_make
            tap equip_make/gold
            expect text "装备材料充足,可以直接选择普通制作!")");

    const int blueprint = layout_mgr::get<CUiToolsList>().itemAt(19).typeId();
    using Recipes = std::map<int, settings::MakeEquipRow>;
    // A const_cast can drop the const but not change the type, so Recipes has to match the map
    // that rows() returns.
    const_cast<Recipes&>(settings::MakeEquip.rows()).erase(blueprint);
    // Leaving and coming back makes the screen look its blueprint up again, this time without a
    // recipe to find.
    play("open shop_purchase");
    layout_mgr::back();
    // Forgotten: what was drawn stays, and no make can be asked for.
    play(R"(expect state equip_make
            expect visible make_equip/name
            tap equip_make/money
            expect text "没配置目标装备,不能制作!"
            expect nothing sent)");
}

} // namespace
} // namespace qz::test
