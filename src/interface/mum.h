#pragma once

#include <functional>
#include <string_view>

#include "base/holder.h"

namespace qz {
class CWidget;
}

/// The waiting spinner. There is one; it blocks touches and outlasts state switches.
namespace qz::mum {

enum class Notice {
    Tick,    ///< each frame; answering false closes the spinner
    Timeout, ///< once, after the last tick
    Changed, ///< see widgetChanged()
};

/// `elapsed` is the seconds since show().
using Callback = std::function<bool(double elapsed, Notice what)>;

/// Shows the spinner, replacing any earlier request. An empty `notice` is the default text. It
/// needs a `timeout` (seconds, 0 for none) or a callback; it closes when the `sender` is gone.
void show(std::string_view notice, double timeout, const Holder* sender, Callback callback);
void show(std::string_view notice, double timeout, Callback callback = {});
/// Shows the spinner until hide().
void showUntilHidden(std::string_view notice);
void hide();
bool isShown();

/// Tells the callback that another screen than the spinner has changed.
void widgetChanged(const CWidget& widget);

void process(double elapsed, double nowTick);

} // namespace qz::mum
