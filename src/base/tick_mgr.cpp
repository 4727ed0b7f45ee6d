/*
 * Keeps a list of timers and, in process(), calls those that are due. detail::add() works out a
 * due time from nowTick(), then gives a new entry to the live timer of the same holder and
 * routine, or appends a timer. Removing one only empties its entry, so routines may add and remove
 * timers during a pass; sweep() takes the dead ones out at its end. The tickTime given to
 * process() has to be on the same clock as nowTick().
 */
#include "base/tick_mgr.h"

#include "base/import.h"
#include "base/log.h"
#include "base/time_mgr.h"
#include "core/trap.h"
#include "platform/clock.h"

#include <algorithm>
#include <map>
#include <vector>

namespace qz::tick_mgr {
namespace {

constexpr double kSlowCallSeconds = 1;

struct Entry {
    Period period;
    double nextTime;
    std::function<bool()> call;
    bool calling = false;
};

/// One holder and routine. Registering the pair again gives it a new entry.
struct Timer {
    // Used after registration only as an address to compare. Whether the holder still exists is
    // told by `lifetime`.
    const Holder* holder;
    std::weak_ptr<const void> lifetime;
    RoutineId routine;
    std::shared_ptr<Entry> entry;

    // Without a holder, `lifetime` is an empty weak_ptr, which always reads as expired, hence the
    // exception for null.
    bool isLive() const { return entry && (!holder || !lifetime.expired()); }
};
using TimerPtr = std::shared_ptr<Timer>;

struct State {
    std::vector<TimerPtr> timers; ///< in the order of registration, so that runs repeat
    // Who has registered timers, for the results of the unregister functions. The null key stands
    // for timers without a holder.
    std::map<const Holder*, std::weak_ptr<const void>> holders;
    std::uintptr_t closureCount = 0;
};
const Module<State> state("base.tick_mgr");

TimerPtr find(const Holder* holder, RoutineId routine) {
    for (const TimerPtr& timer : state->timers) {
        // A dead timer may carry the address of a freed holder that a new one now occupies, so a
        // match has to be live as well.
        if (timer->holder == holder && timer->routine == routine && timer->isLive())
            return timer;
    }
    return nullptr;
}

bool isKnown(const Holder* holder) {
    const auto found = state->holders.find(holder);
    return found != state->holders.end() && (!holder || !found->second.expired());
}

/// Returns whether the routine wants to be called again. One that throws always does.
bool callRoutine(Entry& entry) {
    const Period& period = entry.period;
    const double began = platform::clock::processorSeconds();
    bool again = true;
    // Lets a process() that is called from inside the routine see that this entry is already
    // running, and skip it.
    entry.calling = true;
    try {
        again = entry.call();
    } catch (...) {
        const Failure failure = currentFailure();
        core::log(core::LogLevel::Error, core::kScriptTag,
                  format("调用tick失败：wait_time=%d，routine=%s:%d\n%s", period.seconds,
                         period.file, period.line, failure.message + "\n" + failure.trace));
    }
    entry.calling = false;
    const double took = platform::clock::processorSeconds() - began;
    if (took > kSlowCallSeconds)
        log::must("tick调用时间过长：%fs，routine=%s:%d\n", took, period.file, period.line);
    return again;
}

void sweep() {
    // Dead timers are freed only once the list is whole again: a routine's captures may unregister.
    std::vector<TimerPtr> dead;
    std::erase_if(state->timers, [&dead](const TimerPtr& timer) {
        if (timer->isLive())
            return false;
        dead.push_back(timer);
        return true;
    });
    // Null is kept, since its empty weak_ptr would count as expired.
    std::erase_if(state->holders,
                  [](const auto& holder) { return holder.first && holder.second.expired(); });
}

RoutineId registerCalendar(time_mgr::NextTime first, time_mgr::Time period, const Holder* holder,
                           std::function<bool()> routine) {
    return detail::add(static_cast<double>(first.secondsLeft), static_cast<double>(period), holder,
                       detail::newClosureId(), std::move(routine));
}

} // namespace

RoutineId detail::add(Start start, const Period& period, const Holder* holder, RoutineId id,
                      std::function<bool()> call) {
    // With the clock at 10 and a period of 0.5, no start gives 10.5, and a start of 0 gives 10,
    // which is due in the next pass.
    const double due = main_frame::nowTick() + start.value_or(period.seconds);
    auto entry = std::make_shared<Entry>(Entry{period, due, std::move(call)});
    if (const TimerPtr timer = find(holder, id)) {
        // The timer keeps its place in the list. If its routine is running now, process() still
        // holds the old entry.
        timer->entry = std::move(entry);
        return id;
    }
    const auto lifetime = holder ? holder->lifetime() : std::weak_ptr<const void>();
    // Written each time, because a holder that ended its registrations has a new lifetime from
    // then on.
    state->holders[holder] = lifetime;
    state->timers.push_back(std::make_shared<Timer>(Timer{holder, lifetime, id, std::move(entry)}));
    return id;
}

bool detail::remove(const Holder* holder, RoutineId id) {
    if (const TimerPtr timer = find(holder, id))
        timer->entry.reset();
    // Tells whether the holder is known, not whether a timer was removed.
    return isKnown(holder);
}

bool detail::contains(const Holder* holder, RoutineId id) {
    return find(holder, id) != nullptr;
}

RoutineId detail::newClosureId() {
    return {0, ++state->closureCount}; // no function's identity begins with 0
}

RoutineId registerDay(int hour, int minute, int second, const Holder* holder,
                      std::function<bool()> routine) {
    return registerCalendar(time_mgr::nextDayTime(hour, minute, second), time_mgr::kDay, holder,
                            std::move(routine));
}

RoutineId registerWeek(int wday, int hour, int minute, int second, const Holder* holder,
                       std::function<bool()> routine) {
    return registerCalendar(time_mgr::nextWeekTime(wday, hour, minute, second), time_mgr::kWeek,
                            holder, std::move(routine));
}

bool unregister(const Holder* holder) {
    if (!holder) {
        log::error("unregister error");
        return false;
    }
    // Goes through a copy: emptying an entry may destroy the routine's captures, and their
    // destructors may change the list.
    for (const TimerPtr& timer : std::vector(state->timers)) {
        if (timer->holder == holder)
            timer->entry.reset();
    }
    return isKnown(holder);
}

void unregisterAll() {
    state->holders.clear();
    // The list is emptied before the entries are, so a capture's destructor that registers or
    // unregisters meets a whole list.
    for (const TimerPtr& timer : std::exchange(state->timers, {}))
        timer->entry.reset();
}

void process(double /*passtime*/, double tickTime) {
    std::vector<TimerPtr> finished;
    // Timers that routines append during the pass are not in this copy, and wait for the next
    // pass.
    for (const TimerPtr& timer : std::vector(state->timers)) {
        // Checked at each timer's turn, so one that an earlier routine removed in this pass is no
        // longer called.
        if (!timer->isLive() || timer->entry->nextTime > tickTime)
            continue;
        // Keeps the entry, and with it the running function, alive when the routine unregisters or
        // replaces its own timer.
        const std::shared_ptr<Entry> entry = timer->entry;
        if (entry->calling) {
            log::error("重复调用tick，忽略本次调用：wait_time=%d，routine=%s:%d",
                       entry->period.seconds, entry->period.file, entry->period.line);
        } else if (callRoutine(*entry)) {
            // Counts from the due time, not from the pass, so late frames don't add up: due at 10
            // with a period of 1 and called at 10.3, it is next due at 11. After a long frame,
            // missed calls are made up one per pass.
            entry->nextTime += entry->period.seconds;
        } else {
            finished.push_back(timer);
        }
    }
    // A routine that registered itself again for a later time keeps that registration.
    for (const TimerPtr& timer : finished) {
        // The due time tells the entries apart: in a pass at 10.3, the finished entry due at 10
        // goes, while a new one due at 10.8 stays.
        if (timer->isLive() && timer->entry->nextTime <= tickTime)
            timer->entry.reset();
    }
    sweep();
}

} // namespace qz::tick_mgr
