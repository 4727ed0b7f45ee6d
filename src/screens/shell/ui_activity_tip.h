#pragma once

#include "interface/widget.h"
#include "rules/global.h"

namespace qz {

/// The popup that announces a feature which the player's new level has opened.
class CUiCtivityTip : public CWidget {
public:
    explicit CUiCtivityTip(const std::string& layout);

    /// Queues a tip for each feature that opens above `oldLv` and up to `newLv`.
    static void displaytip(int oldLv, int newLv);

private:
    void setdisplaytip(const global::FeatureUnlock& feature);
    void onGo();
    void onClose();

    global::Route mRoute;
};

} // namespace qz
