#pragma once

#include <optional>
#include <vector>

#include "engine/animation.h"
#include "engine/widgets/widget.h"

namespace qz {

/// The eight entries that orbit the water ball. They turn by themselves, and can be dragged and
/// flung. Angles are in degrees, and speeds in degrees for each surroundArray().
class HomeRing {
public:
    /// In the order of their start angles.
    enum class Entry { Soul, Map, Title, Conquer, Active, Recruit, Wormhole, Oracle };

    /// `main` holds the entries' controls and takes the ring's touches.
    explicit HomeRing(engine::Widget& main);

    void resetAngles();
    /// Turns the ring by one step.
    void surroundArray();
    /// The look of an entry: locked, open, or open with something to do.
    void setBadges(Entry entry, bool unlocked, bool waiting = false);
    /// False for an event that belongs to no touch of the ring.
    bool onTouch(engine::WidgetEvent event);

private:
    struct Satellite {
        engine::Widget* widget;
        engine::Animation* unlockedGlow;
        engine::Animation* waitingGlow;
        engine::Animation* lock;
        double angle = 0;
    };
    struct Touch {
        engine::Vec2 startPos;
        double startTime = 0;
        double previousDistance = 0;
    };

    void push();
    void move();
    void fling();
    void hindrance(double speed);
    void setSpeed(double speed);

    engine::Widget& mMain;
    engine::Vec2 mCenter;
    std::vector<Satellite> mSatellites;
    double mSpeed;
    std::optional<Touch> mTouch;
};

} // namespace qz
