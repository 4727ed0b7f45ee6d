#include "reload/binary.h"

#include "core/trap.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <gelf.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace qz::patch {
namespace {

using Ranges = std::map<Dwarf_Addr, Dwarf_Addr>; ///< from each end to its start

Ranges rangesOf(Dwarf_Die& unit) {
    Ranges ranges;
    Dwarf_Addr base = 0;
    Dwarf_Addr start = 0;
    Dwarf_Addr end = 0;
    for (ptrdiff_t next = 0; (next = dwarf_ranges(&unit, next, &base, &start, &end)) > 0;) {
        // Copies of inline functions that the linker dropped are left at the first addresses.
        if (start > 1)
            ranges.emplace(end, start);
    }
    return ranges;
}

} // namespace

Binary::Binary(const std::filesystem::path& file)
    : mFile(open(file.c_str(), O_RDONLY | O_CLOEXEC)), mDwarf(dwarf_begin(mFile, DWARF_C_READ)) {
    if (!mDwarf) {
        close(mFile);
        fail("no debug information in " + file.string());
    }
}

Binary::~Binary() {
    dwarf_end(mDwarf);
    close(mFile);
}

std::vector<Dwarf_Die> Binary::units() const {
    std::vector<Dwarf_Die> found;
    Dwarf_CU* unit = nullptr;
    Dwarf_Die die;
    while (dwarf_get_units(mDwarf, unit, &unit, nullptr, nullptr, &die, nullptr) == 0) {
        if (dwarf_diename(&die))
            found.push_back(die);
    }
    return found;
}

std::vector<Binary::Symbol> Binary::symbols() const {
    std::vector<Symbol> found;
    Elf* elf = dwarf_getelf(mDwarf);
    for (Elf_Scn* section = nullptr; (section = elf_nextscn(elf, section));) {
        GElf_Shdr header;
        if (!gelf_getshdr(section, &header) || header.sh_type != SHT_SYMTAB)
            continue;
        Elf_Data* table = elf_getdata(section, nullptr);
        GElf_Sym symbol;
        for (int index = 0; gelf_getsym(table, index, &symbol); ++index) {
            const char* name = elf_strptr(elf, header.sh_link, symbol.st_name);
            // What has no C++ name belongs to the start-up code or to the sanitizers.
            if (name && symbol.st_shndx != SHN_UNDEF && std::string_view(name).starts_with("_Z")) {
                found.push_back({name, symbol.st_value, GELF_ST_TYPE(symbol.st_info),
                                 GELF_ST_BIND(symbol.st_info)});
            }
        }
    }
    return found;
}

Functions Binary::functionsOf(Dwarf_Die unit) const {
    const Ranges ranges = rangesOf(unit);
    Functions functions;
    for (const Symbol& symbol : symbols()) {
        const auto range = ranges.upper_bound(symbol.address);
        if (symbol.type == STT_FUNC && range != ranges.end() && range->second <= symbol.address)
            functions.emplace(symbol.name, symbol.address);
    }
    return functions;
}

std::vector<std::string> Binary::sharedVariables() const {
    std::vector<std::string> names;
    for (const Symbol& symbol : symbols()) {
        if (symbol.type == STT_OBJECT && symbol.binding == STB_GLOBAL)
            names.push_back(demangle(symbol.name));
    }
    return names;
}

std::string demangle(const std::string& symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : symbol;
}

} // namespace qz::patch
