#pragma once

#include "interface/widget.h"

namespace qz {

struct SeverEntry {
    std::string name;
    int sever_num = 0;
    /// Words that select badges from `global::severState`.
    std::string state;
    std::string state2;
};

/// The server picker. The link always goes to the configured server, so a pick changes only the
/// name on the login screen.
class CUiSever : public CWidget {
public:
    static constexpr const char* kDefaultName = "删档封测服";

    explicit CUiSever(const std::string& layout);

    void onUpdateSever();
    /// Puts the entry at the front of the recent servers.
    void onUpdatePastSever(SeverEntry entry);

private:
    void fillRow(Widget& row, int index);
    void onRow(int index);
    void onPastSever(std::size_t index);

    ListView* mListView = nullptr;
    /// The most recent first.
    std::vector<SeverEntry> mPastSever{{kDefaultName, 1, "爆满", "新"}};
    std::vector<SeverEntry> mSeverList;
};

} // namespace qz
