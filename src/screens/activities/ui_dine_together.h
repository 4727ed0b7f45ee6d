#pragma once

#include <optional>
#include <string>

#include "consts/egame.h"
#include "core/value.h"
#include "interface/widget.h"

namespace qz {

/// The hub's page of group meals: one at any hour, and one each at noon and at night.
class CUiDineTogether : public CWidget {
public:
    explicit CUiDineTogether(const std::string& layout);

    /// Whether the player can have any meal now.
    static bool getCanEat();

    /// Redraws the dishes. The hub calls it each second.
    void onReSet(EatState noonState, EatState afterState);
    void onEatRet(const Value& msgData);

private:
    /// The `type` of CS_Eat.
    enum class Meal { Daily = 0, Noon, Night };

    void onEatDayTime();
    void onEatPeriodTime();

    engine::Node& mFog1;
    engine::Node& mFog2;
    /// What the second dish serves now, and whether it will serve anything today.
    std::optional<Meal> mServed;
    bool mExtraMealLeft = false;
};

} // namespace qz
