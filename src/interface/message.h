#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/holder.h"
#include "core/value.h"

/// Message boxes: a text and up to three buttons.
///
/// `style` joins button tokens with "+", such as "ok" or "yes+no"; the tokens are ok, yes, no,
/// cancel, deposit, ignore, purchase and retry. A box shows neither its title nor the tokens'
/// captions: the left and the middle button confirm, the right one cancels.
///
/// `sender` is whatever the callback refers to, usually `this`, or null. The callback is not
/// called once the sender is gone.
namespace qz::message {

/// Gets the token of the pressed button as the style spelt it, after the box has closed.
using Callback = std::function<void(const std::string& token)>;

/// Queues a box.
void show(std::string_view title, std::string_view content, std::string_view style,
          const Holder* sender = nullptr, Callback callback = {});
/// Shows a box at once, over whatever is open.
void directShow(std::string_view title, std::string_view content, std::string_view style,
                const Holder* sender = nullptr, Callback callback = {});
/// Queues a "yes+no" box where only yes does something.
void confirm(std::string_view content, const Holder* sender, std::function<void()> onYes);

/// Shows the text of an op-result code, in a box or a toast as its row says. The OK of a box
/// enters the current state's screen again.
void showOpResult(std::uint32_t op, const std::vector<Value>& arguments = {});

} // namespace qz::message
