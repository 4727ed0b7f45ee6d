#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/value.h"
#include "interface/inner_popup.h"

namespace qz {

/// The sweep, shown over the stage challenge: the box that asks how often to repeat a won elite or
/// boss stage, and the panel with the rewards and the waiting time that follows.
class CUiRaid : public CWidget {
public:
    explicit CUiRaid(const std::string& layout);

    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;

    /// Whether a sweep runs.
    static bool isRanid();
    /// The time left, as the panel shows it.
    std::string timeText() const;

    /// Opens the count box or, while a sweep runs, offers to finish it.
    void displayBox();
    void raidsReward(const Value& msg);
    void refreshRewards();

private:
    void drawStage();
    void drawTime(const std::string& minutes, const std::string& second);
    void drawReward(Widget& entry, int index);
    void countDown();

    void onChangeStage();
    void onStart();
    void onCancel();
    void onComplete();
    void offerFinish(std::string_view title, std::string_view question);

    ListView& mView;
    InnerPopup mBox;
    engine::Handle<> mSelectAnim;
    /// The stages that the open box can sweep, and the one that it shows.
    std::vector<int> mIds;
    int mRaidId = 0;
    int mSecondsLeft = 0;
    int mDots = 1;
    std::int64_t mLastSecond = 0;
    Value mReward;
};

} // namespace qz
