#pragma once

#include <array>
#include <string>

#include "consts/egame.h"
#include "core/value.h"
#include "interface/widget.h"

namespace qz {
namespace engine {
class PageView;
}

/// The activities hub: five pages side by side under a strip of their icons.
///
/// A page is a CWidget of 640 x 674 points that the hub builds and owns. It gets enter() when it is
/// chosen, leave() when another one is or the hub's state ends (both with empty state names), and
/// process() every frame, shown or not.
class CUiActive : public CWidget {
public:
    explicit CUiActive(const std::string& layout);

    void leave(const std::string& state, const std::string& next) override;
    /// Passes it on to every page.
    void endSignIn() override;
    void process(double nowTick) override;

    /// Chooses a page and enters it, also when it is the chosen one already.
    void onReSet(ActiveType page);
    ActiveType onGetChoose() const { return mChoose; }
    /// The page at a position counted from 1.
    CWidget& returnActive(int position) const;
    /// A page as its class: `hub.page<CUiConquer>(ActiveType::Conquer)`.
    template <class Page>
    Page& page(ActiveType type) const {
        return dynamic_cast<Page&>(returnActive(toInt(type) + 1));
    }

    /// For states that show the hub's header over a screen of their own. onReSet() undoes it.
    void onSetPageViewVisible(bool visible);
    /// Raises or lowers a cover that keeps touches from the hub.
    void setTouthView(bool show);

    /// Redraws the header and the strip.
    void updataActive();
    /// Redraws the header. The strip shows the new glows when it is next filled.
    void onPlayerInfor();

    // The replies that belong to a page
    void onUseLuckyCharmRet(const Value& msgData);
    void onUpdataListenNodeInfor();
    void onWormholesBeginRet(const Value& msgData);
    void onWormholesEndRet(const Value& msgData);
    void onEatRet(const Value& msgData);

private:
    static constexpr int kActiveCount = toInt(ActiveType::Conquer) + 1;

    void addPages();
    void showStrip();
    void drawIcon(Widget& slot, int index);
    void updateMealWindows();
    void onPageEvent(Widget& view, WidgetEvent event);

    ListView& mListView;
    engine::PageView& mPageView;
    ActiveType mChoose = ActiveType::LuckyCharm;
    std::array<bool, kActiveCount> mNodeActive{};
    std::vector<CWidget*> mActivePage;
    double mLastTime = 0;
};

/// Brings the player to a page of the hub. The caller gates the level if it wants to.
void openActivity(ActiveType page);

} // namespace qz
