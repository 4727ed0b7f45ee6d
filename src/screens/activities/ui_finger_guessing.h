#pragma once

#include <string>
#include <vector>

#include "screens/activities/mini_game.h"

namespace qz {

/// Rock, paper, scissors against three opponents. Each round won is a star.
class CUiFingerGuessing : public CUiMiniGame {
public:
    explicit CUiFingerGuessing(const std::string& layout);

private:
    void onReSet() override;
    Widget& enemy(int round) const;
    void drawProgress();

    void onGusee(FingerGuessType mine);
    FingerGuessType onEnemyFinger() const;
    void onEndFinger();
    /// The three rounds are played.
    void onFingerChoose();
    void hideThrow();

    Widget& mWinOrLost;
    Widget& mEnemyFinger;
    Widget& mMyFinger;
    const engine::Vec2 mEnemyRest;
    const engine::Vec2 mMyRest;

    /// The `FingerGuessRule` row of each round.
    std::vector<int> mEnemyId;
    /// The round, from 1.
    int mCount = 1;
    int mWins = 0;
    bool mCanGuess = false;
};

} // namespace qz
