#pragma once

#include <optional>
#include <string>

#include "interface/widget.h"

namespace qz {
namespace settings {
struct ExploreSceneRow;
struct SceneRow;
} // namespace settings

/// The world map: the five worlds, the chapters of one of them, and its star boxes.
class CUiExplore : public CWidget {
public:
    explicit CUiExplore(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;

    /// The world shown; 0 before the first entry.
    int getExploreId() const { return mChooseExploreId; }
    void setExploreId(int id);
    /// The chapter chosen for the stage challenge; 0 until there is one.
    int getSceneId() const { return mSceneId; }
    void setSceneId(int id) { mSceneId = id; }

    void onPlayerInfor();
    void onGetStarPrizeRet(int idx);

private:
    /// A touch on a chapter button, which becomes a tap or a long press.
    struct Press {
        bool isEnter = false;
        double pushTime = 0;
        int pushId = 0;
    };

    void onReset();
    void hidePanels();
    /// Null where the world shown has no such chapter.
    const settings::SceneRow* chapterAt(int position) const;
    std::optional<int> confirmCurrentSceneId() const;

    void onSetExploreInfor();
    void onUpdataExploreInfor();
    void drawChapter(int position, const settings::SceneRow& chapter);
    void drawTrail();
    void drawStarBoxes(const settings::ExploreSceneRow& world);
    void showPrizePanel(int position);

    void onExploreTitle();
    void onChooseExplore(int world);
    void onSceneInforAndNnter(Widget& button, WidgetEvent event, int position);
    void onChapterTap(int position);
    void onStarBox(int position);
    void onShakeExplore();
    void challenge(int sceneId);

    Widget& mPrizePanel;
    const engine::Vec2 mPrizePanelHome;
    int mChooseExploreId = 0;
    int mSceneId = 0;
    int mExploreCount = 1;
    Press mPress;
};

} // namespace qz
