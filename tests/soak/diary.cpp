/*
 * Keeps a rolling list of the last 40 events and prints it with each new kind of finding. Log
 * lines arrive in onLine through the listener, and errors among them go to report() like the
 * findings of callers. Findings that differ only in digits, or after their first line, are one
 * kind. The counts and the digest of events end up in summary().
 */
#include "soak/diary.h"

#include "core/console.h"
#include "core/format.h"

#include <algorithm>
#include <cstdio>

namespace qz::soak {
namespace {

constexpr std::size_t kRecentEvents = 40;

bool tellsOfBrokenLink(const std::string& line) {
    return line.find("websocket was ") != std::string::npos ||
           line.find("websocket Error was fired") != std::string::npos;
}

/// The first line, without the numbers that differ from one time to the next.
std::string kindOf(const std::string& finding) {
    std::string kind = finding.substr(0, finding.find('\n'));
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

} // namespace

// The listener may call onLine as soon as it exists, so mListener is declared last, after the
// members that onLine uses.
Diary::Diary(bool verbose)
    : mVerbose(verbose), mListener([this](const core::LogLine& line) { onLine(line); }) {}

void Diary::onLine(const core::LogLine& line) {
    if (line.level == core::LogLevel::Error && !(mLinkBroken && tellsOfBrokenLink(line.text)))
        report("ERROR " + line.text);
}

void Diary::note(const std::string& event) {
    // Multiplying first makes the order of events count, not just which ones came.
    mDigest = mDigest * 31 + std::hash<std::string>()(event);
    mRecent.push_back(std::to_string(++mEvents) + " " + event);
    if (mVerbose)
        core::print(mRecent.back());
    if (mRecent.size() > kRecentEvents)
        mRecent.pop_front();
}

void Diary::report(const std::string& finding) {
    if (!mFindings.insert(kindOf(finding)).second)
        return;
    std::string text = "FOUND " + finding + "\nafter these events:\n";
    for (const std::string& event : mRecent)
        text += "  " + event + "\n";
    core::print(text);
    std::fflush(stdout); // a crash may follow
}

std::string Diary::summary() const {
    std::string text;
    for (const auto& [heading, counts] : mCounts) {
        text += format("%s (%d):", heading, counts.size());
        for (const auto& [name, count] : counts)
            text += format(" %s=%d", name, count);
        text += "\n";
    }
    return text + format("%d findings, digest %s", mFindings.size(), std::to_string(mDigest));
}

} // namespace qz::soak
