#pragma once

#include "core/value.h"
#include "interface/inner_popup.h"
#include "network/request_lock.h"
#include "rules/records/item.h"
#include "screens/heroes/inherit_stage.h"

namespace qz {

/// An inheritance itself: the choice of the rune, the preview, the request and its result.
class CUiInheritView : public CWidget {
public:
    explicit CUiInheritView(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// An absorption under way no longer shows its result.
    void endSignIn() override;
    /// Shows the destination beside the fodder with that bag key.
    void onUpdataInheritViewInfo(int chooseInherit);
    void onInheritRet(const Value& msgData);

    /// One of the two kinds of rune.
    struct Rune;

private:
    void reset();
    void drawRunePlace();
    void drawRuneOffer(const Rune& rune);
    void drawInheritButton(bool normal);
    void setInheritLv();
    void showResult(const Value& gains);
    void drawGain(const std::string& stat, double value, double gain);

    void onRunePlace();
    void onUseRune(const Rune* rune);
    void closeRuneChooser();
    void onInherit();
    void onFodderPlace();
    void onExit();

    ItemView fodder() const;
    const Rune& chosenRune() const;

    InheritStage mStage;
    InnerPopup mRuneChooser;
    RequestLock mRequest;
    /// The fodder's bag key, or 0.
    int mInheritChooseHero = 0;
    /// Whether the perfect rune is chosen.
    bool mIsUseHighCard = true;
    /// False from the request until its result is shown.
    bool mCanBreak = true;
};

} // namespace qz
