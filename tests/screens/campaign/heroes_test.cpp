/*
 * Tests lineups, equipment, recruiting and the hero screens. Some tests call the rules directly on
 * bags filled by add(); others drive a signed-in client by script and check what it shows and
 * sends. runGuide() swaps the settings tables under a running client, so that a guide of the
 * test's choosing waits for a tap.
 */
#include <gmock/gmock.h>

#include "core/format.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/scene.h"
#include "platform/files.h"
#include "rules/lineup.h"
#include "screens/heroes/fitting.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/items/bag_list.h"
#include "screens/items/ui_pack.h"
#include "settings/settings.h"
#include "settings/skill_tables.h"
#include "support/client_test.h"
#include "support/temp_dir.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kAttacker = 120130053;
constexpr int kDefender = 120130054;

class Heroes : public test::ClientTest {
protected:
    static ItemView add(const BagView& items, int typeId, int lv = 1) {
        const ItemView item = items.append();
        // Read after the append, so the first item gets slot 1. The numbers that the lineup and
        // fitting tests expect are these slots.
        item.setSlotIndex(items.size());
        item.setTypeId(typeId);
        item.setLv(lv);
        return item;
    }

    /// Replaces the guides by one that asks for a tap on a lineup position, and then waits.
    void runGuide(int id, int position) {
        // An ASSERT in a lambda returns from the lambda alone: a failed write is reported, but
        // runGuide goes on.
        const auto write = [this](const char* table, const std::string& text) {
            ASSERT_TRUE(platform::files::writeFile(mTables / table, text));
        };
        write("settings/NoviceGuide.csv", format("Id,Level,Previous\n%d,0,-1\n", id));
        // Id 10 and position 2 give the rows "10,lineup.main.cardpos_2," and "10,,TRUE": a step
        // that wants the touch, then one that waits and so keeps the guide from ending.
        write("settings/NoviceGuideStep.csv",
              format("Id,Touch,Wait\n%d,lineup.main.cardpos_%d,\n%d,,TRUE\n", id, position, id));
        // The test's folder comes ahead of the package, which still supplies the other tables.
        // Files and search path must be in place before settings::init reads them.
        platform::files::setSearchPaths({mTables.path(), platform::files::packagePath()});
        player().novice().clear();
        ASSERT_TRUE(settings::init(false, "ALL"));
        wait(0.6);
        ASSERT_EQ(novice_guide::getGuidedId(), id);
    }

    // A member, so the written tables outlive runGuide and last as long as the test.
    test::TempDir mTables;
};

TEST_F(Heroes, ARowThatIsShortTakesWhatTheOtherLeavesOver) {
    struct Case {
        int defenders;
        int attackers;
        Lineup expected;
    };
    // The defenders get the first keys, and within each group the earlier card is the stronger.
    const Case cases[] = {
        {0, 0, {}},
        {2, 5, {{1, 1}, {2, 2}, {3, 6}, {4, 3}, {5, 4}, {6, 5}}},
        {4, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}}},
        {0, 3, {{4, 1}, {5, 2}, {6, 3}}},
    };
    // With 2 defenders and 5 attackers the slots are 1-2 and 3-7. Defenders take keys 1 and 2,
    // attackers 3, 4 and 5 take keys 4 to 6, and the next attacker, 6, fills key 3; slot 7 stays
    // out.
    for (const auto& [defenders, attackers, expected] : cases) {
        const BagView cards(Value::table());
        // Levels fall from 20 while the value for setFight rises from 0, so ranking by that value
        // would turn the expected order round.
        for (int made = 0; made < defenders + attackers; ++made)
            add(cards, made < defenders ? kDefender : kAttacker, 20 - made).setFight(made);
        EXPECT_EQ(recommendedLineup(cards), expected) << defenders << " and " << attackers;
    }
}

TEST_F(Heroes, AutoEquipSkipsRepeatedSkillsAndWhatIsWornOrTooHigh) {
    constexpr int kGoldBook = 120452017;
    constexpr int kPurpleBook = 120442013;
    constexpr int kGreenBook = 120422004;
    constexpr int kArmourOf12 = 120320203;
    constexpr int kArmourOf20 = 120330204;
    const ItemView card = add(bag(ItemType::Card), kAttacker, 15);
    card.geniusSkill().setTypeId(kGoldBook);
    add(bag(ItemType::Skill), kGreenBook);
    add(bag(ItemType::Skill), kGoldBook);
    add(bag(ItemType::Skill), kPurpleBook, 1);
    add(bag(ItemType::Skill), kPurpleBook, 2);
    add(bag(ItemType::Equip), kArmourOf20).setAttr(90);
    add(bag(ItemType::Equip), kArmourOf12).setIsFit(true);
    add(bag(ItemType::Equip), kArmourOf12).setAttr(10);
    add(bag(ItemType::Equip), kArmourOf12).setAttr(11);

    // In the skill bag, slot 2 repeats the card's genius skill and slot 3 is the lower copy of
    // slot 4, which leaves 4 and then 1. Of the armour, slot 1 is above the card's level 15, slot
    // 2 is worn, and slot 4 beats slot 3 by 11 to 10.
    EXPECT_THAT(fitting::autoEquip(card, fitting::candidatesFor(bags(), card.lv())),
                ElementsAre(FieldsAre(CardEquipPos::Skill1, 4), FieldsAre(CardEquipPos::Skill2, 1),
                            FieldsAre(CardEquipPos::Equip, 4)));
}

