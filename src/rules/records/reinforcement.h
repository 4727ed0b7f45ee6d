/*
 * Gives typed access to the fields of one offered card, and declares the getter and setter of the
 * stored list. A view holds no field values of its own: each getter reads the shared table again,
 * and each setter writes through to it.
 */
#pragma once

#include "rules/records/record_view.h"

namespace qz {

/// Another player's card, offered for the next battle.
class ReinforcementView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kTypeId = "typeId";
    static constexpr const char* kLv = "lv";
    static constexpr const char* kFight = "fight";
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kPlayerName = "playerName";
    static constexpr const char* kPlayerLv = "playerLv";
    static constexpr const char* kGain = "gain";

    int typeId() const { return read(kTypeId).asInt(); }
    void setTypeId(int number) const { write(kTypeId, number); }
    int lv() const { return read(kLv).asInt(); }
    void setLv(int number) const { write(kLv, number); }
    // Fight and speed are read and written as doubles, unlike the other numbers here, which are
    // whole.
    double fight() const { return read(kFight).asNumber(); }
    void setFight(double number) const { write(kFight, number); }
    double speed() const { return read(kSpeed).asNumber(); }
    void setSpeed(double number) const { write(kSpeed, number); }
    std::string playerName() const { return read(kPlayerName).asString(); }
    void setPlayerName(std::string_view text) const { write(kPlayerName, text); }
    int playerLv() const { return read(kPlayerLv).asInt(); }
    void setPlayerLv(int number) const { write(kPlayerLv, number); }
    int gain() const { return read(kGain).asInt(); }
    void setGain(int number) const { write(kGain, number); }
};

/// By position, from 1.
RecordMap<ReinforcementView> reinforcements();
// Puts another list in place of the stored one, so fetch views anew afterwards.
void setReinforcements(const Value& list);

} // namespace qz
