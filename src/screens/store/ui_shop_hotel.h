#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "consts/egame.h"
#include "interface/widget.h"

namespace qz {
namespace engine {
class Animation;
class ParticleSystem;
} // namespace engine

/// The tavern: four heroes on offer, and a roulette that summons one of them.
class CUiShopHotel : public CWidget {
public:
    explicit CUiShopHotel(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    void onVisible(bool visible) override;
    void process(double nowTick) override;
    void endSignIn() override;

    void refresh();
    void onSummonCardRet(int gotCard, int newCard);
    /// The reply's other number, which the tavern keeps and does not use.
    int newCard() const { return mNewCard; }

private:
    /// The controls of a face, and its animations.
    struct FaceView {
        Widget* panel = nullptr;
        Widget* round = nullptr;
        Widget* mask = nullptr;
        Widget* img = nullptr;
        Widget* lock = nullptr;
        engine::Handle<engine::Animation> anim;
        engine::Handle<engine::Animation> lockAnim;
    };

    void drawFace(int order);
    void drawLock(int order);
    /// Lights one face and dims the others, or lights all.
    void switchFace(std::optional<int> order);
    void setControlsBlocked(bool blocked);

    void onSummon();
    void stepRoulette(double nowTick);
    void reveal();
    void onRevealed();
    void announce(const std::string& heroName);
    /// Ends a summon that has taken too long.
    void reset();

    bool canPay(int price);
    void onRefresh();
    void onLockCard(int order);
    void onShowInfo(Widget& image, WidgetEvent event, int order);

    /// In the order of tavern::kFaces, which `order` counts from 0.
    std::array<FaceView, 4> mFaces;
    std::map<Quality, engine::ParticleSystem*> mStaticP;
    /// The roulette runs.
    bool mSummoning = false;
    /// No summon is under way, and no box about the price is up.
    bool mEnded = true;
    int mOrder = 0;
    std::optional<int> mEndOrder;
    double mOrderTimer = 0;
    int mGotCard = 0;
    int mNewCard = 0;
    /// The stop animation, then the reveal, while they play.
    engine::Handle<engine::Animation> mSummonEffect;
};

namespace ui_shop_hotel {

/// True: the player has earned a summon to give away, which the next reveal announces.
void setFlag(bool flag);

} // namespace ui_shop_hotel
} // namespace qz
