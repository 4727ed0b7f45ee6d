/*
 * Ends a request by throwing a Refusal, after resolving a name to its code where one is given. A
 * name without a table row fails as a programming error instead.
 */
#include "server/refusal.h"

#include "core/trap.h"
#include "settings/system_tables.h"

namespace qz::server {
namespace {

eopr::Code knownCode(std::string_view name) {
    const eopr::Code code = eopr::code(name);
    if (!settings::OpResult.contains(code))
        fail("the table OpResult has no row " + std::string(name));
    return code;
}

} // namespace

// Throws the code as given, without looking for its row.
void refuse(eopr::Code code, std::vector<Value> info) {
    throw Refusal{code, std::move(info)};
}

void refuse(std::string_view name, std::vector<Value> info) {
    refuse(knownCode(name), std::move(info));
}

void expect(bool condition, std::string_view name, std::vector<Value> info) {
    const eopr::Code code = knownCode(name); // so that a misspelt name shows on the main path too
    if (!condition)
        refuse(code, std::move(info));
}

} // namespace qz::server
