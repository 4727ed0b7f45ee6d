#pragma once

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/render/texture.h"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

namespace qz::engine {

struct AnimationFile;
struct ControlDescription;
class DataField;

/// What is known of an image file. One that failed to load has no size.
struct ImageFile : std::enable_shared_from_this<ImageFile> {
    /// Full size, half and quarter.
    static constexpr int kLevels = 3;

    std::string path;
    std::string diskFile;
    Size size;
    std::optional<Insets> insets;
    std::array<TextureSlot, kLevels> slots;
    bool undecodable = false;
};

/// The director's cache of loaded files. A file that fails is reported once and comes back empty.
class Assets {
public:
    explicit Assets(AssetLocator locator) : mLocator(std::move(locator)) {}

    std::string locate(const std::string& path) const { return mLocator(path); }
    std::shared_ptr<ImageFile> image(const std::string& path);
    std::shared_ptr<const AnimationFile> animation(const std::string& path);
    ParticleSettings particles(const std::string& path);
    /// The worked-out layout file, described by `describe` when it is not cached. What that throws
    /// is passed on, and asked again next time.
    std::shared_ptr<const ControlDescription>
    layout(const std::string& path,
           const std::function<std::shared_ptr<const ControlDescription>()>& describe);

    /// Forgets what nobody else holds.
    void trim();
    /// Looks at the next `count` files in turn, and forgets those that nobody has held or asked for
    /// in many such steps. Returns whether there were any.
    bool trimStep(int count);

    void report(const std::string& path, const std::string& problem);
    const std::vector<std::string>& problems() const { return mProblems; }

private:
    std::string requireFile(const std::string& path) const;
    void load(const std::string& path, const std::function<void()>& loader);
    DataField readData(const std::string& path) const;

    AssetLocator mLocator;
    std::unordered_map<std::string, std::shared_ptr<ImageFile>> mImages;
    std::unordered_map<std::string, std::shared_ptr<const AnimationFile>> mAnimations;
    std::unordered_map<std::string, ParticleSettings> mParticles;
    std::unordered_map<std::string, std::shared_ptr<const ControlDescription>> mLayouts;
    std::vector<std::string> mProblems;
    std::map<std::string, std::uint64_t> mLastUsedStep;
    std::string mLastVisited;
    std::uint64_t mStep = 0;
};

} // namespace qz::engine
