/*
 * Runs a match-3 board as a cycle of timed actions over one array of balls. A drag swaps entries
 * of the array at once, while the sprites slide after them. Putting the ball down sets mSettling
 * and schedules clearLines(), which fades the lines, has refill() close the gaps and schedules
 * itself again, until it finds no line and lets the player pick once more. Sprites pass from
 * retire() to bear() through a cache.
 */
#include "showcase/chessboard.h"

#include "core/json.h"
#include "core/trap.h"
#include "engine/action.h"
#include "engine/data_files.h"
#include "engine/sprite.h"
#include "platform/files.h"
#include "platform/random.h"

namespace qz::showcase {

using namespace engine;

namespace {

constexpr int kShortestLine = 3;
constexpr double kVanishTime = 0.25;

int stepTowards(int from, int to) {
    // The comparisons count as 0 or 1: from 2 towards 5 gives 3, from 5 towards 2 gives 4, and
    // equal values stay.
    return from + (to > from) - (to < from);
}

} // namespace

void Chessboard::setResourceFile(const std::string& frameFile, std::string_view textureFile) {
    const std::optional<std::string> text = platform::files::readAsset(frameFile);
    require(text.has_value(), "No such file: " + frameFile);
    const Image texture(textureFile);
    mFrames.clear();
    for (const DataField& frame :
         DataField(parseJson(*text, frameFile), frameFile)["frames"].items()) {
        const std::vector<DataField> box = frame.items(4, 4);
        mFrames.push_back(
            texture.cut({box[0].number(), box[1].number(), box[2].number(), box[3].number()}));
    }
}

void Chessboard::initWithBoard() {
    // Three types are what lets the filling below end. On a fresh board a cell can complete a line
    // only with the two balls to its left or the two below, which rules out two types at most.
    require(mTypeCount >= kShortestLine && std::ssize(mFrames) >= mTypeCount,
            "the board needs three types of ball or more, and a frame for each");
    require(mUnits.column > 0 && mUnits.row > 0 && !mBallSize.empty(), "the board has no cells");
    setSize({mUnits.column * mBallSize.width + 2 * mOffset.x,
             mUnits.row * mBallSize.height + 2 * mOffset.y});
    mBalls.resize(static_cast<std::size_t>(mUnits.column * mUnits.row));
    for (const Cell cell : cells()) {
        do {
            retire(ballAt(cell));
            bear(cell, centreOf(cell));
        } while (isInLine(cell));
    }
}

// The grid

std::size_t Chessboard::indexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.row * mUnits.column + cell.column);
}

std::vector<Chessboard::Cell> Chessboard::cells() const {
    std::vector<Cell> all;
    for (int row = 0; row < mUnits.row; ++row) {
        for (int column = 0; column < mUnits.column; ++column)
            all.push_back({column, row});
    }
    return all;
}

Vec2 Chessboard::centreOf(Cell cell) const {
    return mOffset + Vec2(cell.column * mBallSize.width, cell.row * mBallSize.height) +
           mBallSize.centre();
}

Chessboard::Cell Chessboard::nearestCell(Vec2 local) const {
    const Vec2 inGrid = local - mOffset;
    // Points outside the grid go to the edge: with five columns 80 wide, x = 500 gives 6, clamped
    // to column 4, and x = -30 gives column 0.
    return {std::clamp(static_cast<int>(inGrid.x / mBallSize.width), 0, mUnits.column - 1),
            std::clamp(static_cast<int>(inGrid.y / mBallSize.height), 0, mUnits.row - 1)};
}

/// How many balls of its type follow the one in `from` without a break.
int Chessboard::runLength(Cell from, int columnStep, int rowStep) const {
    const Cell next{from.column + columnStep, from.row + rowStep};
    const bool onBoard =
        next.column >= 0 && next.column < mUnits.column && next.row >= 0 && next.row < mUnits.row;
    return onBoard && typeAt(next) == typeAt(from) ? 1 + runLength(next, columnStep, rowStep) : 0;
}

bool Chessboard::isInLine(Cell cell) const {
    // Both directions count together, so the middle ball of three is found too: 1 + 1 + 1. Empty
    // cells would match one another, so ask only about cells that hold a ball.
    return runLength(cell, -1, 0) + 1 + runLength(cell, 1, 0) >= kShortestLine ||
           runLength(cell, 0, -1) + 1 + runLength(cell, 0, 1) >= kShortestLine;
}

// The balls

