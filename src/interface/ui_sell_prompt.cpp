/*
 * Shows a question with its price and passes the number of the pressed button to the callback
 * given to setup().
 */
#include "interface/ui_sell_prompt.h"

#include "rules/global_resources.h"

namespace qz {

CUiSellPrompt::CUiSellPrompt(const std::string& layout) : CWidget(layout) {
    at("enter_image").setImage(global::SureButtonImage.Normal);
    onTap("exit", &CUiSellPrompt::onButtonPress, 1);
    onTap("cancle", &CUiSellPrompt::onButtonPress, 2);
    onTap("enter", &CUiSellPrompt::onButtonPress, 3);
}

void CUiSellPrompt::setup(std::string_view content, double price,
                          std::function<void(int)> callback) {
    at("content").setText(content);
    at("price").setNumber(price);
    mMessageInfo = std::move(callback);
}

void CUiSellPrompt::onButtonPress(int idx) {
    // The dialog does not close itself here; that is left to the callback, such as the one from
    // routeAnswers().
    if (mMessageInfo)
        mMessageInfo(idx);
}

} // namespace qz
