#pragma once

#include "assets/templates.h"

/// Animation and particle files, as docs/animation-format.md describes them.
namespace qz::assets {

struct Effect {
    std::string json;
    /// The image recipes that its templates hold, by the path that the file knows them by.
    std::map<std::string, Words> parts;
    /// Every image that the file names.
    std::set<std::string> images;
};

Effect compileAnimation(const std::vector<Layer>& layers, const Templates& templates);
Effect compileParticles(const std::vector<Layer>& layers, const Templates& templates);

} // namespace qz::assets
