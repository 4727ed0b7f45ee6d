/*
 * Shows an animated button on the grey scene and prints a line when a touch is released inside it.
 */
#include "core/console.h"
#include "engine/widgets/layer.h"
#include "interface/controls/animbutton_mgr.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase::test_anim_button {

using namespace engine;

namespace {

class CAbuttonScene : public GreyScene {
public:
    CAbuttonScene() {
        // The layer takes the button over and returns a reference to it, through which the lines
        // below name and place it and attach the callback.
        Widget& button = add<Layer>().adopt(animbutton_mgr::addAnimButton(
            "test_anim_button", "scripts/showcase/images/flashs/flicker.sam",
            {"right_go", "right_attack"}));
        button.setName("anim_button");
        button.setPosition(182, 490);
        animbutton_mgr::EventCallBack(button, animbutton_mgr::ControlEvent::TouchUpInside, nullptr,
                                      [](Widget&) { core::print("click AnimButton...."); });
    }
};

} // namespace

CaseScene test() {
    return {make<CAbuttonScene>()};
}

} // namespace qz::showcase::test_anim_button
