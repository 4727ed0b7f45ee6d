#pragma once

#include <deque>
#include <map>

#include "consts/egame.h"
#include "core/value.h"
#include "interface/controls/rich_text_view.h"
#include "interface/widget.h"

namespace qz {

/// The menu bar along the bottom, with the marquee of the server's broadcasts above it.
class CUiMain : public CWidget {
public:
    explicit CUiMain(const std::string& layout);

    void process(double nowTick) override;
    /// The lines still to scroll came to the game that is over: they go, and the one scrolling
    /// stops.
    void endSignIn() override;

    /// Adds or removes the badge of the bag button.
    void setNew(bool isNew);
    /// Queues a broadcast: {msg, count, level}.
    void setMarquee(const Value& msg);
    /// Where rewards fly to, on the screen.
    engine::Vec2 bagPosition() const;

private:
    struct MarqueeLine {
        std::string str;
        /// The passes that it still has to make.
        int count = 1;
    };

    void purgeTextures(double nowTick);
    void pickLine();
    void scrollLine(ChatLevel level);
    void onPassEnded(ChatLevel level);
    /// Clears the line, back at the start.
    void stopLine();

    void onBag();
    void onShop();
    void onAthletics();

    Widget& mMarqueeWidget;
    CRichTextView mMarqueeText;
    engine::Vec2 mMarqueeStart;
    /// The most urgent queue first, and in each the oldest line.
    std::map<ChatLevel, std::deque<MarqueeLine>> mMsg;
    bool mScrolling = false;
    double mLastPurge = 0;
};

} // namespace qz
