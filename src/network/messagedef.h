#pragma once

#include "core/value.h"

#include <string>
#include <string_view>

/// The templates of the messages, and the check of outgoing ones against them.
///
/// A template is an example payload whose values stand for their types. "ALL" takes anything, a
/// list's first element stands for every number key, and nil means that there is no payload. A
/// payload may leave fields out, but may not add any. The catalogue is in msgdefine.cpp.
namespace qz::messagedef {

/// Registers or replaces a template.
void define(std::string_view msgName, const Value& msgTab);
bool isDefined(std::string_view msgName);

/// Whether the envelope may be sent; a WARN line says why not. Always true while `Debug` is off.
bool checkMsg(const Value& envelope);

/// Whether the message `reply` answers the request `request`, as the catalogue names its replies.
bool answers(std::string_view reply, std::string_view request);

/// The rule for tables. On failure `error` names the field, where one is to blame.
bool checkTable(const Value& defTab, const Value& userTab, std::string& error);

/// The self-test. Throws when one of its cases comes out wrong.
void testCheck();

} // namespace qz::messagedef
