// The handbook's equipment and skill books.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screens/activities/ui_title.h"
#include "screens/items/item_popups.h"

namespace qz {

/// A grid of the entries of one item class, which three buttons split by kind.
class HandbookGrid : public CWidget {
protected:
    using Entries = CUiTitle::Entries;
    using ListUpdate = std::function<void(const Entries&)>;

    /// `listUpdate` re-binds the rows to a kind's entries; it calls showList.
    HandbookGrid(const std::string& layout, ItemType itemClass,
                 std::vector<std::string> kindButtons, ListUpdate listUpdate);

    /// Splits the handbook's entries by kind, each kind in its order.
    void sortKinds();
    /// From 0, in the order of the buttons.
    void onSwitchType(int tab);
    void showList(const Entries& list);
    /// Gives the confirm button of the detail its caption.
    void dressPopup();
    void onIconinfoClose();

private:
    /// From 1, in the order of the buttons.
    virtual int kindOf(const settings::ItemRow& entry) const = 0;
    virtual bool comesBefore(const settings::ItemRow& a, const settings::ItemRow& b) const = 0;
    virtual void showDetail(const settings::ItemRow& entry) = 0;
    virtual ItemPopup& popup() = 0;

    /// Null for a cell past the last entry.
    const settings::ItemRow* entryAt(int index, int cell) const;
    void onIconListEvent(Widget& slot, int index);
    void onIconInfo(Widget& slot);
    void onType(int tab);
    void onTitleFaceInfo(int index, int cell);

    ItemType mItemClass;
    std::vector<std::string> mKindButtons;
    ListUpdate mListUpdate;
    ListView& mListView;
    /// By kind, in the order of the buttons.
    std::array<Entries, 3> mKinds;
    Entries mShown;
};

class CUiAchEquipIcon : public HandbookGrid {
public:
    explicit CUiAchEquipIcon(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    void onEquipSkillInit();
    void onEquipListUpdate(const Entries& list);

    int kindOf(const settings::ItemRow& entry) const override;
    bool comesBefore(const settings::ItemRow& a, const settings::ItemRow& b) const override;
    void showDetail(const settings::ItemRow& entry) override;
    ItemPopup& popup() override { return mPopup; }

    EquipPopup mPopup;
};

class CUiAchSkillIcon : public HandbookGrid {
public:
    explicit CUiAchSkillIcon(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    void onIconSkillInit();
    void onSkillListUpdate(const Entries& list);

    int kindOf(const settings::ItemRow& entry) const override;
    bool comesBefore(const settings::ItemRow& a, const settings::ItemRow& b) const override;
    void showDetail(const settings::ItemRow& entry) override;
    ItemPopup& popup() override { return mPopup; }

    SkillPopup mPopup;
};

} // namespace qz
