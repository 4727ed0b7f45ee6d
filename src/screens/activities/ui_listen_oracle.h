#pragma once

#include <string>

#include "interface/widget.h"

namespace qz {

/// The hub's page of six sites on which heroes listen to the oracle and gain experience. It runs no
/// clock of its own: all it shows comes from the player's `listen` list. Sites count from 1.
class CUiListenOracle : public CWidget {
public:
    explicit CUiListenOracle(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// The server has replaced the `listen` list.
    void onUpdataListenNodeInfor();

private:
    Widget& siteWidget(int site) const;
    void onReset();
    void onDisppearListenInfor();
    void onUpdataListenNode(int site);
    void select(int site);
    void onSetListenHeroInfor(int site);

    void onAddHero(int site);
    void onListen(int site);
    void onStop(int site);
    void onAddTime();
    void onChangeHero();
    void offerNextSite();
    void offerChooser(int site);

    Widget& mlistenHeroInfor;
    /// The selected site, or 0.
    int mChooseHeroIndex = 0;
};

} // namespace qz
