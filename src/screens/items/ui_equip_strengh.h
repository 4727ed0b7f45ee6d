#pragma once

#include <string>

#include "engine/animation.h"
#include "network/request_lock.h"
#include "screens/items/smithy.h"

namespace qz {

/// Strengthens one piece: a request at a time, or again and again in the one-key mode.
class CUiEquipStrengh : public CWidget {
public:
    explicit CUiEquipStrengh(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    /// Sends the one-key mode's next request when it is due.
    void process(double nowTick) override;

    /// Shows the piece in bag slot `id`. With the card that wears it, closing leads back to that
    /// hero's detail, whose return tag `lastState` is.
    void onSetEquipStrenghShow(int id, int cardId = 0, std::string lastState = {});
    void onEquipStrenghRet(const Value& msgData);

private:
    struct Values {
        int forge = 0;
        double attr = 0;
        double speed = 0;
    };

    /// With the values shown last as the old ones, or with the present ones on both sides.
    void drawPiece(bool compare);
    void drawValues(const Values& old, const Values& now);
    void playGain(int levels);
    void showGain(bool shown);
    void setOneKey(bool on);

    void onStrengh();
    void onOneStrengh();
    void onStop();
    void onExit();
    void onGlowEnd();
    /// Whether a press may start something; if so, the screen is locked.
    bool beginPress();
    void unlock();
    void send();

    ItemView piece() const;

    smithy::Showpiece mStrenghBack;
    smithy::Glow mGlow;
    engine::Animation& mStrenghAnim;
    engine::Animation& mBigAnim;
    engine::Animation& mSmallAnim;

    int mEquipStrenghId = 0;
    int mCardId = 0;
    std::string mLastState;
    Values mShown;
    /// False from a press until the glow of its reply has ended.
    bool mCanStrengh = true;
    bool mUseOneStrengh = false;
    /// The one-key mode's next request is due.
    bool mContinue = false;
    RequestLock mRequest;
};

} // namespace qz
