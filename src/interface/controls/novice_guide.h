#pragma once

#include <optional>
#include <string_view>

#include "engine/widgets/widget.h"

namespace qz {
class CWidget;
}

/// The tutorial engine. While the link is open it starts the first guide of the table `NoviceGuide`
/// whose conditions hold, and leads the player through its rows of `NoviceGuideStep`.
namespace qz::novice_guide {

// What screens ask

/// Checks the triggers first, so the answer can be about a guide that has only just started.
bool running();
/// The running guide.
std::optional<int> getGuidedId();
/// Whether the guide is done.
bool isGuided(int id);
/// Whether the busy phase holds. A step opens it, and it outlasts that step's guide.
bool isGuidedBuzy();

// What the conditions of guides wait for. Events are remembered until a guide ends.

/// "获得物品"
void notifyItem(int typeId);
/// "获得卡牌"
void notifyCard(int typeId);
/// "等级提升"
void notifyLevelUp(int newLv);
/// "前往功能"
void notifyFeature(std::string_view name);

/// Ends the guide and the busy phase, and gives the menu bar and the status bar their touches
/// back. A guide that is stopped on its last step counts as done.
void stop();
/// For developers: also forgets the cached progress and reloads the data tables.
void reset();

// The framework's calls

void process(double elapsed, double nowTick);
/// After every setVisible of a screen.
void widgetChanged(CWidget& widget);
/// Before every routine of a control. True swallows the event.
bool onControlEvent(engine::WidgetEvent event, engine::Widget& control);
/// Before every shake callback. True lets it run.
bool shaked();

} // namespace qz::novice_guide
