// The handbook's equipment and skill books.
#pragma once

#include <string>
#include <vector>

#include "screens/activities/ui_title.h"
#include "screens/items/item_popups.h"

namespace qz {

/// A grid of the entries of one item class, which three buttons split by kind.
class HandbookGrid : public CWidget {
public:
    void enter(const std::string& state, const std::string& previous) override;

protected:
    HandbookGrid(const std::string& layout, ItemType itemClass,
                 std::vector<std::string> kindButtons);

private:
    /// From 1, in the order of the buttons.
    virtual int kindOf(const settings::ItemRow& entry) const = 0;
    virtual bool comesBefore(const settings::ItemRow& a, const settings::ItemRow& b) const = 0;
    virtual void showDetail(const settings::ItemRow& entry) = 0;

    /// Null for a cell past the last entry.
    const settings::ItemRow* entryAt(int index, int cell) const;
    void onIconInfo(Widget& row, int index);
    void onSwitchType(int tab);
    void onTitleFaceInfo(int index, int cell);

    ItemType mItemClass;
    std::vector<std::string> mKindButtons;
    ListView& mListView;
    CUiTitle::Entries mShown;
};

class CUiAchEquipIcon : public HandbookGrid {
public:
    explicit CUiAchEquipIcon(const std::string& layout);

private:
    int kindOf(const settings::ItemRow& entry) const override;
    bool comesBefore(const settings::ItemRow& a, const settings::ItemRow& b) const override;
    void showDetail(const settings::ItemRow& entry) override;

    EquipPopup mPopup;
};

class CUiAchSkillIcon : public HandbookGrid {
public:
    explicit CUiAchSkillIcon(const std::string& layout);

private:
    int kindOf(const settings::ItemRow& entry) const override;
    bool comesBefore(const settings::ItemRow& a, const settings::ItemRow& b) const override;
    void showDetail(const settings::ItemRow& entry) override;

    SkillPopup mPopup;
};

} // namespace qz