void Chessboard::bear(Cell cell, Vec2 place) {
    if (mCache.empty())
        mCache.push_back(make<Sprite>());
    auto& sprite = static_cast<Sprite&>(adopt(std::move(mCache.back())));
    mCache.pop_back();

    const int type = platform::random::between(0, mTypeCount - 1);
    sprite.setImage(mFrames[static_cast<std::size_t>(type)]);
    sprite.setSize(mBallSize);
    // A sprite from the cache may have faded out before it was retired.
    sprite.setOpacity(255);
    sprite.setPosition(place);
    ballAt(cell) = {type, sprite};
}

void Chessboard::retire(Ball& ball) {
    if (ball.sprite && mCache.size() < mCacheCapacity) {
        // A cached sprite must not take an old fade or slide along into its next use.
        ball.sprite->stopAllActions();
        mCache.push_back(ball.sprite->detach());
    } else {
        ball.sprite.remove();
    }
    ball = {};
}

void Chessboard::slide(Cell cell, double seconds) {
    Sprite& sprite = *ballAt(cell).sprite;
    // A ball may be swapped again before its last slide ends; the new move starts from wherever it
    // is.
    sprite.stopAllActions();
    sprite.run(moveTo(seconds, centreOf(cell)));
}

// Playing

bool Chessboard::pickBall(Vec2 point) {
    if (mSettling || mPicked || mBalls.empty() || !containsPoint(point))
        return false;
    mPicked = nearestCell(toLocal(point));
    Sprite& picked = *ballAt(*mPicked).sprite;
    picked.setOpacity(mPickedOpacity);
    // A second sprite follows the finger, while the picked one stays in the grid and slides from
    // cell to cell.
    mInHand = adopt(make<Sprite>(picked.image()), 1);
    mInHand->setSize(mBallSize);
    mInHand->setPosition(toLocal(point));
    return true;
}

void Chessboard::moveBall(Vec2 point) {
    if (!mPicked)
        return;
    mInHand->setPosition(toLocal(point));
    // Cell by cell, so that a quick finger skips no ball.
    for (const Cell goal = nearestCell(toLocal(point)); *mPicked != goal;) {
        // Diagonal steps come first: from (0, 0) to (3, 1) the ball passes (1, 1) and (2, 1).
        const Cell next{stepTowards(mPicked->column, goal.column),
                        stepTowards(mPicked->row, goal.row)};
        // Type and sprite change places together, so each slide then leads a sprite to the cell
        // that now holds it.
        std::swap(ballAt(*mPicked), ballAt(next));
        slide(*mPicked, mSwapTime);
        slide(next, mSwapTime);
        mPicked = next;
    }
}

void Chessboard::putBall(Vec2 point) {
    if (!mPicked)
        return;
    moveBall(point);
    ballAt(*mPicked).sprite->setOpacity(255);
    mPicked.reset();
    mInHand.remove();
    // Set before the delay, so that no ball can be picked up between the last swap and the check.
    mSettling = true;
    run(sequence(delay(mSwapTime), call([this] { clearLines(); })));
}

void Chessboard::clearLines() {
    std::vector<Cell> lined = cells();
    // All lines are found before any ball goes, so a ball shared by a row and a column clears
    // both.
    std::erase_if(lined, [this](Cell cell) { return !isInLine(cell); });
    mSettling = !lined.empty();
    if (lined.empty())
        return;
    for (const Cell cell : lined)
        ballAt(cell).sprite->run(fadeOut(kVanishTime));
    // Holds its own copy of the cells, as it runs after this function has returned.
    const auto replaceLined = [this, lined] {
        for (const Cell cell : lined)
            retire(ballAt(cell));
        refill();
    };
    run(sequence(delay(kVanishTime), call(replaceLined), delay(mDropTime),
                 call([this] { clearLines(); })));
    if (mCheckHandler)
        mCheckHandler("ligature");
}

void Chessboard::refill() {
    for (int column = 0; column < mUnits.column; ++column) {
        int kept = 0;
        for (int row = 0; row < mUnits.row; ++row) {
            // Kept balls sink in order: with rows 1 and 2 of five empty, row 3 moves to 1 and row
            // 4 to 2, and kept ends at 3.
            if (typeAt({column, row}) != kNoBall)
                std::swap(ballAt({column, kept++}), ballAt({column, row}));
        }
        // In that example the new balls for rows 3 and 4 start at the heights of rows 5 and 6,
        // plus mBornHeight, so they fall without overlapping.
        for (int row = kept; row < mUnits.row; ++row)
            bear({column, row}, centreOf({column, mUnits.row + row - kept}) + Vec2(0, mBornHeight));
        for (int row = 0; row < mUnits.row; ++row)
            slide({column, row}, mDropTime);
    }
}

} // namespace qz::showcase
