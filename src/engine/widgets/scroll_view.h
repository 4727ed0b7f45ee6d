#pragma once

#include "engine/widgets/scroller.h"

namespace qz::engine {

/// A window onto one larger container, which starts with its top left corner in view.
class ScrollView : public Scroller {
public:
    /// Without a container it makes an empty one of its own size.
    explicit ScrollView(Size size, Direction direction = Direction::Vertical,
                        Owned<> container = {});

    /// The parent of what scrolls.
    Node& container() const { return *mContainer; }
    void setInnerSize(Size size);
    void setZoom(double scale);

protected:
    Size contentExtent() const override;
    void onScrolled() override;
    virtual void onZoomed() {}

private:
    Handle<> mContainer;
};

/// Pages of the view's size side by side. It raises PageTurning when a swipe, the wheel or
/// scrollToPage has made another page the current one.
class PageView : public Scroller {
public:
    explicit PageView(Size size);

    /// The page's lower left corner goes to that of the view.
    Node& addPage(Owned<> page);
    int pageCount() const { return static_cast<int>(mPages.size()); }
    /// Counted from 0.
    int currentPage() const { return mCurrent; }
    void scrollToPage(int page);
    /// At once, and without an event.
    void jumpToPage(int page);
    void wheel(float notches) override;

protected:
    Size contentExtent() const override;
    void onScrolled() override;
    void onFlung(Vec2 velocity) override;

private:
    int validPage(int page) const;

    std::vector<Handle<>> mPages;
    int mCurrent = 0;
};

} // namespace qz::engine
