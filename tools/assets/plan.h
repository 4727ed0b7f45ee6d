#pragma once

#include "assets/motion.h"
#include "assets/recipes.h"

namespace qz::assets {

/// How to make one output file.
struct Job {
    std::string place;
    /// A fingerprint of everything that the file's bytes depend on.
    std::string stamp;
    std::function<std::string()> make;
    /// Worth keeping in the cache that build folders share.
    bool slow = false;
};

using Jobs = std::map<std::string, Job>;

/// Reads a source folder and works out every file that is to be made from it.
class Plan {
public:
    Plan(const std::filesystem::path& source, const IconSet& icons);
    Plan(const Plan&) = delete;

    /// By output path. They may run on any thread while the plan lives.
    const Jobs& jobs() const { return mJobs; }
    /// Faulty recipes, which have no job.
    const Words& errors() const { return mErrors; }

private:
    void addCopies(const std::filesystem::path& source, const std::string& folderName);
    void addTables(const std::filesystem::path& folder);
    void addTable(const std::string& name, const std::string& place, const std::string& text);
    void addRecipes(const std::vector<Line>& lines);
    void addRecipe(const Recipe& recipe);
    void addImage(const Recipe& recipe);
    void addSound(const Recipe& recipe);
    void addEffect(const Recipe& recipe, const Effect& effect);
    void addBytes(const std::string& path, const std::string& place, const std::string& bytes);
    void add(const std::string& path, Job job);
    /// Notes an exception among the errors, so that one run reports them all.
    void attempt(const std::function<void()>& action);

    const IconSet& mIcons;
    std::string mPaletteText;
    Palette mPalette;
    Templates mImages;
    Templates mMotions;
    Templates mParticles;
    Templates mSounds;
    Jobs mJobs;
    /// The images that effects name, each with the place of one that does.
    Variables mNamedImages;
    Words mErrors;
};

} // namespace qz::assets
