/*
 * Turns the base view's scroll and zoom callbacks into hooks for subclasses, run inside trap; a
 * scroll reaches the base class first.
 */
#include "interface/controls/scroll_view.h"

#include "core/trap.h"

namespace qz {

CScrollView::CScrollView(engine::Size size, engine::Owned<> container)
    : ScrollView(size, engine::Direction::Both, std::move(container)) {}

void CScrollView::onScrolled() {
    ScrollView::onScrolled();
    trap([this] { scrollViewDidScroll(); });
}

void CScrollView::onZoomed() {
    trap([this] { scrollViewDidZoom(); });
}

} // namespace qz
