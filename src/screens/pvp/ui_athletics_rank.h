#pragma once

#include "engine/animation.h"
#include "interface/widget.h"
#include "rules/records/pvp.h"

namespace qz {

/// The top ten of the arena's ladder.
class CUiAthleticsRank : public CWidget {
public:
    explicit CUiAthleticsRank(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void onUpdataRankInfo(const Rivals& info);

private:
    Widget& mBoard;
    /// Marks the player's own entry.
    engine::Animation& mRing;
};

} // namespace qz