TEST_F(Heroes, ATabKeepsItsBadgeUntilItIsPressed) {
    play(R"(include veteran
            give 120130053
            give 120130054
            tap main/bag
            wait 0.5)");
    const Widget& caption = layout_mgr::get<CUiPack>().at("hero_image");
    EXPECT_TRUE(hasNewBadge(caption));
    EXPECT_FALSE(hasNewBadge(layout_mgr::get<CUiPack>().at("tools_image")));
    // Another tab is made current first, so the tap that follows is a change to the hero tab.
    layout_mgr::get<CUiPack>().markCurrent(ItemType::Prop);
    play("tap pack/hero");
    EXPECT_FALSE(hasNewBadge(caption));
}

TEST_F(Heroes, BeingSignedOutLeavesNoRecruitBadgeOrProposalBehind) {
    play(R"(include veteran
            take 120130053
            set item 120231053 count=30
            open spirit_list
            tap spirit_list/list_view[2]/call
            expect visible recruit
            push LeaveGameRet result=@Ok
            wait 2
            expect not visible recruit)");
    EXPECT_FALSE(hasNewBadge(layout_mgr::get<CUiPack>().at("hero_image")));

    // Here the sign-out comes after the reply to the develop request, while its proposal is still
    // unanswered.
    play(R"(include veteran account=ann
            open hero_list
            tap list_view[0]/develop
            tap develop_panel.develop
            expect received CardDevelopRet
            wait 0.3
            push LeaveGameRet result=@Ok
            wait 1
            expect state login)");
}

TEST_F(Heroes, TheRecruitedHeroFliesOverTheBagAndItsBars) {
    // Compares the scene's direct child that holds the recruit view, not the view itself, with the
    // screens. The order must be strict: an equal z fails.
    const auto expectOver = [](const char* screen) {
        const engine::Node* layer = nullptr;
        for (const engine::Node* child : scene::instance().children())
            if (child->childByName("recruit"))
                layer = child;
        ASSERT_NE(layer, nullptr) << screen;
        for (const char* name : {screen, "pack", "status", "main"})
            EXPECT_GT(layer->z(), layout_mgr::get(name)->z()) << screen << " under " << name;
    };
    play(R"(include veteran
            take 120130053
            take 120130054
            set item 120231053 count=30
            set item 120231054 count=25
            set item 120230053 count=5
            open spirit_list
            tap spirit_list/list_view[2]/call
            expect visible recruit)");
    expectOver("spirit_list");
    play(R"(wait 2
            tap spirit_list/list_view[1]/use
            tap spirit_all_power/list_view[0]/call
            expect visible recruit)");
    expectOver("spirit_all_power");
}

TEST_F(Heroes, APreviewShowsTheCatalogueAndAnUnknownEffectIsBlank) {
    play("include veteran");
    const settings::ItemRow& hero = settings::Item.at(kAttacker);
    hero_info::openPreview(kAttacker, "shop_hotel");
    const CUiHeroInfo& detail = layout_mgr::get<CUiHeroInfo>();
    EXPECT_EQ(detail.at("hp").text(), format("%d", hero.hp));
    play(R"(expect label exp has "0/"
            expect hidden hero_info/left
            tap skill_1
            expect label skill.exp_max != ""
            tap skill.enter)");

    // The genius skill is an item; the id of the skill behind it stands in that item's second info
    // entry.
    const int talent = settings::Item.at(hero.geniusSkill).info[1].skillId;
    // Changes the loaded table in place, so later readers of this row see the new type too. The
    // same skill_1 is then opened again and must show blanks where exp_max had text before.
    const_cast<settings::SkillRow&>(settings::Skill.at(talent)).buffType = SkillBufferType{9};
    play(R"(tap skill_1
            expect label skill.exp ""
            expect label skill.exp_max ""
            tap skill.enter
            tap hero_info/ok
            expect state home)");
}

TEST_F(Heroes, ACardOpenedByAGuideIsReplacedAtItsOwnPosition) {
    play(R"(include veteran
            tap main/lineup
            wait 0.5)");
    runGuide(10, 2);
    play(R"(tap cardpos_2
            expect state hero_info
            expect no sent FitCard)");
    // The guide's tap has opened the card without sending FitCard. With the guide stopped, the
    // change must still go to position 2, the one tapped under the guide.
    novice_guide::stop();
    play(R"(tap hero_info/change
            tap card_panel[0]/change
            expect sent FitCard tarIdx=2)");
}

TEST_F(Heroes, ATapDuringTheDraggingGuideDoesNotDropWhereTheLastDragEnded) {
    play(R"(include veteran
            tap main/lineup
            wait 0.5
            drag cardpos_1 to cardpos_2)");
    // The drag before this ended on position 2. A tap on position 1 must not be taken for another
    // drop there, which a sent FitCard would show.
    runGuide(6, 1);
    play(R"(tap cardpos_1
            expect state lineup
            expect no sent FitCard)");
}

} // namespace
} // namespace qz
