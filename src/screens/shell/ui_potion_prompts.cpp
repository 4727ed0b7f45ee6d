/*
 * Builds the two dialogs for a player out of stamina or energy, on one base that draws the potion
 * and decides what its button does. The base counts the potions in the bag once, at construction.
 * With one in stock, the use button sends the request and closes the dialog. Without one it
 * answers like the other buttons, through the routine given to setup().
 */
#include "screens/shell/ui_potion_prompts.h"

#include "consts/game_set.h"
#include "network/network_mgr.h"
#include "rules/potions.h"
#include "rules/records/item.h"
#include "screens/activities/ui_dine_together.h"

namespace qz {

CUiPotionPrompt::CUiPotionPrompt(const std::string& layout, const Potion& potion,
                                 const std::vector<std::string>& buttons)
    : CWidget(layout), mPotion(potion) {
    // Numbers follow the order of the list: {"go", "use", "exit"} makes use 2, while {"use",
    // "exit"} makes it 1. Reordering a list therefore changes which answer a button gives.
    int number = 0;
    for (const std::string& button : buttons)
        onTap(button, button == "use" ? &CUiPotionPrompt::onUse : &CUiPotionPrompt::onButton,
              ++number);
    at("use").setImage(potion.image);
    at("use.out_line").setImage("loadui/widgets/case_outline_15.png");
    onSetTexture();
}

void CUiPotionPrompt::onSetTexture() {
    mPotionCount = bag(ItemType::Prop).findType(mPotion.typeId).count();
    at("use").setGrey(mPotionCount <= 0);
    at("use.out_line").setGrey(mPotionCount <= 0);
}

void CUiPotionPrompt::onButton(int number) {
    // Empty until setup() has run, and calling an empty std::function would throw.
    if (mMessageInfo)
        mMessageInfo(number);
}

void CUiPotionPrompt::onUse(int number) {
    if (mPotionCount <= 0)
        return onButton(number);
    // Tested before anything is sent, so a capped player keeps the potion, reads the text of this
    // kind, and still has the dialog open.
    if (!isBelowPotionCap(player(), mPotion.kind))
        return prompt::show(mPotion.cappedText);
    // The request names the kind of attribute to restore; typeId serves only to count the bag.
    network_mgr::send("CS_UseItem", Value::table({{"isSpeed", true}, {"type", mPotion.kind}}));
    destroy();
}

CUiStaminaPrompt::CUiStaminaPrompt(const std::string& layout)
    : CUiPotionPrompt(layout,
                      {ToolRegainAttrType::Stamina, GameSet.RegainStamina,
                       "images/tools/a/tools_a_15001.png", "今天体力药水服用次数已用完！"},
                      {"go", "use", "exit"}) {
    at("go").setImage("loadui/activity/activity_icon_02.png");
    at("go").setGrey(!CUiDineTogether::getCanEat());
}

CUiEnergyPrompt::CUiEnergyPrompt(const std::string& layout)
    : CUiPotionPrompt(layout,
                      {ToolRegainAttrType::Energy, GameSet.RegaimEnergy,
                       "images/tools/a/tools_a_15002.png", "今天精力药水服用次数已用完！"},
                      {"use", "exit"}) {}

namespace prompt {

void staminaNonePrompt(const Holder* sender, Answers answers) {
    auto& dialog = openDialog<CUiStaminaPrompt>("layouts/message_08.json");
    // The routine is made from the open dialog, so it can be set only after the dialog exists.
    dialog.setup(routeAnswers(dialog, sender, std::move(answers)));
}

void energyNonePrompt(const Holder* sender, Answers answers) {
    auto& dialog = openDialog<CUiEnergyPrompt>("layouts/message_10.json");
    dialog.setup(routeAnswers(dialog, sender, std::move(answers)));
}

} // namespace prompt
} // namespace qz
