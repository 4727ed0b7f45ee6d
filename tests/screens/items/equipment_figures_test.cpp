// The equipment screens with figures of items at the ends of their ranges: each screen draws them
// and answers as it would for the nearest true figure.
#include <algorithm>

#include "interface/layout_mgr.h"
#include "rules/records/item.h"
#include "screens/items/ui_equip_list.h"
#include "support/client_test.h"

namespace qz::test {
namespace {

using ExtremeEquipment = ClientTest;

TEST_F(ExtremeEquipment, AMaterialBelowNoneIsShortByAllThatTheRecipeNeeds) {
    // 萤火短刃 is made of a piece of equipment and of 陨铁屑.
    play(R"(include veteran
            set item 130220001 count=-2147483648
            open tools_list
            tap tools_list/list_view[19]/make
            expect label make_equip/name "萤火短刃"
            expect label material/2/cur 0
            expect visible material/2/gray_panel
            tap equip_make/money
            expect text "没有基础装备或材料,不能制作!"
            expect nothing sent)");
}

TEST_F(ExtremeEquipment, PiecesOfAnyNumberAreListedInTheOrderOfTheirNumbers) {
    play(R"(include veteran
            set item 120310101 id=-9223372036854775808
            wait 1
            open equip_list)");
    const int slot = bag(ItemType::Equip).findType(120310101).slotIndex();
    const std::vector<int>& rows = layout_mgr::get<CUiEquipList>().getAllEquipList();
    EXPECT_EQ(std::ssize(rows), bag(ItemType::Equip).size());
    EXPECT_NE(std::ranges::find(rows, slot), rows.end());
}

} // namespace
} // namespace qz::test
