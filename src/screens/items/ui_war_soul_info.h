#pragma once

#include <set>

#include "interface/common_fun_display.h"
#include "interface/widget.h"
#include "rules/growth.h"

namespace qz {

/// Feeds spare heroes and chips to the war soul chosen in the list, with a preview of the result.
class CUiWarSoulInfo : public CWidget {
public:
    explicit CUiWarSoulInfo(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Runs the gauge towards the preview.
    void process(double nowTick) override;
    /// Starts afresh from the player's records, with nothing selected.
    void onUpdataSoulInfo();

private:
    /// One of the two lists of what can be fed.
    struct Fodder {
        ItemType type;
        ListView& list;
        /// Bag keys, in row order.
        std::vector<int> keys = {};
        /// Rows.
        std::set<int> selected = {};

        ItemView at(int index) const { return bag(type).at(keys.at(index)); }
        void refill(std::vector<int> newKeys);
    };

    Fodder bindFodder(ItemType type, std::string_view placeholder);
    Fodder& fodder(ItemType type) { return type == ItemType::Card ? mHeroes : mSouls; }
    void drawFodder(Widget& row, const Fodder& from, int index);
    /// Recomputes the preview from the stored values and the selection.
    void onUpdataInfo();
    void stepGauge();

    void onToggleFodder(int index, ItemType type);
    void onFeed();

    /// Null until a war soul has been chosen.
    const settings::PlayerBufferRow* soul() const;

    Fodder mHeroes;
    Fodder mSouls;
    common_fun::MaskBar& mBall;
    int mSoulId = 0;
    growth::WarSoulProgress mPreview;
    /// What the gauge shows on its way to the preview.
    int mShownLevel = 0;
    int mShownPercent = 0;
    bool mStepsThisFrame = false;
};

} // namespace qz
