#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "interface/widget.h"
#include "rules/records/lineup_info.h"
#include "screens/items/item_popups.h"

namespace qz {

namespace settings {
struct ItemRow;
}

/// The detail of one hero: a kind from the catalogue, another player's card or one's own. A caller
/// switches to the state and then calls one of the three entry points, whose `state` is the tag
/// that tells where the way back leads. Its slots are in ui_hero_info_slots.cpp.
class CUiHeroInfo : public CWidget {
public:
    explicit CUiHeroInfo(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

    /// The kind of card `id` at level 1; grey unless `isown`.
    void onUpdataSpiritInfor(int id, std::string state, bool isown);
    /// The card at position `idx` of another player's lineup.
    void onUpdataLineupInfo(ShownCards infolast, int idx, std::string state);
    /// The player's card in bag slot `id`: to be edited if `isFit`, else as a preview.
    void onUpdataIconHeroInfo(int id, bool isFit, std::string state);

    /// The server has sent a card anew. If it is the one being edited, it is shown again, over
    /// whatever the detail shows now, as fitted or not as the card now is.
    void onCardSynced(int id, bool isFit);

    /// The card being edited, or 0; a preview leaves it as it is.
    int editedCard() const { return mCard_id; }

private:
    enum class Mode { None, Catalogue, OtherPlayer, Own };

    void begin(Mode mode, std::string state);
    void drawCard(const ItemView& card);
    void drawHeader(const settings::ItemRow& hero);
    void drawStats(const ItemView& card);
    void drawExperience(const ItemView& card);
    void drawInsights(const ItemView& card);
    void drawNeighbours(bool shown, bool draggable);

    void onMoveImage(Widget& carousel, WidgetEvent event);
    void showNeighbour(int side);
    void onReturn();
    void onChange();

    /// The lineup position of the card in the left (-1) or the right (1) portrait.
    int neighbour(int side) const;
    ItemView cardAtPosition(int position) const;

    // The slots

    void bindSlots();
    void drawSlots();
    void drawSlot(CardEquipPos slot);
    /// Covers the empty slots that cannot be filled, and marks those that can.
    void onResetSkill();
    void onCloseBox();
    void onInnateSkill();
    void onLineupinfo(CardEquipPos slot);
    void onEmptySlot(CardEquipPos slot);
    void openChooser();
    /// The popups' buttons for another item in the slot.
    void onSkillinforChange();
    void onEquipinforChange();
    void onGiftSkillUpGrade();
    void onEquipUpGrade();
    /// Takes the auto-equip candidates from the bags as they are now.
    void onChangeSkillEquip();
    void onRecommend();

    ItemView shownCard() const;
    /// Tests false for an empty slot.
    ItemView itemIn(CardEquipPos slot) const;

    SkillPopup mSkillinfor;
    EquipPopup mEquipinfor;

    /// The mode of the last show.
    Mode mSkillEquipID = Mode::None;
    std::string mLastState = "lineup";
    int mCard_id = 0;
    /// The own card shown, and whether it may be changed.
    int mShownId = 0;
    bool mEditing = false;
    /// Stands in for a record in the catalogue preview.
    ItemView mPreview;
    /// The other player's cards.
    ShownCards mLineupIdList;
    /// The lineup position of the card shown, or 0.
    int mLineupId = 0;
    /// The slot touched last; none for the innate skill.
    std::optional<CardEquipPos> mPos;
    /// The auto-equip candidates, as they were when the card being edited was last shown.
    std::vector<int> mSkillList;
    std::map<CardEquipPos, std::vector<int>> mEquipList;
};

/// Each switches to the state "hero_info" and calls the entry point.
namespace hero_info {

void openOwnCard(int id, bool isFit, std::string state);
void openPreview(int typeId, std::string state);

} // namespace hero_info
} // namespace qz
