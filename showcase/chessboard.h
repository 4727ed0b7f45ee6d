#pragma once

#include "engine/image.h"
#include "engine/widgets/layer.h"

namespace qz::engine {
class Sprite;
}

namespace qz::showcase {

/// A match-3 board. A picked ball changes places with each ball that it is dragged over; once it is
/// put down, lines of three or more vanish, the rest fall, and new balls drop in, until no line is
/// left. Make the settings, then call initWithBoard().
class Chessboard : public engine::Layer {
public:
    /// Columns count from the left and rows from the bottom, both from 0.
    struct Cell {
        int column = 0;
        int row = 0;

        bool operator==(const Cell&) const = default;
    };

    void setBallSize(engine::Size size) { mBallSize = size; }
    void setBallUnits(int columns, int rows) { mUnits = {columns, rows}; }
    void setNumBallTypes(int count) { mTypeCount = count; }
    /// From the board's corner to that of its first ball.
    void setOffset(engine::Vec2 offset) { mOffset = offset; }
    /// How many vanished balls are kept for reuse.
    void setMaxCacheCapacity(std::size_t count) { mCacheCapacity = count; }
    /// How far above the top row new balls are born.
    void setBallBornDropPos(float height) { mBornHeight = height; }
    /// The seconds of a fall, and of a change of places.
    void setBallDropSpeed(double seconds) { mDropTime = seconds; }
    void setBallCampMoveSpeed(double seconds) { mSwapTime = seconds; }
    void setPickBallOpacity(int opacity) { mPickedOpacity = opacity; }
    /// The frame file is JSON: {"frames": [[x, y, width, height], ...]}, one for each type.
    void setResourceFile(const std::string& frameFile, std::string_view textureFile);
    /// Fills the board, without any line. Throws unless there are three types and a frame for each.
    void initWithBoard();

    /// `began`, `moved` and `ended` get points of the design surface, as the three calls below do.
    void registerScriptTouchHandler(TouchHandler handler) { setTouchHandler(std::move(handler)); }
    /// Hears "ligature" each time that lines vanish.
    void registerScriptCheckBallHandler(std::function<void(std::string_view event)> handler) {
        mCheckHandler = std::move(handler);
    }

    /// False off the board, and while balls vanish or fall.
    bool pickBall(engine::Vec2 point);
    void moveBall(engine::Vec2 point);
    void putBall(engine::Vec2 point);

    int typeAt(Cell cell) const { return mBalls.at(indexOf(cell)).type; }
    engine::Vec2 centreOf(Cell cell) const;
    bool isSettling() const { return mSettling; }

private:
    static constexpr int kNoBall = -1;

    struct Ball {
        int type = kNoBall;
        engine::Handle<engine::Sprite> sprite;
    };

    std::size_t indexOf(Cell cell) const;
    Ball& ballAt(Cell cell) { return mBalls.at(indexOf(cell)); }
    std::vector<Cell> cells() const;
    Cell nearestCell(engine::Vec2 local) const;
    bool isInLine(Cell cell) const;
    int runLength(Cell from, int columnStep, int rowStep) const;

    void bear(Cell cell, engine::Vec2 place);
    void retire(Ball& ball);
    void slide(Cell cell, double seconds);
    void clearLines();
    void refill();

    engine::Size mBallSize;
    Cell mUnits;
    int mTypeCount = 0;
    engine::Vec2 mOffset;
    std::size_t mCacheCapacity = 0;
    float mBornHeight = 0;
    double mDropTime = 0;
    double mSwapTime = 0;
    int mPickedOpacity = 255;
    std::vector<engine::Image> mFrames;
    std::function<void(std::string_view)> mCheckHandler;

    std::vector<Ball> mBalls; ///< row by row
    std::vector<engine::Owned<>> mCache;
    std::optional<Cell> mPicked;
    engine::Handle<engine::Sprite> mInHand;
    bool mSettling = false;
};

} // namespace qz::showcase
