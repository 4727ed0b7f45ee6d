/*
 * Opens the potion prompts directly, with stub answers in place of a screen's own, and plays taps
 * against them. Each stub writes its name to mAnswers and returns whether the prompt is to close,
 * so the list shows which taps reached a callback and in what order.
 */
#include "consts/game_set.h"
#include "rules/records/item.h"
#include "screens/shell/ui_potion_prompts.h"
#include "support/client_test.h"

namespace qz {
namespace {

class PotionPrompts : public test::ClientTest {
protected:
    std::function<bool()> answer(std::string name, bool closes) {
        return [this, name, closes] {
            mAnswers.push_back(name);
            return closes;
        };
    }

    void askForStamina() {
        prompt::staminaNonePrompt(nullptr,
                                  {answer("go", false), answer("use", true), answer("exit", true)});
    }

    std::vector<std::string> mAnswers;
};

TEST_F(PotionPrompts, APotionIsDrunkAtOnce) {
    play("include veteran\n set player energy=0");
    prompt::energyNonePrompt(nullptr, {answer("use", true), answer("exit", true)});
    play(R"(tap energy_prompt/use
            expect sent CS_UseItem isSpeed=true type=2
            expect text "使用精力药水获得10点精力值！"
            expect record player_infor.energy 10
            expect not visible energy_prompt)");
    // The prompt used the potion itself, so neither callback ran.
    EXPECT_TRUE(mAnswers.empty());
}

TEST_F(PotionPrompts, TheDailyCapCountsOnlyWhileThereIsAPotion) {
    play(R"(include veteran
            set player vip=0 useItemInfo={"1":3} dayTimeDine=0)");
    askForStamina();
    play(R"(expect grey stamina_prompt/go
            tap stamina_prompt/use
            expect text "今天体力药水服用次数已用完！"
            expect nothing sent
            tap stamina_prompt/go
            tap stamina_prompt/exit)");

    bag(ItemType::Prop).findType(GameSet.RegainStamina).setCount(0);
    askForStamina();
    play(R"(expect grey stamina_prompt/use
            tap stamina_prompt/use
            expect nothing sent
            expect not visible stamina_prompt)");
    // The refused tap on use in the first prompt left no entry. Answering go returned false, so
    // exit could still be tapped; use came from the second prompt, with no potion left.
    EXPECT_EQ(mAnswers, (std::vector<std::string>{"go", "exit", "use"}));
}

} // namespace
} // namespace qz
