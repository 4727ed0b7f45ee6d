/*
 * Fills one shared list with the help entries of the selected tab. updateInfo records the tab,
 * swaps the captions and refills the list; updateData and onGo then read mTab to find the entry
 * behind a row. Tabs and rows count from 0 on the screen, while the tables in global::helpInfo
 * count from 1.
 */
#include "screens/shell/ui_help_list.h"

#include "core/format.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "screens/shell/shortcuts.h"

namespace qz {
namespace {

constexpr int kGlossaryTab = 0;
constexpr double kRowSpacing = -4;
constexpr const char* kCaptions[] = {"noun", "strong", "rich", "daily"};

const layout_mgr::ScreenClass<CUiHelpList> kScreenClass("ui_help_list.CUiHelpList");

std::vector<std::string> tabPaths() {
    return {"Panel.CheckBox1", "Panel.CheckBox2", "Panel.CheckBox3", "Panel.CheckBox4"};
}

const global::HelpTab& contentOf(int tab) {
    return global::helpInfo.at(tab + 1);
}

} // namespace

CUiHelpList::CUiHelpList(const std::string& layout)
    : CWidget(layout),
      mList(bindList("card_panel", "layouts/help.json", kRowSpacing, &CUiHelpList::updateData)) {
    onRowTap(mList, "go", &CUiHelpList::onGo);
    onTabs(tabPaths(), &CUiHelpList::updateInfo);
}

void CUiHelpList::enter(const std::string&, const std::string&) {
    selectTab(tabPaths(), kGlossaryTab);
    updateInfo(kGlossaryTab);
}

void CUiHelpList::updateInfo(int tab) {
    // Set before the list is refilled, because updateData looks up its rows through mTab.
    mTab = tab;
    for (int each = 0; each < std::ssize(kCaptions); ++each) {
        // With tab 1, CheckBox2_image shows words_strong_x.png and the other three their plain
        // pictures.
        const char* suffix = each == tab ? "_x" : "";
        at(format("CheckBox%d_image", each + 1))
            .setImage(format("loadui/widgets/words_%s%s.png", kCaptions[each], suffix));
    }
    mList.initChildWithDataLength(contentOf(tab).entries.size(), true);
}

void CUiHelpList::updateData(Widget& row, int index) {
    const global::HelpTab& tab = contentOf(mTab);
    const global::HelpEntry& entry = tab.entries.at(index + 1);
    row.at("go").setVisible(mTab != kGlossaryTab);
    row.at("name").setFontSize(tab.fontSizi);
    row.at("name").setText(entry.name);
    row.at("introduce").setFontSize(tab.fontSizi);
    row.at("introduce").setText(entry.info);
}

void CUiHelpList::onGo(int index) {
    const global::HelpEntry& entry = contentOf(mTab).entries.at(index + 1);
    // An entry whose gate the player doesn't pass leads nowhere; otherwise its Shortcut and pageId
    // form the route.
    if (passesFeatureGate(entry.LimitLv, entry.name))
        follow({entry.Shortcut, entry.pageId});
}

} // namespace qz
