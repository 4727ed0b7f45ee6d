#pragma once

#include "assets/expression.h"

#include <functional>
#include <set>

namespace qz::assets {

/// One use of a template.
struct Layer {
    std::string name;
    Options options;
};

/// Reads "template key=value ... + template ..." from `words[first]` on.
std::vector<Layer> parseLayers(const Words& words, std::size_t first);

/// Where the lines of a running template go.
struct TemplateOutput {
    std::function<void(const std::string&)> line;
    std::function<void(Layer)> use;
};

/// The templates of one kind: the files of a folder, each named by its stem.
class Templates {
public:
    Templates(const std::filesystem::path& folder, const Palette& palette, const IconSet& icons);

    /// Runs the layer's template, which sees its parameters and `extra`.
    void run(const Layer& layer, const Variables& extra, const TemplateOutput& output) const;
    /// The value of the template's @size line, if it has one.
    std::optional<Pair> naturalSize(const Layer& layer) const;
    /// Changes whenever this template, or one that it may use, does.
    const std::string& version(const std::string& name) const;

private:
    struct Template {
        Variables defaults;
        std::string size;
        std::vector<Line> body;
        std::string textHash;
        std::string version;
    };

    static Template parse(const std::filesystem::path& file);
    const Template& find(const std::string& name) const;
    void collectUsed(const std::string& name, std::set<std::string>& used) const;
    Scope scopeFor(const Layer& layer) const;

    std::map<std::string, Template> mTemplates;
    const Palette& mPalette;
    const IconSet& mIcons;
};

} // namespace qz::assets
