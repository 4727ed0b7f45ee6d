#pragma once

#include "interface/widget.h"

#include <string_view>

namespace qz {

/// A `Modal` layout inside a screen, which holds it as a member. It starts hidden. While it is
/// open its screen lies over the bars and tab strips, so that its shade dims and blocks them too.
class InnerPopup {
public:
    /// The z of what covers the bars.
    static constexpr int kOverBars = 40;

    /// `host` is a full-screen panel of the screen.
    InnerPopup(CWidget& screen, Widget& host, const std::string& layout);
    InnerPopup(const InnerPopup&) = delete;
    InnerPopup& operator=(const InnerPopup&) = delete;

    void open();
    /// Opens it, and lets its child `box` grow to its size.
    void popIn(std::string_view box);
    void hide();
    bool isOpen() const { return mRoot.isVisible(); }

    Widget& root() const { return mRoot; }
    Widget& at(std::string_view path) const { return mRoot.at(path); }

private:
    CWidget& mScreen;
    Widget& mRoot;
    /// The screen's z before the popup opened.
    int mScreenZ = 0;
};

} // namespace qz
