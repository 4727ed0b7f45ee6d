#pragma once

#include <functional>
#include <optional>

#include "base/holder.h"

/// Turns the accelerometer's samples into jolts, and calls back those who wait for a shake. Each
/// holder has at most one registration, which ends with it. No callback runs while a queued popup
/// is open or the tutorial holds shakes back; the registration then starts counting again.
///
///     shake::shakeSpecifiedNumber(1, this, [this](int) { startFight(); return false; });
namespace qz::shake {

/// Gets the jolts since the registration. True keeps it armed; false uses it up.
using Callback = std::function<bool(int jolts)>;

enum class Mode { Count, Time };

struct Registration {
    Mode mode = Mode::Count;
    int count = 0;                    ///< count mode: the jolts needed
    double tm = 0;                    ///< time mode: the seconds of the window
    bool beginCalculate = false;      ///< time mode: the holder sets it to start the window
    double registerTime = 0;          ///< frame clock; the start of the window
    int shakeCount = 0;               ///< the jolt counter when it was armed
    std::optional<double> snakedTime; ///< frame clock of the first jolt since then
    Callback callback;
};

/// Fires after at least `count` quick jolts, once the phone has been still for half a second.
void shakeSpecifiedNumber(int count, const Holder* holder, Callback callback);
/// Fires `seconds` after the holder has started the window; see getIsShakeInfo().
void shakeSpecifiedTime(double seconds, const Holder* holder, Callback callback);
void closeShake(const Holder* holder);

/// The jolts since the holder's registration was last armed; 0 without one.
int getCount(const Holder* holder);
bool getIsShake(const Holder* holder);
/// The registration, which the holder may change but must not keep; null without one.
Registration* getIsShakeInfo(const Holder* holder);

/// One sample of the accelerometer, in g. Samples count from the first registration on.
void onAcceleration(double x, double y, double z);
void process(double elapsed, double nowTick);

} // namespace qz::shake
