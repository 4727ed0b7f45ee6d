#pragma once

#include "engine/shapes.h"
#include "interface/widget.h"

namespace qz::settings {
struct NoviceGuideStepRow;
}

namespace qz::novice_guide {

/// What a guide draws: the dimming, the frame around the lit region, the step's animation and the
/// dialogue screen. It lies in the root scene for the whole run, hidden between guides.
class GuideOverlay : public engine::Layer {
public:
    /// Adds the overlay to the root scene, and the dialogue screen over it.
    static GuideOverlay& create();
    GuideOverlay();

    /// Dims the window except for `lit`.
    void drawBackground(const engine::Rect& lit);
    void addHighlight(const engine::Rect& lit);
    void removeHighlight();
    /// Does nothing for a step that names no animation file.
    void addAnimation(const settings::NoviceGuideStepRow& step);
    void removeAnimation();

    /// Shows the dialogue screen with the one bubble of `side` ("左" or "右") at height `y`.
    void say(const std::string& side, const std::string& content, double y);
    void setDialogueVisible(bool visible);
    bool isDialogue(const engine::Node& node) const { return mDialogue.get() == &node; }

    /// Takes away everything that a guide has shown.
    void clear();

private:
    engine::DrawNode& mBackground;
    engine::Handle<> mHighlight;
    engine::Handle<> mAnimation;
    engine::Handle<CWidget> mDialogue;
};

} // namespace qz::novice_guide
