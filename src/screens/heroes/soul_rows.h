// What the list of hero souls and the list of universal chips have in common.
#pragma once

#include <functional>

#include "engine/animation.h"
#include "interface/widget.h"
#include "rules/growth.h"

namespace qz {

/// Draws a stack into the component `SoulRow`. A hero's chips get the button `call` or `break` if
/// they meet their need with that many universal chips.
void drawSoulRow(Widget& row, const growth::SoulStack& stack, int universal = 0);

/// Recruits a hero from a row: the request, and the flight of the new hero into the bag. Its screen
/// holds it as a member, and has the cover `get_message`, which shows meanwhile.
class Recruiter {
public:
    /// The flight is drawn above the screens, on `effectLayer` among other such layers, and so goes
    /// on in any state. `onDone` follows its end.
    Recruiter(const Widget& screen, int effectLayer, std::function<void()> onDone);
    Recruiter(const Recruiter&) = delete;
    Recruiter& operator=(const Recruiter&) = delete;
    ~Recruiter();

    void request(Widget& row, const ItemView& stack);
    /// The server has agreed. Does nothing before the first request.
    void onChipToCardRet();
    void hideCover();
    /// Ends a recruit where it is, with no flight and no call of `onDone`.
    void drop();

private:
    void onMoveToBag();

    Widget& mGetMessage;
    std::function<void()> mOnDone;
    engine::Handle<> mLayer;
    engine::Handle<engine::Animation> mAnim;
    /// The row and the kind of chip of the last request.
    engine::Handle<Widget> mSlot;
    int mCallheroType = 0;
    engine::Handle<> mCallHero;
};

} // namespace qz
