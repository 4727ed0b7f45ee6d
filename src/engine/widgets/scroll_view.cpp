#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace qz::engine {
namespace {

/// A swipe turns the page when it covers this share of it, or ends this fast.
constexpr float kTurningShare = 0.25f;
constexpr float kTurningSpeed = 400;

} // namespace

ScrollView::ScrollView(Size size, Direction direction, Owned<> container)
    : Scroller(size, direction) {
    if (!container) {
        container = make<Node>();
        container->setSize(size);
    }
    mContainer = adopt(std::move(container));
    mContainer->setAnchor({0, 1});
    ScrollView::onScrolled();
}

void ScrollView::setInnerSize(Size size) {
    mContainer->setSize(size);
    keepInRange();
}

void ScrollView::setZoom(double scale) {
    mContainer->setScale(scale);
    keepInRange();
    onZoomed();
}

Size ScrollView::contentExtent() const {
    return mContainer->bounds().size();
}

void ScrollView::onScrolled() {
    mContainer->setPosition(-offset().x, size().height + offset().y);
}

PageView::PageView(Size size) : Scroller(size, Direction::Horizontal) {}

Node& PageView::addPage(Owned<> page) {
    Node& added = adopt(std::move(page));
    added.setAnchor(kAnchorBottomLeft);
    mPages.push_back(added);
    onScrolled();
    return added;
}

int PageView::validPage(int page) const {
    return std::clamp(page, 0, std::max(0, pageCount() - 1));
}

void PageView::scrollToPage(int page) {
    const int previous = std::exchange(mCurrent, validPage(page));
    glideTo({static_cast<float>(mCurrent) * size().width, 0});
    if (mCurrent != previous)
        raise(WidgetEvent::PageTurning);
}

void PageView::jumpToPage(int page) {
    mCurrent = validPage(page);
    scrollTo({static_cast<float>(mCurrent) * size().width, 0});
}

void PageView::wheel(float notches) {
    if (!isMoving())
        scrollToPage(mCurrent + (notches > 0 ? 1 : -1));
}

Size PageView::contentExtent() const {
    return {static_cast<float>(pageCount()) * size().width, size().height};
}

void PageView::onScrolled() {
    float left = -offset().x;
    for (const Handle<>& page : mPages) {
        if (page)
            page->setPosition(left, 0);
        left += size().width;
    }
}

void PageView::onFlung(Vec2 velocity) {
    const float travelled = offset().x - static_cast<float>(mCurrent) * size().width;
    const bool far = std::abs(travelled) > kTurningShare * size().width;
    const bool fast = std::abs(velocity.x) > kTurningSpeed && velocity.x * travelled > 0;
    const int turn = travelled > 0 ? 1 : -1;
    scrollToPage(far || fast ? mCurrent + turn : mCurrent);
}

} // namespace qz::engine
