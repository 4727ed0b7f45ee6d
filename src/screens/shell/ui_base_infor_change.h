#pragma once

#include "interface/widget.h"

namespace qz {

/// The dialog in which the player picks one of the six heads.
class CUiBaseInforChange : public CWidget {
public:
    explicit CUiBaseInforChange(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// The server has answered, with whatever result.
    void onSetIconRet();

private:
    Widget& head(int number) const;
    void choose(int number);
    void onEnsure();

    /// From 1; 0 is none.
    int mChooseId = 0;
};

} // namespace qz
