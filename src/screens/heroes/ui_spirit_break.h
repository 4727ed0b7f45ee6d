#pragma once

#include <optional>

#include "interface/widget.h"
#include "network/request_lock.h"
#include "rules/growth.h"
#include "screens/heroes/hero_stage.h"

namespace qz {

/// Break-through: spends the chips of an owned hero for potential points.
class CUiSpiritBreak : public CWidget {
public:
    /// Where the screen was opened from. Any other origin is a quality of universal chips.
    static constexpr int kFromHeroList = -1;
    static constexpr int kFromSpiritList = 0;

    explicit CUiSpiritBreak(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Shows the hero of the chip stack with bag key `id`.
    void onUpdataHeroInfo(int id, int origin = kFromSpiritList);
    void onBreakHeroRet(const Value& reply);

private:
    /// The last full drawing, from which a break that uses up the stack is shown.
    struct Shown {
        int heroId = 0;
        int floor = 0;
        int potential = 0;
        int chips = 0;
    };

    void drawStack(const growth::SoulStack& stack);
    void drawProgress();
    void drawBreakButton();
    void showGain(const Value& reply);
    void setGainVisible(bool visible);

    void onBreak();
    void explainRefusal(std::string_view toHeroes, std::string_view toSouls);
    void sendBreak();
    void onExit();

    /// None once the stack has left the bag.
    std::optional<growth::SoulStack> stack() const;

    GrowthGlow mGlow;
    RequestLock mRequest;
    int mChipId = 0;
    int mOrigin = kFromSpiritList;
    Shown mData;
    /// False from the request until the end of the glow.
    bool mCanBreak = true;
};

/// Switches to the state "spirit_break" and shows the hero of that chip stack.
void openBreakThrough(int chipKey, int origin);

} // namespace qz
