/*
 * Draws a prize with a chance in proportion to its rate.
 */
#include "rules/lottery.h"

#include "platform/random.h"

namespace qz {

const settings::LotteryPrize* drawLotteryPrize(int rowId) {
    const auto* prizes = settings::Lottery.find(rowId);
    if (!prizes)
        return nullptr;
    int total = 0;
    for (const settings::LotteryPrize& prize : *prizes)
        total += prize.rate;

    // With rates 20, 30 and 50, a draw of 45 passes the first, becomes 25 and takes the second.
    int draw = platform::random::between(1, total);
    for (const settings::LotteryPrize& prize : *prizes) {
        if (prize.rate >= draw)
            return &prize;
        draw -= prize.rate;
    }
    return nullptr;
}

} // namespace qz
