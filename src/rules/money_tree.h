#pragma once

// The money tree's formulas, for the page's figures and the server's decisions.

namespace qz::money_tree {

inline constexpr int kTopGrade = 3;

/// The uses of a day, the free ones included.
int usesAllowed(int vip);
/// The silver of a use whose table income is `money`. A level without a factor adds nothing.
int silverFor(double money, int vip, int lv);
/// From 1 to kTopGrade, by the shakes counted in one window.
int gradeFor(int shakes);

} // namespace qz::money_tree
