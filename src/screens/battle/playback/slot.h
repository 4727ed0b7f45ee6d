#pragma once

#include <optional>

#include "engine/animation.h"
#include "engine/widgets/widget.h"
#include "screens/battle/slot_record.h"

namespace qz::ui_combat {

using engine::Vec2;

inline constexpr Vec2 kScreenCentre = engine::kDesignSize.centre();
inline constexpr Vec2 kAnchorFoot{0.5, 0};
inline constexpr int kColumns = 3;
/// The action tag of a card's blinking, which must not show a card that has fallen meanwhile.
inline constexpr int kBlinkTag = 1;

/// From 1, for a slot's number.
constexpr int columnOf(int slot) {
    return (slot - 1) % kColumns + 1;
}

/// One of the twelve places of the battlefield: its control, and who stands there. Points are in
/// the coordinates of the battle panel, which are also those of the skill layer.
class Slot {
public:
    Slot(engine::Widget& widget, int number);

    int number() const { return mNumber; }
    /// True on the player's side.
    bool getCamp() const { return mNumber <= kSideSlots; }
    engine::Widget& widget() const { return mWidget; }
    engine::Widget& card() const { return mCard; }

    /// Null while the slot is empty.
    const SlotRecord* findRecord() const { return mRecord ? &*mRecord : nullptr; }
    /// Throws while the slot is empty.
    const SlotRecord& record() const;
    void setRecord(std::optional<SlotRecord> record) { mRecord = std::move(record); }
    bool isAlive() const { return mAlive; }
    void setAlive(bool alive) { mAlive = alive; }

    /// The middle of the card's lower edge.
    Vec2 getImageWorldPos() const;
    /// The middle of the card as it is scaled now.
    Vec2 middle() const;
    /// The middle of a card of ordinary size in this slot, at which skills aim.
    Vec2 aimPoint() const;
    /// Where a close-up that targets this slot dashes to.
    Vec2 getBigSkillPos() const;

    /// Stops whatever moves the slot, and puts it back as the layout had it.
    void initialValue();
    /// Shows the record's pictures and size, with full HP bars.
    void dress();
    /// Shows or hides the pedestal, the element and the HP bars.
    void isRestoration(bool shown);
    void setActing(bool acting);
    /// `place` counts from 1 within the slot's column; only the first is marked.
    void setOrder(int place);

    /// Shows the HP that the `serial`-th hit of the playback left, unless a later one was shown.
    void showHp(double percent, int serial);
    /// Shows the slot unless its last HP bar is empty.
    void isCardDeath();

    /// Puts the halo under the card; the battle screen does it every frame.
    void followWithHalo();
    void setHaloVisible(bool visible);
    void removeHalo() { mHalo.remove(); }
    void addAttackMarker();
    void removeAttackMarker() { mAttackMarker.remove(); }

private:
    int hpCount() const;
    void setBar(int bar, double percent);
    /// Puts a halo `offset` below the card, from where it moves to follow the card.
    void addHalo(double scale, Vec2 offset);

    engine::Widget& mWidget;
    engine::Widget& mCard;
    int mNumber;
    Vec2 mLayoutPosition;
    Vec2 mLayoutScale;
    Vec2 mCardPosition;
    std::optional<SlotRecord> mRecord;
    bool mAlive = true;
    int mLastHit = 0;
    engine::Handle<engine::Animation> mHalo;
    engine::Handle<engine::Animation> mAttackMarker;
};

} // namespace qz::ui_combat
