#pragma once

#include <algorithm>

#include "consts/egame.h"
#include "rules/records/record_view.h"

namespace qz {

/// A bag item. All classes share this shape, and each uses the fields that concern it. So do a
/// card's innate skill and the cards and equipment of another player's lineup.
class ItemView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kId = "id";
    static constexpr const char* kTypeId = "typeId";
    static constexpr const char* kSlotIndex = "slotIndex";
    static constexpr const char* kCount = "count";
    static constexpr const char* kIsNew = "isNew";
    static constexpr const char* kLv = "lv";
    static constexpr const char* kExp = "exp";
    static constexpr const char* kIsFit = "isFit";
    static constexpr const char* kFitIndex = "fitIndex";
    static constexpr const char* kAttk = "attk";
    static constexpr const char* kDef = "def";
    static constexpr const char* kHp = "hp";
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kCritRate = "critRate";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kDodge = "dodge";
    static constexpr const char* kHpResume = "hpResume";
    static constexpr const char* kFight = "fight";
    static constexpr const char* kAttkTrain = "attkTrain";
    static constexpr const char* kDefTrain = "defTrain";
    static constexpr const char* kHpTrain = "hpTrain";
    static constexpr const char* kHidePoint = "hidePoint";
    static constexpr const char* kBreakOutLv = "breakOutLv";
    static constexpr const char* kEquipInfo = "equipInfo";
    static constexpr const char* kMuiSkill = "muiSkill";
    static constexpr const char* kGeniusSkill = "geniusSkill";
    static constexpr const char* kForge = "forge";
    static constexpr const char* kAttr = "attr";

    /// Unique among all items.
    std::int64_t id() const { return read(kId).asInt64(); }
    void setId(std::int64_t number) const { write(kId, number); }
    /// Its row in the `Item` table.
    int typeId() const { return read(kTypeId).asInt(); }
    void setTypeId(int number) const { write(kTypeId, number); }
    /// Its key in the bag, by which requests name it.
    int slotIndex() const { return read(kSlotIndex).asInt(); }
    void setSlotIndex(int number) const { write(kSlotIndex, number); }
    /// The size of a stack of chips or props; a negative one, which no stack can have, reads as 0.
    int count() const { return std::max(read(kCount).asInt(), 0); }
    void setCount(int number) const { write(kCount, number); }
    /// Not yet seen by the player.
    bool isNew() const { return read(kIsNew).truthy(); }
    void setIsNew(bool flag) const { write(kIsNew, flag); }
    int lv() const { return read(kLv).asInt(); }
    void setLv(int number) const { write(kLv, number); }
    int exp() const { return read(kExp).asInt(); }
    void setExp(int number) const { write(kExp, number); }

    /// A card stands in the lineup; any other item is fitted to a card.
    bool isFit() const { return read(kIsFit).truthy(); }
    void setIsFit(bool flag) const { write(kIsFit, flag); }
    /// The slot index of the card that wears the item, or kNotFitted.
    int fitIndex() const { return read(kFitIndex).asInt(kNotFitted); }
    void setFitIndex(int number) const { write(kFitIndex, number); }

    double attk() const { return read(kAttk).asNumber(); }
    void setAttk(double number) const { write(kAttk, number); }
    double def() const { return read(kDef).asNumber(); }
    void setDef(double number) const { write(kDef, number); }
    double hp() const { return read(kHp).asNumber(); }
    void setHp(double number) const { write(kHp, number); }
    double speed() const { return read(kSpeed).asNumber(); }
    void setSpeed(double number) const { write(kSpeed, number); }
    double critRate() const { return read(kCritRate).asNumber(); }
    void setCritRate(double number) const { write(kCritRate, number); }
    double hit() const { return read(kHit).asNumber(); }
    void setHit(double number) const { write(kHit, number); }
    double dodge() const { return read(kDodge).asNumber(); }
    void setDodge(double number) const { write(kDodge, number); }
    double hpResume() const { return read(kHpResume).asNumber(); }
    void setHpResume(double number) const { write(kHpResume, number); }
    /// Battle power; may be fractional.
    double fight() const { return read(kFight).asNumber(); }
    void setFight(double number) const { write(kFight, number); }
    /// What training has added.
    int attkTrain() const { return read(kAttkTrain).asInt(); }
    void setAttkTrain(int number) const { write(kAttkTrain, number); }
    int defTrain() const { return read(kDefTrain).asInt(); }
    void setDefTrain(int number) const { write(kDefTrain, number); }
    int hpTrain() const { return read(kHpTrain).asInt(); }
    void setHpTrain(int number) const { write(kHpTrain, number); }
    /// Potential points left for training.
    int hidePoint() const { return read(kHidePoint).asInt(); }
    void setHidePoint(int number) const { write(kHidePoint, number); }
    int breakOutLv() const { return read(kBreakOutLv).asInt(); }
    void setBreakOutLv(int number) const { write(kBreakOutLv, number); }
    /// `CardEquipPos` to the slot index of the skill or equipment fitted there.
    NumberMap equipInfo() const { return {*this, kEquipInfo}; }
    /// Which of the card's combination abilities are active, by index.
    FlagMap muiSkill() const { return {*this, kMuiSkill}; }
    /// The card's innate skill.
    ItemView geniusSkill() const { return {*this, kGeniusSkill}; }

    /// An equipment item's strengthening level.
    int forge() const { return read(kForge).asInt(); }
    void setForge(int number) const { write(kForge, number); }
    /// An equipment item's main value.
    double attr() const { return read(kAttr).asNumber(); }
    void setAttr(double number) const { write(kAttr, number); }

    static constexpr int kNotFitted = -1;
};

/// The items of one class, by slot index.
class BagView : public RecordMap<ItemView> {
public:
    using RecordMap::RecordMap;

    /// The first item of that kind; the view tests false when there is none.
    ItemView findType(int typeId) const;
    /// The sum of `count` over the stacks of that kind.
    int countOf(int typeId) const;
};

/// `ItemType` to its bag: the shape of the client's record and of `SyncItemInfo`.
using BagsView = RecordMap<BagView>;

/// The signed-in player's bags, from the data store.
BagsView bags();
BagView bag(ItemType type);

} // namespace qz
