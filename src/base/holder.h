#pragma once

#include <memory>

namespace qz {

/// Base of (or member in) anything on whose behalf callbacks are registered: a
/// screen, a popup, a module's state. Timers and other registrations watch its
/// lifetime, and end with it.
class Holder {
public:
    Holder() = default;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    /// Expires when the holder is destroyed or ends its registrations.
    std::weak_ptr<const void> lifetime() const { return mLifetime; }

    /// Ends all registrations made so far: for a holder that is closed now and
    /// freed later.
    void endRegistrations() { mLifetime = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> mLifetime = std::make_shared<char>();
};

} // namespace qz
