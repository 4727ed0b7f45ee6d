#pragma once

#include <vector>

#include "interface/widget.h"

namespace qz {

/// The players near the player's own rank, who can be challenged without a draw.
class CUiAthleticsNowaday : public CWidget {
public:
    explicit CUiAthleticsNowaday(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    void onUpdataNowadayInfo();
    void onChallenge(int face);

    /// The ranks on show, the best first.
    std::vector<int> mNowadayList;
};

} // namespace qz
