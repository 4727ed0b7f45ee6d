#include "reload/outline.h"

#include "core/trap.h"

#include <dwarf.h>

#include <optional>

namespace qz::patch {
namespace {

/// The first instruction with a line of its own comes after the room for the patch.
constexpr std::uintptr_t kEntryPadding = 2;

std::vector<Dwarf_Die> childrenOf(Dwarf_Die& parent) {
    std::vector<Dwarf_Die> children;
    Dwarf_Die child;
    for (int end = dwarf_child(&parent, &child); end == 0; end = dwarf_siblingof(&child, &child))
        children.push_back(child);
    return children;
}

std::string nameOf(Dwarf_Die& die) {
    const char* name = dwarf_diename(&die);
    return name ? name : "";
}

std::string numberOf(Dwarf_Die& die, unsigned attribute) {
    Dwarf_Attribute found;
    Dwarf_Word number = 0;
    return dwarf_formudata(dwarf_attr(&die, attribute, &found), &number) == 0
               ? std::to_string(number)
               : "";
}

std::optional<Dwarf_Die> typeOf(Dwarf_Die& die) {
    Dwarf_Attribute attribute;
    Dwarf_Die type;
    if (!dwarf_formref_die(dwarf_attr_integrate(&die, DW_AT_type, &attribute), &type))
        return std::nullopt;
    return type;
}

bool isIndirect(int tag) {
    return tag == DW_TAG_pointer_type || tag == DW_TAG_reference_type ||
           tag == DW_TAG_rvalue_reference_type;
}

/// Aliases are seen through, since changing one changes a layout as well.
std::string typeNameOf(Dwarf_Die& die) {
    std::optional<Dwarf_Die> type = typeOf(die);
    if (!type)
        return "void";
    const int tag = dwarf_tag(&*type);
    if (tag == DW_TAG_typedef || tag == DW_TAG_const_type)
        return typeNameOf(*type);
    if (tag == DW_TAG_array_type)
        return typeNameOf(*type) + "[]";
    return isIndirect(tag) ? typeNameOf(*type) + "*" : nameOf(*type);
}

std::string layoutOf(Dwarf_Die& type) {
    std::string layout = numberOf(type, DW_AT_byte_size) + " bytes {";
    for (Dwarf_Die& part : childrenOf(type)) {
        const int tag = dwarf_tag(&part);
        if (tag == DW_TAG_member || tag == DW_TAG_inheritance) {
            layout += " " + typeNameOf(part) + " " + nameOf(part) + " at " +
                      numberOf(part, DW_AT_data_member_location) + ";";
        } else if (tag == DW_TAG_enumerator) {
            layout += " " + nameOf(part) + " = " + numberOf(part, DW_AT_const_value) + ";";
        } else if (dwarf_hasattr(&part, DW_AT_virtuality)) {
            layout += " virtual " + nameOf(part) + ";";
        }
    }
    return layout + " }";
}

bool hasStaticStorage(Dwarf_Die& variable) {
    Dwarf_Attribute attribute;
    Dwarf_Op* steps = nullptr;
    std::size_t count = 0;
    if (dwarf_getlocation(dwarf_attr(&variable, DW_AT_location, &attribute), &steps, &count) != 0)
        return false;
    return count > 0 &&
           (steps[0].atom == DW_OP_addr || steps[count - 1].atom == DW_OP_form_tls_address);
}

/// Whether neither the variable nor what it points to can change.
bool isConstant(Dwarf_Die& variable) {
    bool constant = false;
    for (auto type = typeOf(variable); type; type = typeOf(*type)) {
        const int tag = dwarf_tag(&*type);
        if (tag == DW_TAG_const_type || tag == DW_TAG_subroutine_type) {
            constant = true;
            if (tag == DW_TAG_subroutine_type)
                break;
        } else if (tag == DW_TAG_pointer_type && !constant) {
            return false;
        } else if (isIndirect(tag)) {
            constant = false;
        }
    }
    return constant;
}

/// Walks the debug information of one file.
class Reader {
public:
    Reader(const std::string& compiledAs, Outline& outline)
        : mFileName(std::filesystem::path(compiledAs).filename()), mOutline(outline) {}

    bool isOwn(const char* file) const {
        return file && std::filesystem::path(file).filename() == mFileName;
    }

    /// `function` is the outermost one around `parent`.
    void read(Dwarf_Die& parent, const std::string& scope, const std::string& function) {
        for (Dwarf_Die& die : childrenOf(parent)) {
            const std::string name = nameOf(die);
            const std::string inner = name.empty() ? scope : scope + name + "::";
            switch (dwarf_tag(&die)) {
            case DW_TAG_namespace:
            case DW_TAG_lexical_block:
                read(die, inner, function);
                break;
            case DW_TAG_subprogram:
                read(die, inner, function.empty() ? name : function);
                break;
            case DW_TAG_structure_type:
            case DW_TAG_class_type:
            case DW_TAG_union_type:
            case DW_TAG_enumeration_type:
                if (isOwn(dwarf_decl_file(&die))) {
                    (name.empty() ? mOutline.closures[function] : mOutline.layouts[scope + name]) +=
                        layoutOf(die);
                    read(die, inner, function);
                }
                break;
            case DW_TAG_variable:
                if (hasStaticStorage(die) && isOwn(dwarf_decl_file(&die)) && !isConstant(die))
                    mOutline.looseVariables.push_back(name);
                break;
            }
        }
    }

private:
    std::filesystem::path mFileName;
    Outline& mOutline;
};

} // namespace

Outline outlineOf(const std::filesystem::path& library, const std::string& compiledAs) {
    const Binary binary(library);
    std::vector<Dwarf_Die> units = binary.units();
    require(!units.empty(), "no code in " + compiledAs);
    Dwarf_Die& unit = units.front();

    Outline outline{.looseVariables = binary.sharedVariables()};
    Reader reader(compiledAs, outline);
    reader.read(unit, "", "");
    for (const auto& [name, address] : binary.functionsOf(unit)) {
        Dwarf_Line* line = dwarf_getsrc_die(&unit, address + kEntryPadding);
        const bool runsAtLoad = name.find("__static_initialization") != std::string::npos;
        if (!runsAtLoad && reader.isOwn(dwarf_linesrc(line, nullptr, nullptr)))
            outline.functions.emplace(name, address);
    }
    return outline;
}

} // namespace qz::patch
