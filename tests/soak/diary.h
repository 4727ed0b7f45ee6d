#pragma once

#include "core/log_sink.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

namespace qz::soak {

/// What a run did and what it found. Each ERROR line is a finding, as is each trapped error.
class Diary {
public:
    explicit Diary(bool verbose);

    void note(const std::string& event);
    /// Counts one more of something for the summary, such as the state "home" or the action "tap".
    void count(const std::string& heading, const std::string& name) { ++mCounts[heading][name]; }
    /// Prints a finding with the events that led to it, unless it has come up before.
    void report(const std::string& finding);
    /// While the link is broken on purpose, the lines that say so are no findings.
    void setLinkBroken(bool broken) { mLinkBroken = broken; }

    bool isClean() const { return mFindings.empty(); }
    std::string summary() const;

private:
    void onLine(const core::LogLine& line);

    bool mVerbose;
    bool mLinkBroken = false;
    std::deque<std::string> mRecent;
    std::uint64_t mEvents = 0;
    /// Of all events, so that two runs can be seen to be the same.
    std::size_t mDigest = 0;
    std::map<std::string, std::map<std::string, long>> mCounts;
    std::set<std::string> mFindings;
    core::LogListener mListener;
};

} // namespace qz::soak
