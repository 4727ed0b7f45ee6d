#pragma once

#include "interface/widget.h"
#include "network/request_lock.h"
#include "screens/heroes/hero_stage.h"

namespace qz {

/// Training: asks the server to propose changes to a card's stats, or to reset them.
class CUiDevelop : public CWidget {
public:
    explicit CUiDevelop(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// A proposal still glowing no longer opens its screen.
    void endSignIn() override;
    /// Shows the card with that bag key.
    void onUpdataHeroInfo(int id);

    /// The reply to the request for a proposal.
    void onDevelopViewRet(const Value& msgData);
    void onCardWashPointRet(const Value& msgData);

private:
    void drawTrainButton();

    void onMode(int mode);
    void onDevelop();
    void onWash();
    void onExit();

    ItemView card() const;
    /// Of one request in the chosen mode, in that mode's currency.
    int price() const;
    bool canPay() const;

    /// Trainings to a request.
    static constexpr int kCount = 1;

    GrowthGlow mGlow;
    RequestLock mRequest;
    int mId = -1;
    int mPotential = 0;
    int mTools = 0;
    bool mUseRmb = false;
    /// False from the request for a proposal until the screen is entered again.
    bool mCanBreak = true;
};

} // namespace qz
