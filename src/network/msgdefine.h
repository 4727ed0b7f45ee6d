#pragma once

#include "core/value.h"

#include <string>
#include <vector>

namespace qz::msgdefine {

struct Template {
    std::string name;
    /// An example payload, as messagedef.h describes it.
    Value shape;
};

/// Every message between the client and the game server that has a template.
std::vector<Template> catalogue();

} // namespace qz::msgdefine

namespace qz::gmmsgdef {

/// The messages between the server and the GM tool. The client does not register them.
std::vector<msgdefine::Template> catalogue();

} // namespace qz::gmmsgdef
