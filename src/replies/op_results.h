#pragma once

#include "consts/eopr.h"
#include "core/value.h"

/// How handlers report the `result` of a reply.
namespace qz::netclient {

/// 0, which is no code, for a result that is missing or out of range.
eopr::Code resultOf(const Value& msg);
bool isOk(const Value& msg);

/// Acts on the result: as a rule, shows its text with the arguments in `info`. Ok does nothing,
/// so this is also the handler of a reply that carries nothing but its result.
void onOpResult(const Value& msg);
/// The same without arguments.
void onOpResultCode(eopr::Code code);

/// Whether the result is Ok; any other goes to onOpResult. `if (!accepted(msg)) return;`
bool accepted(const Value& msg);
/// Shows the result's text, unformatted, as a toast, whatever its area.
void showResultToast(const Value& msg);

} // namespace qz::netclient
