#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace qz {

/// printf-style formatting that is safe with any pattern and any arguments.
///
/// It knows %d %i %u %x %X %o %c %f %e %g %s and %%, with flags, width and precision. %d cuts a
/// fraction off; an argument of the wrong type is written as text; a missing one writes nothing; a
/// percent sign that starts no conversion stays as it is.
std::string formatValues(std::string_view pattern, const std::vector<Value>& arguments);

template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatValues(pattern, {Value(arguments)...});
}

} // namespace qz
