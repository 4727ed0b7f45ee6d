#include "interface/layout_mgr.h"

namespace qz {
namespace {

/// A notice about slaves. It has no controls: the menu bar is the way out.
class CUiConquerSlave : public CWidget {
public:
    using CWidget::CWidget;
};

const layout_mgr::ScreenClass<CUiConquerSlave> kScreenClass("ui_conquer_slave.CUiConquerSlave");

} // namespace
} // namespace qz
