/*
 * Builds a map from output path to job while the Plan is constructed. Copied files, tables and
 * recipes each become a Job that holds a stamp and a function giving the bytes. Images, sounds and
 * table conversion wait until the job runs, whereas animations and particles are compiled at once,
 * because their result names further images. All jobs pass through add(), which settles repeated
 * paths, and attempt() turns exceptions into entries of the error list.
 */
#include "assets/plan.h"

#include "assets/image.h"
#include "assets/sound.h"
#include "core/gbk.h"
#include "table_rules/table_rules.h"

namespace qz::assets {

namespace fs = std::filesystem;

namespace {

/// Raise these when a change to the code, or to the icon set, alters what a recipe gives.
constexpr std::string_view kImageRevision = "image 2";
constexpr std::string_view kSoundRevision = "sound 1";

std::string stampOf(std::string basis, const Words& words, const std::vector<Layer>& layers,
                    const Templates& templates) {
    // The words are joined in order, then the version of each layer's template is added, so an
    // edit to a template changes the stamp even when the recipe line stays the same.
    basis += join(words, "\n");
    for (const Layer& layer : layers)
        basis += templates.version(layer.name);
    return fingerprint(basis);
}

std::string toGbk(const std::string& text) {
    if (auto converted = core::utf8ToGbk(text))
        return std::move(*converted);
    const Words lines = split(text, '\n');
    std::size_t line = 0;
    while (line + 1 < lines.size() && core::utf8ToGbk(lines[line]))
        ++line;
    throw Error("line " + std::to_string(line + 1) + " cannot be written in GBK: " + lines[line]);
}

} // namespace

// Members are initialised in the order of their declaration, so the palette text must stay
// declared before the palette, and the palette before the templates that are given it. Reading the
// palette and the copies happens outside attempt(), so a failure there leaves the constructor.
Plan::Plan(const fs::path& source, const IconSet& icons)
    : mIcons(icons), mPaletteText(readFile(source / "palette.txt")),
      mPalette(mPaletteText, (source / "palette.txt").string()),
      mImages(source / "templates/images", mPalette, icons),
      mMotions(source / "templates/motions", mPalette, icons),
      mParticles(source / "templates/particles", mPalette, icons),
      mSounds(source / "templates/sounds", mPalette, icons) {
    addCopies(source, "layouts");
    addCopies(source, "scripts");
    attempt([&] { addTables(source / "tables"); });
    for (const std::string& name : listFiles(source / "recipes")) {
        const fs::path file = source / "recipes" / name;
        attempt([&] { addRecipes(splitLines(readFile(file), file.string())); });
    }
    // This has to wait until every recipe file is read, because an effect may name an image whose
    // recipe comes later.
    for (const auto& [path, place] : mNamedImages)
        if (!mJobs.contains(path))
            mErrors.push_back(place + ": " + path + " has no recipe");
}

void Plan::addCopies(const fs::path& source, const std::string& folderName) {
    const fs::path folder = source / folderName;
    for (const std::string& name : listFiles(folder))
        addBytes(folderName + "/" + name, (folder / name).string(), readFile(folder / name));
}

void Plan::addTables(const fs::path& folder) {
    std::map<std::string, std::string> rules;
    for (const std::string& name : listFiles(folder)) {
        const fs::path file = folder / name;
        if (name.ends_with(".csv"))
            addTable(name, file.string(), readFile(file));
        else if (name.ends_with(".rules"))
            rules[file.string()] = readFile(file);
    }
    // The rules of all files are expanded together, so this must follow the loop that gathers
    // them.
    const table_rules::Expansion expansion = table_rules::expand(rules);
    for (const auto& [name, text] : expansion.tables)
        addTable(name, (folder / "*.rules").string(), text);
    // Each generated line is expanded alone, so an `each` in it needs the ":" form; it can have no
    // block under it.
    for (const table_rules::RecipeLine& line : expansion.recipes)
        attempt([&] { addRecipes({{line.place, 0, line.text}}); });
}

void Plan::addTable(const std::string& name, const std::string& place, const std::string& text) {
    // The stamp comes from the text before conversion. The conversion runs with the job, so a
    // character that GBK lacks is reported then and not in errors().
    add("settings/" + name, {place, fingerprint(text), [text] { return toGbk(text); }});
}

void Plan::addRecipes(const std::vector<Line>& lines) {
    // A faulty recipe costs only itself, because attempt() is inside the loop. An exception from
    // the expansion itself goes to the caller and drops the whole batch.
    for (const Recipe& recipe : expandRecipes(lines, {mPalette, mIcons}))
        attempt([&] { at(recipe.place, [&] { addRecipe(recipe); }); });
}

void Plan::addRecipe(const Recipe& recipe) {
    const fs::path extension = fs::path(recipe.path).extension();
    if (extension == ".png")
        addImage(recipe);
    else if (extension == ".mp3" || extension == ".wav")
        addSound(recipe);
    else if (extension == ".sam")
        addEffect(recipe, compileAnimation(parseLayers(recipe.words, 0), mMotions));
    else if (extension == ".plist")
        addEffect(recipe, compileParticles(parseLayers(recipe.words, 0), mParticles));
    else
        throw Error("cannot make a file like '" + recipe.path + "'");
}

void Plan::addImage(const Recipe& recipe) {
    const ImageRecipe image = parseImageRecipe(recipe.words);
    // The full palette text is part of the basis, so any edit to the palette gives every image a
    // new stamp.
    const std::string basis = std::string(kImageRevision) + mPaletteText;
    add(recipe.path, {recipe.place, stampOf(basis, recipe.words, image.layers, mImages),
                      [this, image] { return drawImage(image, mImages); }, true});
}

void Plan::addSound(const Recipe& recipe) {
    const std::vector<Layer> layers = parseLayers(recipe.words, 0);
    add(recipe.path,
        {recipe.place, stampOf(std::string(kSoundRevision), recipe.words, layers, mSounds),
         [this, layers] { return recordSound(layers, mSounds); }, true});
}

void Plan::addEffect(const Recipe& recipe, const Effect& effect) {
    addBytes(recipe.path, recipe.place, effect.json);
    for (const std::string& path : effect.images) {
        const auto part = effect.parts.find(path);
        // An image without a recipe of its own in the effect is only noted here, and emplace keeps
        // the first place that names it. One with a recipe becomes a job unless its path has one
        // already, so several effects can share it.
        if (part == effect.parts.end())
            mNamedImages.emplace(path, recipe.place);
        else if (!mJobs.contains(path))
            addImage({path, part->second, recipe.place});
    }
}

void Plan::addBytes(const std::string& path, const std::string& place, const std::string& bytes) {
    add(path, {place, fingerprint(bytes), [bytes] { return bytes; }});
}

void Plan::add(const std::string& path, Job job) {
    // try_emplace leaves `job` unmoved when the path is taken, which is why it can still be
    // compared below.
    const auto [entry, added] = mJobs.try_emplace(path, std::move(job));
    // A line that repeats may well give the same file twice.
    if (!added && (entry->second.place != job.place || entry->second.stamp != job.stamp))
        throw Error(path + " is already made at " + entry->second.place);
}

void Plan::attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        mErrors.emplace_back(error.what());
    }
}

} // namespace qz::assets
