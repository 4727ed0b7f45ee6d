// The rules of the monthly sign-in, for the calendar and the server.
#pragma once

#include <string>
#include <vector>

#include "rules/global.h"
#include "rules/records/player_parts.h"

namespace qz::sign_in {

/// Box n is earned by n times this many signed days.
inline constexpr int kDaysPerBox = 5;

int monthLength(int year, int month);

/// The days before `today` that are not signed, the most recent first.
std::vector<int> missedDays(const SignInfoView& signs, int today);
/// The premium price of making up that many more days this month.
int makeUpPrice(const SignInfoView& signs, int days);
/// Signs the most recent missed days, and counts them as made up.
void makeUp(const SignInfoView& signs, int today, int days);

/// Whether the box is earned and still closed.
bool canOpenBox(const SignInfoView& signs, int box);

global::Reward multiplied(global::Reward reward, int times);
/// The toast that announces what that many signed days give at a VIP level.
std::string rewardToast(int days, int vip);

} // namespace qz::sign_in
