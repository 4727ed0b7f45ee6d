/*
 * Tests the player record and, on failure, tells the player before returning false, so a caller
 * need only stop. The level gates show a toast; the price gate goes through offerTopUp, whose
 * confirmation switches to another screen.
 */
#include "interface/gates.h"

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "rules/records/player.h"

namespace qz {

bool passesLevelGate(int level, std::string_view toast) {
    if (player().reaches(level))
        return true;
    // The toast serves as the format string, so its placeholder must suit an int.
    prompt::show(format(toast, level));
    return false;
}

bool passesFeatureGate(int level, std::string_view featureName) {
    if (player().reaches(level))
        return true;
    prompt::show(format("%s%d级开放，请您尽快提升等级！", featureName, level));
    return false;
}

bool canAffordRmb(int price, std::string_view question) {
    // This only compares; nothing is deducted here.
    if (player().rmb() >= price)
        return true;
    offerTopUp(format(question, price));
    return false;
}

void offerTopUp(std::string_view question) {
    message::confirm(question, nullptr, [] { layout_mgr::switchState("shop_purchase"); });
}

void offerItemShop(std::string_view question) {
    message::confirm(question, nullptr, [] { layout_mgr::switchState("shop_goods"); });
}

} // namespace qz
