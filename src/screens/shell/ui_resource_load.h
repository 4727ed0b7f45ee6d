#pragma once

#include "interface/layout_mgr.h"

namespace qz {

/// The loading screen. It builds one preloaded screen a frame, then leads to the login. On a phone
/// it also stays behind the account kit, with a button that opens the kit again.
class CUiResourceLoad : public CWidget, public layout_mgr::LoadBar {
public:
    explicit CUiResourceLoad(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void process(double nowTick) override;

    /// Starts the preloading from the first screen, or stops it.
    void setLoad(bool load);
    void setLoadBar(double percent) override;
    void setEnterVisible(bool visible);

private:
    void finishLoading();

    Widget& mLoadingBar;
    bool mLoadResource = false;
    int mLoadResourceIndex = 1;
};

} // namespace qz
