#pragma once

#include "engine/widgets/widget.h"

/// Prefabs are the controls of layout files.
namespace qz::ui_prefaber {

/// A new copy of the control `childName` of "layouts/RESOURCE.json", which may be its root. Null
/// when there is no such file or control.
engine::Owned<engine::Widget> getChildWidget(const std::string& resource,
                                             const std::string& childName);

} // namespace qz::ui_prefaber
