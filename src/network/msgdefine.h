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

/// A request and the replies that may answer it.
struct Answers {
    std::string request;
    std::vector<std::string> replies;
};

/// The requests whose reply is not named after them. Any other is answered by its own name with
/// `Ret` appended, `SC_` taking the place of `CS_`: `CS_MakeEquip` by `SC_MakeEquipRet`,
/// `QuestPlayer` by `QuestPlayerRet`.
std::vector<Answers> irregularReplies();

} // namespace qz::msgdefine

namespace qz::gmmsgdef {

/// The messages between the server and the GM tool. The client does not register them.
std::vector<msgdefine::Template> catalogue();

} // namespace qz::gmmsgdef
