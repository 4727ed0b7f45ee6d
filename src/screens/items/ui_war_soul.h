#pragma once

#include "interface/widget.h"
#include "rules/growth.h"

namespace qz {

/// The five war souls, each with its level, effect and points.
class CUiWarSoul : public CWidget {
public:
    explicit CUiWarSoul(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// The war soul chosen for feeding; 0 before the first choice.
    int getSelectId() const { return mSelectId; }

private:
    void onUpgrade(int index);

    ListView& mListView;
    int mSelectId = 0;
};

/// What the player record holds of a war soul.
growth::WarSoulProgress storedProgress(int soulId);
/// Fills the component `WarSoulSummary`.
void drawWarSoul(Widget& summary, const settings::PlayerBufferRow& soul,
                 growth::WarSoulProgress progress);

} // namespace qz
