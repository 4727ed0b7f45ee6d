#pragma once

#include "core/format.h"

namespace qz::i18n {

/// Formats a text that may be translated. The client ships in one language, so none is.
template <class... Args>
std::string tr(std::string_view pattern, const Args&... args) {
    return qz::format(pattern, args...);
}

} // namespace qz::i18n
