#pragma once

#include <vector>

#include "interface/widget.h"
#include "screens/items/item_popups.h"

namespace qz {

/// The slot chooser, state "lineup_view": picks the skill book or the equipment for one slot of a
/// card. When the server sends the changed card, the player is back at its detail.
class CUiLineupInfo : public CWidget {
public:
    explicit CUiLineupInfo(const std::string& layout);

    void onUpdateSkilllist(int card, CardEquipPos slot);
    void onUpdateEquiplist(int card, CardEquipPos slot);
    /// Skill books or equipment came or went: the list shown is drawn again from the bags, where
    /// it stands.
    void onBagsChanged();

private:
    void begin(int card, CardEquipPos slot);
    void onOk();
    void onType(int tab);
    void onSwitchType(int tab, bool fromTop = true);
    void fillEquipment(bool fromTop);
    void onUpdateSkillinfo(Widget& row, int index);
    void onUpdateEquipinfo(Widget& row, int index);

    void onSlotInfo(int index);
    void onEquipChange(int index);
    void onSlotChange(int item);

    bool canWear(const ItemView& piece) const;

    ListView& mSkillview;
    ListView& mEquipview;
    SkillPopup mSkillinfor;
    EquipPopup mEquipinfor;

    /// Bag keys in row order.
    std::vector<int> mSkilllist;
    std::vector<int> mEquiplist;
    int mCard_id = 0;
    CardEquipPos mPos = CardEquipPos::Skill1;
    /// Whether a list has been shown yet, and the skill tab shown.
    bool mFilled = false;
    int mTab = 0;
};

} // namespace qz
