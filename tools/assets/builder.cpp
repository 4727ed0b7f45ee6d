/*
 * Turns the jobs of a plan into files and redoes only those whose stamp differs from the one kept
 * in the output folder. build reads the old stamps, removes files without a job, clears the stamps
 * of due jobs on disk, runs these jobs on several threads and saves the stamps again. A stamp is
 * set only after its file is written, so a job that fails is due again next time.
 */
#include "assets/builder.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace qz::assets {

namespace fs = std::filesystem;

namespace {

/// Lists each built file with its job's stamp.
constexpr std::string_view kStampsName = ".stamps";

// Splits at the first blank, so a path may contain blanks itself. A cleared stamp reads back as
// empty text.
Variables readStamps(const fs::path& file) {
    Variables stamps;
    if (fs::exists(file))
        for (const std::string& line : split(readFile(file), '\n'))
            if (const auto blank = line.find(' '); blank != std::string::npos)
                stamps[line.substr(blank + 1)] = line.substr(0, blank);
    return stamps;
}

void writeStamps(const fs::path& file, const Variables& stamps) {
    std::string text;
    for (const auto& [path, stamp] : stamps)
        text += stamp + " " + path + "\n";
    writeFile(file, text);
}

// The stamp serves as the file name in the cache, so jobs with equal stamps share one result.
std::string makeOrRecall(const Job& job, const fs::path& cache) {
    if (!job.slow || cache.empty())
        return job.make();
    const fs::path kept = cache / job.stamp;
    if (fs::exists(kept))
        return readFile(kept);
    std::string bytes = job.make();
    writeFile(kept, bytes);
    return bytes;
}

void pruneCache(const fs::path& cache) {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
    std::error_code ignored; // another build may be pruning too
    // A failed last_write_time returns the smallest time, which would pass for old; hence the test
    // of the error code too.
    for (const auto& entry : fs::directory_iterator(cache, ignored))
        if (entry.last_write_time(ignored) < oldest && !ignored)
            fs::remove(entry, ignored);
}

// Workers draw indexes from one counter, so a slow task does not hold up the others. The threads
// join when the vector is destroyed, so all tasks have ended on return. A task must not let an
// exception out, as that would end the program.
void runOnAllCores(std::size_t count, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(count, cores))
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                task(i);
        });
}

int removeUnplanned(const Jobs& jobs, const fs::path& output, Variables& stamps) {
    return static_cast<int>(std::erase_if(stamps, [&](const auto& entry) {
        if (jobs.contains(entry.first))
            return false;
        fs::remove(output / entry.first);
        return true;
    }));
}

} // namespace

BuildReport build(const Plan& plan, const fs::path& output, const fs::path& cache) {
    BuildReport report{.errors = plan.errors()};
    Variables stamps = readStamps(output / kStampsName);
    // A faulty plan may lack jobs, so nothing is removed on its word.
    if (report.errors.empty())
        report.removed = removeUnplanned(plan.jobs(), output, stamps);

    std::vector<const Jobs::value_type*> due;
    for (const auto& entry : plan.jobs()) {
        std::string& stamp = stamps[entry.first];
        if (stamp != entry.second.stamp || !fs::exists(output / entry.first)) {
            due.push_back(&entry);
            stamp.clear();
        }
    }
    if (due.empty() && report.removed == 0)
        return report;
    // Should this run be cut short, the next one must not trust the files that it touched.
    writeStamps(output / kStampsName, stamps);

    std::mutex mutex;
    runOnAllCores(due.size(), [&](std::size_t i) {
        const auto& [path, job] = *due[i];
        try {
            writeFile(output / path, makeOrRecall(job, cache));
            const std::lock_guard lock(mutex);
            stamps[path] = job.stamp;
            ++report.made;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            report.errors.push_back(job.place + ": " + path + ": " + error.what());
        }
    });
    writeStamps(output / kStampsName, stamps);
    pruneCache(cache);
    // Threads finish in no fixed order; sorting keeps the report stable.
    std::sort(report.errors.begin(), report.errors.end());
    return report;
}

} // namespace qz::assets
