/*
 * Sets up a playable chessboard of balls over an orange ground. The board is configured first,
 * then built, and then given the touches, which pick up, move and put down a ball. The scene owns
 * the board, and the handlers refer back to it.
 */
#include "engine/shapes.h"
#include "showcase/chessboard.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase::test_battle_ation {

using namespace engine;

namespace {

class BattleScene : public Node {
public:
    BattleScene() {
        auto& board = adopt(make<Chessboard>(), 1);
        board.setName("board");
        board.adopt(make<ColorLayer>(Color{255, 128, 0, 255}, Size{640, 540}), -1);
        // Six balls of 106 take 636 of the ground's 640, which leaves 2 on either side with the
        // offset below; five take 530 of its 540.
        board.setBallSize({106, 106});
        board.setBallUnits(6, 5);
        board.setNumBallTypes(6);
        board.setOffset({2, 2});
        board.setMaxCacheCapacity(60);
        board.setBallBornDropPos(0);
        board.setBallDropSpeed(0.2);
        board.setBallCampMoveSpeed(0.2);
        board.setPickBallOpacity(90);
        board.setResourceFile("assets/scripts/showcase/images/stone/balls.plist",
                              "assets/scripts/showcase/images/stone/balls.png");
        board.initWithBoard();

        // Shared by the end and the cancelling of a touch, so that a picked ball is put down
        // either way.
        const auto put = [&board](Vec2 touch) { board.putBall(touch); };
        board.registerScriptTouchHandler(
            {.began = [&board](Vec2 touch) { return board.pickBall(touch); },
             .moved = [&board](Vec2 touch) { board.moveBall(touch); },
             .ended = put,
             .cancelled = put});
        // The result of a check is ignored here.
        board.registerScriptCheckBallHandler([](std::string_view) {});
    }
};

} // namespace

CaseScene test() {
    return {make<BattleScene>()};
}

} // namespace qz::showcase::test_battle_ation
