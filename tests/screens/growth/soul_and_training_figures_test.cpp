// The souls lists, the break-through and the training screen with figures of chips and cards at the
// ends of their ranges: each screen draws them and answers as it would for the nearest true figure.
#include "interface/layout_mgr.h"
#include "rules/records/item.h"
#include "screens/heroes/ui_develop.h"
#include "screens/heroes/ui_spirit_break.h"
#include "support/client_test.h"

namespace qz::test {
namespace {

using ExtremeSouls = ClientTest;

// The label shows 0 and the shortfall stays at the full 30. Subtracting the raw count would give
// 30 + 2147483648 = 2147483678, which a 32-bit int cannot hold.
TEST_F(ExtremeSouls, ChipsBelowNoneStillLackAllTheirHeroNeeds) {
    // 北境狂战魂 recruits with 30.
    play(R"(include veteran
            take 120130053
            set record bag_infor 2={"1":{"slotIndex":1,"typeId":120231053,"count":-2147483648}}
            open spirit_list
            expect rows spirit_list/list_view 1
            expect label spirit_list/list_view[0]/count_cur 0
            expect label spirit_list/list_view[0]/state "再收集30个可招募"
            expect hidden spirit_list/list_view[0]/call)");
}

// Own and universal chips count together towards a hero's price. For the hero with 25 of the 30,
// 25 + 2147483647 = 2147483672 overflows a 32-bit int, and a sum that wrapped below zero would
// look like a shortfall.
TEST_F(ExtremeSouls, UniversalChipsAtTheTopOfTheRangeMakeUpAnyShortfall) {
    play(R"(include veteran
            take 120130053
            take 120130054
            set item 120231053 count=25
            set item 120231054 count=2147483647
            set item 120230053 count=2147483647
            open spirit_list
            expect visible spirit_list/list_view[2]/call
            tap spirit_list/list_view[1]/use
            expect label spirit_all_power/list_view[0]/count_cur 25
            expect visible spirit_all_power/list_view[0]/call
            tap spirit_all_power/list_view[0]/call
            expect received SC_ChipToCardRet type=2
            expect item 120130053.lv 1)");
}

// The button stays enabled although the own stack of 50 is too small, because universal chips can
// fill the gap; the tap then asks before it spends them.
TEST_F(ExtremeSouls, ABreakThroughAsksForUniversalChipsAtTheTopOfTheRange) {
    play(R"(include veteran
            set item 120130055 breakOutLv=5
            set item 120231055 count=50
            set item 120230053 count=2147483647)");
    openBreakThrough(bag(ItemType::Chip).findType(120231055).slotIndex(),
                     CUiSpiritBreak::kFromSpiritList);
    play(R"(expect state spirit_break
            expect not image spirit_break/break_button has disabled
            tap spirit_break/break_button
            expect text "突破碎片数不够,是否用万能碎片代替？")");
}

// An int has no level after 2147483647, so the floor label has to read the same before and after
// the reply.
TEST_F(ExtremeSouls, ABreakThroughThatUsesUpItsStackAtTheTopLevelStaysThere) {
    play(R"(include veteran
            set item 120130055 breakOutLv=2147483647
            set item 120231055 count=53)");
    openBreakThrough(bag(ItemType::Chip).findType(120231055).slotIndex(),
                     CUiSpiritBreak::kFromSpiritList);
    // The stack is taken before the reply is pushed, so the screen redraws when the bag no longer
    // holds the chips it was opened with, and has to show 0 for them.
    play(R"(expect state spirit_break
            expect label spirit_break/floor 2147483647
            take 120231055
            push HidePointAdvanceRet costSouls=53 growPoints=60
            wait until visible spirit_break/potential_add within 1
            expect label spirit_break/floor 2147483647
            expect label spirit_break/spirit_cur_count 0)");
}

TEST_F(ExtremeSouls, TheTrainingResetOffersNoMoreThanTheRangeHolds) {
    // The points offered are the sum of the three figures, held to the int range once at the end.
    // In the last case 2147483647 + 2147483647 - 2147483648 = 2147483646 fits, whereas clamping
    // after the first two would leave -1.
    const struct {
        const char* trained;
        const char* points;
    } cases[] = {
        {"hpTrain=2147483647 attkTrain=2147483647 defTrain=2147483647", "2147483647"},
        {"hpTrain=-2147483648 attkTrain=-2147483648 defTrain=-2147483648", "-2147483648"},
        {"hpTrain=2147483647 attkTrain=2147483647 defTrain=-2147483648", "2147483646"},
    };
    play(R"(include veteran
            set player rmb=1000)");
    for (const auto& [trained, points] : cases) {
        SCOPED_TRACE(trained);
        play(std::string("set item 120150040 ") + trained);
        // Its training moves the card in the hero list.
        layout_mgr::switchState("develop");
        layout_mgr::get<CUiDevelop>().onUpdataHeroInfo(
            bag(ItemType::Card).findType(120150040).slotIndex());
        // Leaving the question through btn3 sends nothing, so the next case starts without a reset
        // under way.
        play(std::string(R"(expect not image develop/wash has disabled
                            tap develop/wash
                            expect text "洗炼后培养属性将退换成 )") +
             points + R"( 点潜力值"
                            tap btn3
                            expect nothing sent)");
    }
}

} // namespace
} // namespace qz::test
