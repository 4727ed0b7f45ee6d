#pragma once

#include <functional>

#include "engine/animation.h"
#include "interface/widget.h"

namespace qz {

/// The two portraits of an inheritance, and the animation in which one absorbs the other. Its
/// screen holds it as a member.
class InheritStage : public Holder {
public:
    explicit InheritStage(const Widget& screen);

    /// Puts both heroes on the stage, and ends an absorption that is still running.
    void show(const std::string& heroImage, const std::string& fodderImage);
    /// `onEnd` follows after 5.34 s, when the fodder's place is empty again.
    void absorb(std::function<void()> onEnd);
    /// Ends an absorption where it is, without `onEnd`, and empties the stage.
    void clear();

private:
    void dissolveFodder();
    void pulseHero(const std::function<void()>& onEnd);

    Widget& mHero;
    const float mHeroScale;
    engine::Animation& mSilhouette;
    /// Hides what sinks into the fodder's pedestal.
    engine::Node& mClip;
    engine::Animation& mLowerEffect;
    engine::Animation& mUpperEffect;
    engine::Handle<> mInheritHero;
};

} // namespace qz
