#pragma once

#include <functional>
#include <string>
#include <vector>

#include "consts/egame.h"

namespace qz {
class CWidget;
}

/// The popup queue. It opens one popup at a time, the lowest kind first, and none during a battle.
///
///     all_message_box::addMessageBox(msgType::UpGrade, []() -> CWidget& {
///         auto& tips = layout_mgr::get<CUiUpGradeTips>();
///         tips.setUpGradeBox();
///         return tips;
///     });
namespace qz::all_message_box {

/// Shows the popup and returns it. Should the popup be hidden or destroyed without having called
/// delMessageBox(), as by a state switch, the queue releases its entry all the same.
using Opener = std::function<CWidget&()>;

/// `featureName` is for a Displaytip: the tutorial hears of it just before the tip opens.
void addMessageBox(msgType kind, Opener open, std::string featureName = {});
/// Releases the open entry, which lets the next popup open. A queued popup calls it as it closes.
void delMessageBox();
/// Forgets the waiting popups.
void dropWaiting();

struct EntryInfo {
    msgType typeId;
    bool isOpen;
};

/// The open entry, then the waiting ones in the order in which they will open.
std::vector<EntryInfo> getAllMessage();
bool isAnyOpen();

void process(double elapsed, double nowTick);

} // namespace qz::all_message_box
