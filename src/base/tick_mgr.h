#pragma once

#include "base/frame_clock.h"
#include "base/holder.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>

/// Timers on the frame clock, in seconds.
///
///     tick_mgr::registerTimer(0, 1, this, &CUiHome::countDown);  // next pass, then each second
///     tick_mgr::registerTimer({}, 0.5, this, &CUiHome::reveal, slot);  // after one period
///     tick_mgr::after(0.3, this, [this] { close(); });
///     tick_mgr::unregister(this, &CUiHome::countDown);
///
/// A routine runs again, one period after it was last due, for as long as it returns true; one
/// that returns void runs once. There is one timer for each holder and function: registering the
/// pair again replaces it. A lambda is a new routine each time. Timers end with their Holder.
namespace qz::tick_mgr {

/// Seconds until the first call: 0 is the next pass, and none ({}) is one
/// period.
using Start = std::optional<double>;

/// The identity of a routine.
using RoutineId = std::array<std::uintptr_t, 2>;

/// A period, with the place that registered it, by which log lines name the
/// routine.
struct Period {
    Period(double length, const char* sourceFile = __builtin_FILE(),
           int sourceLine = __builtin_LINE())
        : seconds(length), file(sourceFile), line(sourceLine) {}

    double seconds;
    const char* file;
    int line;
};

namespace detail {

RoutineId add(Start start, const Period& period, const Holder* holder, RoutineId id,
              std::function<bool()> call);
bool remove(const Holder* holder, RoutineId id);
bool contains(const Holder* holder, RoutineId id);
RoutineId newClosureId();

template <class Routine>
RoutineId identify(const Routine& routine) {
    if constexpr (std::is_same_v<Routine, RoutineId>) {
        return routine;
    } else if constexpr (std::is_class_v<Routine>) {
        return newClosureId();
    } else {
        RoutineId id{};
        static_assert(sizeof routine <= sizeof id);
        std::memcpy(id.data(), &routine, sizeof routine);
        return id;
    }
}

template <class Routine, class... Args>
std::function<bool()> bind(Routine routine, Args... args) {
    return [=]() mutable -> bool {
        if constexpr (std::is_void_v<std::invoke_result_t<Routine&, Args&...>>) {
            std::invoke(routine, args...);
            return false;
        } else {
            return std::invoke(routine, args...);
        }
    };
}

} // namespace detail

/// A timer of `holder`. The routine is a member function of it, or any
/// callable; it gets copies of `args`. The result names the routine to
/// unregister(), which matters for a lambda.
template <class Owner, class Routine, class... Args>
requires std::is_base_of_v<Holder, Owner> RoutineId registerTimer(Start start, Period period,
                                                                  Owner* holder, Routine routine,
                                                                  Args... args) {
    const RoutineId id = detail::identify(routine);
    if constexpr (std::is_member_function_pointer_v<Routine>)
        return detail::add(start, period, holder, id, detail::bind(routine, holder, args...));
    else
        return detail::add(start, period, holder, id, detail::bind(routine, args...));
}

/// A timer without a holder.
template <class Routine, class... Args>
requires std::is_invocable_v<Routine&, Args&...>
    RoutineId registerTimer(Start start, Period period, Routine routine, Args... args) {
    return detail::add(start, period, nullptr, detail::identify(routine),
                       detail::bind(routine, args...));
}

/// Short for a timer that is first due after one period: the usual way to delay
/// a call.
template <class... Target>
RoutineId after(Period delay, Target... target) {
    return registerTimer(std::nullopt, delay, target...);
}

/// Timers for a time of day in UTC+8, and for one on a weekday (1 is Monday),
/// in local time.
RoutineId registerDay(int hour, int minute, int second, const Holder* holder,
                      std::function<bool()> routine);
RoutineId registerWeek(int wday, int hour, int minute, int second, const Holder* holder,
                       std::function<bool()> routine);

/// Each unregister() returns false when the holder has never had a timer.
template <class Routine>
bool unregister(const Holder* holder, Routine routine) {
    return detail::remove(holder, detail::identify(routine));
}
template <class Result, class... Params>
bool unregister(Result (*routine)(Params...)) {
    return detail::remove(nullptr, detail::identify(routine));
}
/// Removes all of the holder's timers.
bool unregister(const Holder* holder);
void unregisterAll();

template <class Routine>
bool isRegistered(const Holder* holder, Routine routine) {
    return detail::contains(holder, detail::identify(routine));
}

/// One pass: calls each routine that is due at `tickTime`, once.
void process(double passtime, double tickTime);

} // namespace qz::tick_mgr
