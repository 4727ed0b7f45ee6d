#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/holder.h"
#include "interface/controls/guide_conditions.h"
#include "interface/controls/guide_overlay.h"
#include "interface/controls/guide_region.h"

namespace qz::novice_guide {

/// The state behind novice_guide.h. guide_engine.cpp runs the guides; guide_filter.cpp decides
/// which input gets through meanwhile.
class CNoviceGuide : public Holder {
public:
    /// Starts the first guide that is due, if nothing stands in the way.
    void checkGuides();
    void stop();
    /// Forgets what was learnt from the tables and the player's record.
    void reset();

    std::optional<int> guide() const { return mRun.guide; }
    bool isBuzy() const { return mBuzy; }
    bool isGuided(int id) const;
    Triggers& triggers() { return mRun.triggers; }

    bool onControlEvent(WidgetEvent event, Widget& control);
    bool shaked();

private:
    using Step = settings::NoviceGuideStepRow;

    /// Everything that is forgotten when a guide ends.
    struct Run {
        std::optional<int> guide;
        int step = 0;             ///< from 1
        bool delay = false;       ///< the step's positive delay has not run out
        bool wait = false;        ///< for a tap anywhere
        bool waitShake = false;   ///< for a shake
        bool waitClickUp = false; ///< for the release of a press inside `region`
        Region region;
        Region regionUp;
        /// The control path of the drawn step's touch region, while that step is drawn.
        std::string touchPath;
        /// The control paths among the drawn step's regions, however its touch is given.
        std::vector<std::string> paths;
        /// When the step started, on the millisecond clock; none when the pause doesn't apply.
        std::optional<std::int64_t> lastTime;
        Triggers triggers;
    };

    void initialize();
    std::optional<int> findDueGuide();
    void startGuide(int id);
    void runStep();
    void draw(const Step& step);
    bool drawRegions(const Step& step);
    void doGuideContent(const Step& step);
    /// False when it is refused: too soon after the step started, or without a link.
    bool runNextStep();
    bool runNextStepAtOnce();
    /// `mayBeDone`: a guide that ends on its last step counts as done.
    void endGuide(bool mayBeDone = true);
    void giveWay();
    /// Gives way when a control that the drawn step lights or touches lies on a screen that has
    /// been left.
    void giveWayIfStranded();
    void abandon();
    void setGuided(int id);

    bool onTouchBegan(engine::Vec2 point);
    void onTouchEnded();
    bool passes(WidgetEvent event, Widget& control);
    bool liesAboveOverlay(const Widget& control) const;
    bool liesOnPopupOverTarget(const Widget& control) const;
    const engine::Node* coverOfTarget() const;
    bool passesPush(const Widget& control) const;
    std::optional<bool> passesDrop(const Widget& control);
    std::optional<bool> passesTap(const Widget& control);

    Run mRun;
    bool mBuzy = false;
    /// Guides whose data names what doesn't exist. They are not offered again.
    std::set<int> mBroken;
    /// Guides that gave way. Each is offered again once its conditions have failed to hold, so
    /// that one giving way on the screen that starts it doesn't start again at every frame.
    std::set<int> mGaveWay;
    engine::Handle<GuideOverlay> mOverlay;
};

/// The state of the battle screens, in which the tutorial neither starts nor filters anything.
bool isInBattle();

} // namespace qz::novice_guide
