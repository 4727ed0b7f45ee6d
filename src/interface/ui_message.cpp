/*
 * Shows a text with up to three buttons and reports a press by its token. setup() stores the
 * tokens and the callback, and onButtonPress() looks the token up by the button's position.
 */
#include "interface/ui_message.h"

#include "interface/all_message_box.h"
#include "rules/global_resources.h"

namespace qz {
namespace {

constexpr std::array<const char*, 3> kButtons{"btn1", "btn2", "btn3"};

} // namespace

CUiMessage::CUiMessage(const std::string& layout) : CWidget(layout) {
    at("btn1.btn1_image").setImage(global::SureButtonImage.Normal);
    at("btn2.btn2_image").setImage(global::SureButtonImage.Normal);
    for (std::size_t position = 0; position < kButtons.size(); ++position)
        onTap(kButtons[position], &CUiMessage::onButtonPress, position);
}

void CUiMessage::setup(std::string_view content, Style style, Callback callback) {
    mStyle = std::move(style);
    mCallback = std::move(callback);
    at("content").setText(content);
    // An empty token hides its button, so the tokens {"ok", "", ""} leave only the left one.
    for (std::size_t position = 0; position < kButtons.size(); ++position)
        at(kButtons[position]).setVisible(!mStyle[position].empty());
}

void CUiMessage::onButtonPress(std::size_t position) {
    // Only a box marked by markQueued() holds an entry in the queue to release.
    if (mQueued)
        all_message_box::delMessageBox();
    destroy();
    if (mCallback)
        mCallback(mStyle[position]);
}

} // namespace qz
