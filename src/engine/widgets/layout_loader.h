#pragma once

#include "engine/widgets/widget.h"

namespace qz::engine {

/// Builds the tree of controls that a layout file describes (docs/layout-format.md). Throws an
/// Error that names the file and the place when it is missing or wrong.
///
///     Widget& rename = at("tools_panel").adopt(loadLayout("layouts/rename.json"));
Owned<Widget> loadLayout(std::string_view path);

/// The same from the text of a layout; `origin` names it in errors.
Owned<Widget> buildLayout(std::string_view json, std::string_view origin);

} // namespace qz::engine
