/*
 * Loads files on first request, caches them by path and lets go of them when they fall out of use.
 * Loaders run through load(), which turns an exception into a reported problem; the empty result
 * stays in the cache, so a bad file is not read again at each request. Images, animations and
 * layouts share one table of last use, which trimStep() walks a few entries at a time, while
 * trim() drops at once whatever has no outside holder.
 */
#include "engine/assets.h"

#include "core/json.h"
#include "core/log_sink.h"
#include "engine/data_files.h"
#include "engine/image_header.h"
#include "platform/files.h"

#include <algorithm>
#include <stdexcept>

namespace qz::engine {
namespace {

/// Half a minute, at one step a frame.
constexpr std::uint64_t kIdleSteps = 1800;

// The cache itself accounts for one use, so a count of 2 or more means that someone else has the
// file.
template <class Cache>
bool isHeld(const Cache& cache, const std::string& path) {
    const auto found = cache.find(path);
    return found != cache.end() && found->second.use_count() > 1;
}

} // namespace

std::shared_ptr<ImageFile> Assets::image(const std::string& path) {
    // References into an unordered_map survive later insertions, so this one stays good even if
    // the loader adds entries.
    std::shared_ptr<ImageFile>& file = mImages[path];
    mLastUsedStep[path] = mStep;
    if (!file) {
        file = std::make_shared<ImageFile>();
        file->path = path;
        load(path, [&] {
            file->diskFile = requireFile(path);
            const ImageHeader header = readImageHeader(file->diskFile);
            file->size = header.size;
            file->insets = header.insets;
        });
    }
    return file;
}

std::shared_ptr<const AnimationFile> Assets::animation(const std::string& path) {
    std::shared_ptr<const AnimationFile>& file = mAnimations[path];
    mLastUsedStep[path] = mStep;
    if (!file) {
        // Filled separately because the cached object is const. If reading throws, the assignment
        // does not happen and a file without sections is cached.
        AnimationFile loaded;
        load(path, [&] { loaded = readAnimation(readData(path)); });
        file = std::make_shared<const AnimationFile>(std::move(loaded));
    }
    return file;
}

ParticleSettings Assets::particles(const std::string& path) {
    // Starts with a count of 0, so settings that fail to load emit nothing. Callers get a copy,
    // which is why trim() can clear this cache without looking for holders.
    const auto [entry, isNew] = mParticles.try_emplace(path, ParticleSettings{.count = 0});
    ParticleSettings& settings = entry->second;
    if (isNew)
        load(path, [&] { settings = readParticles(readData(path)); });
    return settings;
}

std::shared_ptr<const ControlDescription>
Assets::layout(const std::string& path,
               const std::function<std::shared_ptr<const ControlDescription>()>& describe) {
    mLastUsedStep[path] = mStep;
    if (const auto found = mLayouts.find(path); found != mLayouts.end())
        return found->second;
    // The right side is evaluated first, so a describe() that throws leaves no null entry behind.
    return mLayouts[path] = describe();
}

void Assets::trim() {
    const auto unheld = [](const auto& entry) { return entry.second.use_count() == 1; };
    mParticles.clear();
    // Layouts and animations go before images, because dropping them can release the last outside
    // hold on an image.
    std::erase_if(mLayouts, unheld);
    std::erase_if(mAnimations, unheld);
    std::erase_if(mImages, unheld);
}

bool Assets::trimStep(int count) {
    ++mStep;
    bool released = false;
    for (; count > 0 && !mLastUsedStep.empty(); --count) {
        // Continues after the last visited path even if that entry has been erased since. After
        // "b", with "a" and "c" left, it takes "c" and then wraps round to "a".
        auto entry = mLastUsedStep.upper_bound(mLastVisited);
        if (entry == mLastUsedStep.end())
            entry = mLastUsedStep.begin();
        mLastVisited = entry->first;
        if (isHeld(mImages, mLastVisited) || isHeld(mAnimations, mLastVisited) ||
            isHeld(mLayouts, mLastVisited)) {
            // Being held counts as use, so the idle time starts at the last visit that found a
            // holder.
            entry->second = mStep;
        } else if (mStep - entry->second > kIdleSteps) {
            // The table does not record which cache a path belongs to, so it is erased from all
            // three.
            mLayouts.erase(mLastVisited);
            mAnimations.erase(mLastVisited);
            mImages.erase(mLastVisited);
            mLastUsedStep.erase(entry);
            released = true;
        }
    }
    return released;
}

void Assets::report(const std::string& path, const std::string& problem) {
    // Messages from DataField already begin with the path, which must not appear twice.
    const std::string line = problem.starts_with(path) ? problem : path + ": " + problem;
    if (std::find(mProblems.begin(), mProblems.end(), line) != mProblems.end())
        return;
    mProblems.push_back(line);
    core::log(core::LogLevel::Error, "ENGINE", line);
}

std::string Assets::requireFile(const std::string& path) const {
    std::string file = locate(path);
    if (file.empty())
        throw std::runtime_error("missing asset");
    return file;
}

void Assets::load(const std::string& path, const std::function<void()>& loader) {
    // An empty path means no file: the caller gets the empty result and nothing is reported.
    if (path.empty())
        return;
    try {
        loader();
    } catch (const std::exception& error) {
        report(path, error.what());
    }
}

DataField Assets::readData(const std::string& path) const {
    const std::optional<std::string> text = platform::files::readFile(requireFile(path));
    if (!text)
        throw std::runtime_error("cannot be read");
    return DataField(parseJson(*text, path), path);
}

} // namespace qz::engine
