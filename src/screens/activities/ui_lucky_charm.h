#pragma once

#include <string>

#include "core/value.h"
#include "engine/animation.h"
#include "interface/controls/rich_text_view.h"
#include "interface/widget.h"

namespace qz {

/// The hub's money tree. A use is made by button or, with the switch on, by shaking for two
/// seconds.
class CUiLuckyCharm : public CWidget {
public:
    explicit CUiLuckyCharm(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    /// Takes up the first shake of a use.
    void process(double nowTick) override;

    void onUseLuckyCharmRet(const Value& msgData);

private:
    void setState();
    void showUseUnderWay();
    void onPromptCome(double count);
    void onPromptDisappear();

    void onUseLuckyCharm();
    void onSendMessage();
    void sendUse(int grade);

    void offerTopUpAfterShake(int price);
    void onShakeSendMessage(int shakes);
    void onSetShakeOpen(bool on);
    void armShake();
    void onOpenShake();

    Widget& mTree;
    Widget& mGetMessagePanel;
    Widget& mPrizePanel;
    Widget& mSpend;
    Widget& mOpenShake;
    CRichTextView mPrizeCount;
    engine::Animation& mAnimCharm;

    /// Between enter() and leave(). Shakes made elsewhere must never buy a use.
    bool mIsChosen = false;
    /// A use by button is under way.
    bool mIsEnter = false;
    /// A shake was taken up, and whether it will send a request.
    bool mIsShake = false;
    bool mIsSendMsg = false;
    /// The shake switch.
    bool mShakeState = false;
};

} // namespace qz
