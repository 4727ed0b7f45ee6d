#pragma once

#include "engine/animation.h"
#include "interface/widget.h"

namespace qz {

/// Role creation: the first story, the opening battle, the second story, and the choice of a name.
class CUiUnionName : public CWidget {
public:
    /// Starts the first story.
    explicit CUiUnionName(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;

    /// Starts the first story again.
    void loadAnim();
    /// The server has taken the name.
    void onEnterName();

private:
    void loadAnim2();
    void playStory(std::string_view path);
    void showStory(bool shown);
    void endStory();
    void onRandomName();
    void onCreate();

    engine::Handle<engine::Animation> mAnim;
    /// The current story is the first one.
    bool misAnim = true;
};

} // namespace qz
