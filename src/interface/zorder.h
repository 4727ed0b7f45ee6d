#pragma once

/// The drawing layers. A screen's touch priority is minus its z.
namespace qz::zorder {

inline constexpr int Background = 0;
inline constexpr int Normal = 1;
/// Animations and particles inside a screen, over its controls.
inline constexpr int EffectLayer0 = 2;
inline constexpr int EffectLayer1 = 3;
inline constexpr int EffectLayer2 = 4;
inline constexpr int EffectLayer3 = 5;
/// The tutorial's overlay and the reward popup.
inline constexpr int NoviceGuide = 254;
/// Message boxes, the spinner, toasts and prompt dialogs.
inline constexpr int Notify = 999;

} // namespace qz::zorder
