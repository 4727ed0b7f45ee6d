#pragma once

#include <vector>

#include "interface/widget.h"
#include "rules/records/battle_report.h"

namespace qz {

namespace settings {
struct ItemRow;
}

/// The result of a stage or worm-hole battle: stars, what the heroes gained, and the loot.
class CUiResult : public CWidget {
public:
    explicit CUiResult(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;

    /// Draws the battle that was played last. The battle router calls it after the switch.
    void updateInfo();

private:
    void playFanfare(const BattleReportView& report);
    void showStar(int number);
    void showBanner(bool won, int stars);
    void drawHeroes(const BattleReportView& report);
    void drawGrowth(Widget& cell, const ExpGainView& gain);
    void drawLoot();
    void keepAnimation(std::string_view path, engine::Vec2 position, int z);
    void stopShow();

    void onLookEquip(int cell);
    void drawDetailValues(const settings::ItemRow& item);
    void onVideo();
    void onClose();

    Widget& mDetail;
    std::vector<engine::Handle<>> mAnimations;
};

} // namespace qz
