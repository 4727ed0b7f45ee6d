#pragma once

#include "base/holder.h"

namespace qz {

/// Whoever asked for a popup, if anyone did. A popup may outlive its sender, and must not call back
/// into it then.
class Sender {
public:
    Sender(const Holder* holder = nullptr) : mGiven(holder != nullptr) {
        if (holder)
            mLifetime = holder->lifetime();
    }

    bool isGone() const { return mGiven && mLifetime.expired(); }

private:
    bool mGiven;
    std::weak_ptr<const void> mLifetime;
};

} // namespace qz
