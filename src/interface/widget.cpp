/*
 * Loads a layout into a screen layer and routes events from its controls to the screen's routines.
 * Tap, toggle, tab, row and list bindings all come down to bindEvents, which wraps the routine in
 * the sound and tutorial filter and registers it with the root scene. The destructor and destroy()
 * both take the screen's registration there back. Row bindings sit on a list's slots, so they read
 * the data index when the event comes, not when they are bound.
 */
#include "interface/widget.h"

#include "base/log.h"
#include "base/tick_mgr.h"
#include "core/trap.h"
#include "engine/widgets/layout_loader.h"
#include "interface/controls/novice_guide.h"
#include "interface/controls/ui_helper.h"
#include "interface/scene.h"
#include "interface/sound.h"
#include "rules/global_resources.h"

namespace qz {
namespace {

// Only a std::runtime_error is turned into a failure that names the layout; other exceptions pass
// through unchanged.
engine::Owned<Widget> loadScreenLayout(const std::string& layout) {
    try {
        return engine::loadLayout(layout);
    } catch (const std::runtime_error& error) {
        fail("Load layout failed: " + layout + "\n" + error.what());
    }
}

bool isToggle(WidgetEvent event) {
    return event == WidgetEvent::Select || event == WidgetEvent::Unselect;
}

void playButtonSound() {
    const std::string path(global::SoundEffect.Button);
    if (!path.empty())
        sound::playEffect(path);
}

/// Puts the button sound and the tutorial's filter before a control's routine.
CScene::Routine filtered(Widget& control, std::function<void(Widget&, WidgetEvent)> routine) {
    // Shared, because std::function may copy the routine and each copy must see the same flag.
    const auto tapSwallowed = std::make_shared<bool>(false);
    return [&control, routine = std::move(routine), tapSwallowed](WidgetEvent event) {
        // The sound comes before the tutorial is asked, so a swallowed tap is still heard.
        if (event == WidgetEvent::Release)
            playButtonSound();
        const bool swallowed = novice_guide::onControlEvent(event, control);
        // Kept for the Select or Unselect that follows the tap. If the tutorial swallows the
        // Release and then the Select, the box has already changed, and setSelected(false) puts it
        // back. If only the toggle event is swallowed, the box keeps its new state.
        if (event == WidgetEvent::Release)
            *tapSwallowed = swallowed;
        if (!swallowed)
            routine(control, event);
        else if (isToggle(event) && *tapSwallowed)
            control.setSelected(event == WidgetEvent::Unselect); // its screen never heard of it
    };
}

Widget& controlOfRow(Widget& row, std::string_view path) {
    return path.empty() ? row : row.at(path);
}

} // namespace

CWidget::CWidget(const std::string& layout) : mWidget(adopt(loadScreenLayout(layout))) {
    // Moves the layout's z from the root control to the layer: a layout with z 5 gives a layer at
    // 5, touch priority -5 and a root at 0.
    setZOrder(mWidget->z());
}

CWidget::~CWidget() {
    if (CScene* root = scene::existing())
        root->removeDelegate(*this);
}

void CWidget::enter(const std::string&, const std::string&) {}

void CWidget::leave(const std::string&, const std::string&) {}

void CWidget::process(double) {}

void CWidget::onVisible(bool) {}

void CWidget::endSignIn() {}

void CWidget::setVisible(bool visible) {
    Layer::setVisible(visible);
    // Passes on what isVisible() reports after the change, not the argument.
    onVisible(isVisible());
    novice_guide::widgetChanged(*this);
}

void CWidget::setZOrder(int z) {
    // The root keeps its own z of 0, so that effects added to the screen lie over its controls.
    mWidget->setZ(0);
    setTouchPriority(-z);
    setZ(z);
}

// Events and registrations end before the controls go, so that no routine is called for a removed
// control. The base's remove() is named in full because this class's own remove() calls destroy()
// and would recurse.
void CWidget::destroy() {
    if (CScene* root = scene::existing())
        root->removeDelegate(*this);
    endRegistrations();
    mWidget.remove();
    Layer::remove();
}

void CWidget::setLayoutName(std::string name) {
    // Copied before the argument is moved from; the other order could leave mLayoutName without
    // the name.
    mLayoutName = name;
    setName(std::move(name));
}

Widget* CWidget::findNearest(std::string_view name) const {
    // The root is asked first, since it may have been moved into another screen's page view.
    if (mWidget) {
        if (Widget* control = mWidget->name() == name ? mWidget.get() : mWidget->find(name))
            return control;
    }
    return Layer::findNearest(name);
}

Widget* CWidget::getWidgetByName(std::string_view path, bool reportErr) const {
    Widget* control = find(path);
    if (!control && reportErr)
        log::error("No such child named: %s", path);
    return control;
}

void CWidget::setDisableTime(Widget& control, double seconds) {
    control.setEnabled(false);
    // Holds a handle, not a reference, as the control may be gone when the time is up.
    tick_mgr::after(seconds, this, [disabled = engine::Handle<Widget>(control)] {
        if (disabled)
            disabled->setEnabled(true);
    });
}

void CWidget::setDisableTime(std::string_view path, double seconds) {
    setDisableTime(at(path), seconds);
}

// A position outside the list, such as -1, leaves every tab unselected and touchable.
void CWidget::selectTab(const std::vector<std::string>& paths, int chosen) {
    int position = 0;
    for (const std::string& path : paths) {
        Widget& tab = at(path);
        tab.setSelected(position == chosen);
        tab.setTouchEnabled(position != chosen);
        ++position;
    }
}

void CWidget::bindEvents(const Target& target, std::function<void(Widget&, WidgetEvent)> routine) {
    // A control given directly wins over a path; the path is looked up once, at binding.
    Widget* control = target.control ? target.control : find(target.path);
    if (!control) {
        log::error("No such child control named : %s", target.path);
        return;
    }
    control->setTouchByDefault(true);
    scene::instance().addDelegate(*this, control, filtered(*control, std::move(routine)));
}

void CWidget::bindTap(const Target& target, std::function<void()> routine) {
    bindEvents(target, [routine = std::move(routine)](Widget&, WidgetEvent event) {
        if (event == WidgetEvent::Release)
            routine();
    });
}

void CWidget::bindToggle(const Target& target, std::function<void(bool)> routine) {
    bindEvents(target, [routine = std::move(routine)](Widget&, WidgetEvent event) {
        if (isToggle(event))
            routine(event == WidgetEvent::Select);
    });
}

void CWidget::bindTabs(const std::vector<std::string>& paths,
                       const std::function<void(int)>& routine) {
    int position = 0;
    for (const std::string& path : paths) {
        // Each tab's routine captures its own number. The strip is redrawn first, so the routine
        // already sees the new tab selected and may still choose another.
        bindTap(path, [this, paths, routine, tab = position++] {
            selectTab(paths, tab);
            routine(tab);
        });
    }
}

// Binds the slots, not the data rows, so one binding serves a list of any length: a slot that
// shows item 42 at the time of the tap passes 42. A slot with a negative index is passed over. The
// slots must exist by then, which makeList sees to.
void CWidget::bindRowTaps(ListView& list, std::string_view path,
                          const std::function<void(int)>& routine) {
    for (Widget* row : list.slots()) {
        bindTap(controlOfRow(*row, path), [row, routine] {
            if (row->index() >= 0)
                routine(row->index());
        });
    }
}

void CWidget::bindRowToggles(ListView& list, std::string_view path,
                             const std::function<void(int, bool)>& routine) {
    for (Widget* row : list.slots()) {
        bindToggle(controlOfRow(*row, path), [row, routine](bool checked) {
            if (row->index() >= 0)
                routine(row->index(), checked);
        });
    }
}

ListView& CWidget::makeList(std::string_view placeholder, std::string_view rowLayout,
                            double spacing, std::function<void(Widget&, int)> fill,
                            Direction direction, int slotCount) {
    ListView& list =
        ui_helper::createListView(*this, placeholder, rowLayout, spacing, direction, slotCount);
    // The list is captured by reference, so it must live as long as this binding.
    bindEvents(list, [&list, fill = std::move(fill)](Widget&, WidgetEvent event) {
        if (event != WidgetEvent::InitChild && event != WidgetEvent::UpdateChild)
            return;
        // Refused until it is drawn, so a row whose filling throws is hidden, not tried for ever.
        list.setUpdateSuccess(false);
        fill(*list.getUpdateChild(), list.getUpdateDataIndex());
        list.setUpdateSuccess(true);
    });
    return list;
}

} // namespace qz
