#pragma once

#include "engine/widgets/scroll_view.h"

namespace qz {

/// A scroll view, free in both directions, that tells its subclass when the content has moved.
class CScrollView : public engine::ScrollView {
public:
    explicit CScrollView(engine::Size size, engine::Owned<> container = {});

protected:
    virtual void scrollViewDidScroll() {}
    virtual void scrollViewDidZoom() {}

    void onScrolled() override;
    void onZoomed() override;
};

} // namespace qz
