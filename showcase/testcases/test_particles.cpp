/*
 * Launches a particle sun at each touch and replaces it with an explosion when it arrives. Every
 * sun has its own sequence of a flight and a call, so several can be under way at once.
 */
#include "engine/action.h"
#include "engine/particles.h"
#include "engine/widgets/layer.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase::test_particles {

using namespace engine;

namespace {

constexpr double kFlightTime = 1;

/// Each touch sends a small sun from the corner, which explodes where the touch was.
class CTestScene : public Node {
public:
    CTestScene() {
        add<Layer>().setTouchHandler({.began = [this](Vec2 touch) {
            launch(touch);
            return true;
        }});
    }

private:
    void launch(Vec2 goal) {
        auto& sun = add<ParticleSystem>("resource/particles/SmallSun.plist");
        sun.setImage(Image("resource/particles/particles.png").cut({0, 0, 32, 32}));
        // The sun starts at the origin, so moving it by the goal also brings it to the goal.
        sun.run(sequence(moveBy(kFlightTime, goal), call([this, &sun] { explode(sun); })));
    }

    void explode(Node& sun) {
        auto& explosion = add<ParticleSystem>("resource/particles/explosion.plist");
        explosion.setImage(Image("resource/particles/explosion.png").cut({0, 0, 64, 64}));
        // Taken from the sun while it still exists; it is removed last.
        explosion.setPosition(sun.position());
        // Lets a finished explosion leave the scene, which would otherwise gather one for each
        // touch.
        explosion.setRemovesWhenDone(true);
        sun.remove();
    }
};

} // namespace

CaseScene test() {
    return {make<CTestScene>()};
}

} // namespace qz::showcase::test_particles
