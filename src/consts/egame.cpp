/*
 * Maps element and quality numbers to their names, colours and text wrappers. Each lookup checks
 * the range first and then indexes an array through offsetOf, so a number outside the enumeration
 * gives an empty text or null.
 */
#include "consts/egame.h"

#include <array>

namespace qz::egame {
namespace {

// The order of these arrays must follow the enumerators, since position is the only link between
// them.
constexpr std::array kElementNames{"水", "火", "木"};
constexpr std::array kQualityColors{Color::White, Color::Green, Color::Blue, Color::Purple,
                                    Color::Gold};
constexpr std::array kQualityWrappers{BroadColor::White, BroadColor::Green, BroadColor::Blue,
                                      BroadColor::Purple, BroadColor::Gold};

bool isQuality(Quality quality) {
    return quality >= Quality::White && quality <= Quality::Gold;
}

template <typename Enum>
std::size_t offsetOf(Enum member) {
    // Members count from 1, so White (1) lands on index 0. The caller must check the range first:
    // 0 would wrap to a huge index.
    return static_cast<std::size_t>(member) - 1;
}

} // namespace

std::string_view ElemntName(ElemntType element) {
    const bool known = element >= ElemntType::Water && element <= ElemntType::Wood;
    return known ? kElementNames[offsetOf(element)] : "";
}

const Rgb* colorOf(Quality quality) {
    // The pointer refers to a static array, so it stays valid and the caller must not free it.
    return isQuality(quality) ? &kQualityColors[offsetOf(quality)] : nullptr;
}

std::string_view BroadColorQuality(Quality quality) {
    return isQuality(quality) ? kQualityWrappers[offsetOf(quality)] : "";
}

} // namespace qz::egame
