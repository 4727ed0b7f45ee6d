#include "engine/node.h"
#include "interface/scene.h"
#include "screens/shell/home_water_ball.h"
#include "support/client_test.h"

namespace qz {
namespace {

class WaterBall : public test::ClientTest {
protected:
    /// A ball built anew, as the hub builds it, beside the one that has been filling.
    HomeWaterBall& rebuild() {
        mBall.emplace(scene::instance(), engine::Vec2{320, 480});
        return *mBall;
    }

    static double levelOf(const HomeWaterBall& ball) {
        return dynamic_cast<const common_fun::MaskBar&>(ball.water()).getSchedule();
    }

    std::optional<HomeWaterBall> mBall;
};

TEST_F(WaterBall, ABallBuiltAnewShowsTheRealLevelAndCannotBeClaimedBeforeItIsFull) {
    // Twenty steps of the first fill, six seconds each.
    play(R"(include veteran
            repeat 21
              skip 6
            end)");
    HomeWaterBall& ball = rebuild();
    EXPECT_GT(levelOf(ball), 10);
    EXPECT_LT(levelOf(ball), 30);
    ball.onRelease({320, 480}, {320, 480});
    play("wait 0.2\n expect not received SC_MainPrizeRet");

    play(R"(repeat 85
              skip 6
            end)");
    HomeWaterBall& full = rebuild();
    EXPECT_EQ(levelOf(full), 100);
    full.onRelease({320, 480}, {320, 480});
    play("wait 0.2\n expect received SC_MainPrizeRet result=@Ok");
}

} // namespace
} // namespace qz
