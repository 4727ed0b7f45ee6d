#pragma once

#include <map>
#include <string>
#include <vector>

#include "screens/activities/ui_title.h"

namespace qz {

/// The handbook's heroes: one world at a time, with a row for each chapter's series of cards.
class CUiAchHeroIcon : public CWidget {
public:
    explicit CUiAchHeroIcon(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    void onIconHeroInit();
    const CUiTitle::Entries& seriesOf(int sceneId) const;
    int countOwned(int sceneId) const;
    bool isComplete(int sceneId) const;

    void onIconListEvent(Widget& slot, int index);
    void onIconInfo(Widget& slot);

    /// The worlds' tabs count from 0.
    void onType(int tab);
    void onSwitchType(int tab);
    void onHeroListUpdate();
    void onTitleFaceInfo(int index, int cell);

    void onExplain();
    void onExplainClose();

    ListView& mListView;
    Widget& mExplain;
    /// The world shown, from 1.
    int mId = 1;
    /// The series by scene id, each with its best hero first.
    std::map<int, CUiTitle::Entries> mIconHerolist;
    /// The scene of each row.
    std::vector<int> mScenes;
};

} // namespace qz
