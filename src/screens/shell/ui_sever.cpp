/*
 * Shows the servers and the most recent picks, and hands the name of the chosen one to the login
 * screen. The entries are drawn by onUpdateSever(), from the two vectors. A pick changes the
 * recent vector but redraws nothing, so onUpdateSever() has to run again before the buttons show
 * the new order.
 */
#include "screens/shell/ui_sever.h"

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "rules/global_resources.h"
#include "screens/shell/ui_login.h"

namespace qz {
namespace {

constexpr std::size_t kPastSeverCount = 2;
constexpr double kRowSpacing = -4;

const layout_mgr::ScreenClass<CUiSever> kScreenClass("ui_sever.CUiSever");

std::string pastSeverButton(std::size_t index) {
    return format("past_sever_%d", index + 1);
}

void drawBadge(Widget& badge, const std::string& word) {
    // A word without an image hides the badge, and the iterator is read only when the search has
    // found something.
    const auto image = global::severState.find(word);
    badge.setVisible(image != global::severState.end());
    if (image != global::severState.end())
        badge.setImage(image->second);
}

/// Hides the button when there is no such entry.
void drawEntry(Widget& button, const std::vector<SeverEntry>& entries, std::size_t index) {
    button.setVisible(index < entries.size());
    if (index >= entries.size())
        return;
    const SeverEntry& entry = entries[index];
    button.at("name").setText(entry.name);
    button.at("sever_num").setText(format("%d区", entry.sever_num));
    drawBadge(button.at("state"), entry.state);
    drawBadge(button.at("state2"), entry.state2);
}

void returnWith(const SeverEntry& entry) {
    layout_mgr::get<CUiLogins>().onChangeSeverlName(entry.name);
    layout_mgr::switchState("login");
}

} // namespace

CUiSever::CUiSever(const std::string& layout) : CWidget(layout) {
    at("sever").setImage(global::loginBackground);
    mListView =
        &bindList("sever_list", "layouts/sever_choose_list.json", kRowSpacing, &CUiSever::fillRow);
    onRowTap(*mListView, "sever_list", &CUiSever::onRow);
    for (std::size_t index = 0; index < kPastSeverCount; ++index)
        onTap(pastSeverButton(index), &CUiSever::onPastSever, index);
}

void CUiSever::onUpdateSever() {
    mListView->initChildWithDataLength(static_cast<int>(mSeverList.size()), true);
    at("no_severs").setVisible(mSeverList.empty());
    // Goes over the buttons and not over the entries, so that a button without an entry is hidden:
    // with one recent server the second button disappears.
    for (std::size_t index = 0; index < kPastSeverCount; ++index)
        drawEntry(at(pastSeverButton(index)), mPastSever, index);
}

// Takes the entry by value because onPastSever() passes an element of mPastSever itself. A
// reference to it would no longer be good once insert() shifts or reallocates the vector.
void CUiSever::onUpdatePastSever(SeverEntry entry) {
    mPastSever.insert(mPastSever.begin(), std::move(entry));
    // With A and B stored, a pick of C gives C, A, B, and B is dropped.
    if (mPastSever.size() > kPastSeverCount)
        mPastSever.pop_back();
}

void CUiSever::fillRow(Widget& row, int index) {
    drawEntry(row.at("sever_list"), mSeverList, index);
}

void CUiSever::onRow(int index) {
    onUpdatePastSever(mSeverList.at(index));
    returnWith(mSeverList.at(index));
}

void CUiSever::onPastSever(std::size_t index) {
    // Goes before the reordering, after which the same index holds another server.
    returnWith(mPastSever.at(index));
    // Index 0 is already at the front. For index 1, A, B becomes B, A, B and then loses its last
    // entry, so the two change places.
    if (index > 0)
        onUpdatePastSever(mPastSever.at(index));
}

} // namespace qz
