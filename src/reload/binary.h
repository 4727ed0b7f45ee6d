#pragma once

#include <elfutils/libdw.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qz::patch {

/// Functions by their mangled names, each with its distance from the start of its binary.
using Functions = std::map<std::string, std::uintptr_t>;

/// The symbols and debug information of a program or shared object. Private to this folder.
class Binary {
public:
    explicit Binary(const std::filesystem::path& file);
    ~Binary();
    Binary(const Binary&) = delete;
    Binary& operator=(const Binary&) = delete;

    /// One for each source file; dwarf_diename() gives the name that the compiler knew it by.
    std::vector<Dwarf_Die> units() const;
    /// The functions whose code came from that unit, file-local ones included.
    Functions functionsOf(Dwarf_Die unit) const;
    /// The variables that other files can name, without inline ones.
    std::vector<std::string> sharedVariables() const;

private:
    struct Symbol {
        const char* name;
        std::uintptr_t address;
        int type;
        int binding;
    };

    std::vector<Symbol> symbols() const;

    int mFile;
    Dwarf* mDwarf;
};

std::string demangle(const std::string& symbol);

} // namespace qz::patch
