/*
 * Holds the root scene and a table that maps each control to the routine for its events.
 * addDelegate() fills the table and sets a handler on the control, which leads back through
 * onUiDelegateEvent() to the routine.
 */
#include "interface/scene.h"

#include "base/import.h"
#include "base/log.h"
#include "engine/director.h"

namespace qz {
namespace {

struct State {
    engine::Handle<CScene> root;
};

const Module<State> state("interface.scene");

} // namespace

CScene::CScene() {
    setSize(engine::kDesignSize);
}

void CScene::addDelegate(const CWidget& owner, engine::Widget* control, Routine routine) {
    if (!control) {
        log::error("widget is nil~~~");
        return;
    }
    const auto existing = mDelegates.find(control);
    // An entry blocks a new one only while its control lives. One left by a dead control at a
    // reused address is replaced.
    if (existing != mDelegates.end() && existing->second.control)
        return;
    mDelegates.insert_or_assign(control, Registration{&owner, control, std::move(routine)});
    control->setEventHandler([scene = engine::Handle(this), control](engine::WidgetEvent event) {
        if (scene)
            scene->onUiDelegateEvent(*control, event);
    });
}

void CScene::removeDelegate(const CWidget& owner) {
    std::erase_if(mDelegates, [&owner](const auto& entry) {
        // Entries of dead controls are swept out along the way, whoever owned them.
        return entry.second.super == &owner || !entry.second.control;
    });
}

void CScene::unbind(engine::Widget& control) {
    // The control keeps its event handler, but its events now find no entry and are dropped.
    mDelegates.erase(&control);
}

void CScene::onUiDelegateEvent(engine::Widget& sender, engine::WidgetEvent event) {
    const auto found = mDelegates.find(&sender);
    if (found == mDelegates.end() || !found->second.control)
        return;
    // A copy, because the routine may destroy its screen and with it the registration.
    const Routine routine = found->second.routine;
    routine(event);
}

CScene& scene::instance() {
    // The handle is empty before the first call and after the scene has ended; both cases start a
    // new scene.
    if (!state->root)
        state->root = engine::Director::current().runScene<CScene>();
    return *state->root;
}

CScene* scene::existing() {
    return state.peek() ? state->root.get() : nullptr;
}

} // namespace qz
