#pragma once

#include "engine/widgets/widget.h"

#include <unordered_map>

namespace qz {

class CWidget;

/// The root scene: the parent of every screen and popup. It routes each control's events to the
/// routine registered for it.
class CScene : public engine::Node {
public:
    using Routine = std::function<void(engine::WidgetEvent)>;

    CScene();

    /// The first registration of a control wins for as long as its owner lives.
    void addDelegate(const CWidget& owner, engine::Widget* control, Routine routine);
    void removeDelegate(const CWidget& owner);
    /// Drops the registration of one control.
    void unbind(engine::Widget& control);
    void onUiDelegateEvent(engine::Widget& sender, engine::WidgetEvent event);

private:
    struct Registration {
        const CWidget* super;
        /// Tells the registered control from a later one at the same address.
        engine::Handle<engine::Widget> control;
        Routine routine;
    };

    std::unordered_map<const engine::Widget*, Registration> mDelegates;
};

namespace scene {

/// The first call makes the root scene and has the director run it.
CScene& instance();
/// Null before the scene is made and after it has ended.
CScene* existing();

} // namespace scene
} // namespace qz
