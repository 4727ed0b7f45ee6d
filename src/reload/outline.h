#pragma once

#include "reload/binary.h"

namespace qz::patch {

/// What one version of a source file defines, leaving aside what its headers bring.
struct Outline {
    Functions functions;
    /// By the name of each class and enumeration, a text that changes when its layout does.
    std::map<std::string, std::string> layouts;
    /// The same for all the lambdas of a function, by its plain name; "" is outside any function.
    std::map<std::string, std::string> closures;
    /// Variables that a second copy of the file could not share with the first.
    std::vector<std::string> looseVariables;
};

/// Reads the shared object that was compiled from the file `compiledAs` alone.
Outline outlineOf(const std::filesystem::path& library, const std::string& compiledAs);

} // namespace qz::patch
