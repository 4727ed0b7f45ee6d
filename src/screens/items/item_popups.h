// The detail popups of skill books and equipment, and the texts that they share with list rows.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "interface/inner_popup.h"
#include "rules/records/item.h"

namespace qz {

/// Which column of a skill decides whether its value is written as a percentage.
enum class PercentBy { BuffType, ValueType };

/// All are empty for a skill without a row; the label and the value for an unknown effect.
struct SkillTexts {
    std::string rate;
    std::string label;
    std::string value;
};

SkillTexts skillTexts(int typeId, int lv, PercentBy percentBy);

/// The label of an equipment's main value, spaced out ("攻   击：") or not ("攻击：").
std::string_view wideAttrLabel(EquipPoint point);
std::string_view shortAttrLabel(EquipPoint point);
/// "+3"; hidden at 0.
void drawForge(Widget& label, int forge);

/// The detail of an item. It offers `enter` alone at first, and is closed by that button and by its
/// cross.
class ItemPopup : public InnerPopup {
public:
    /// Shows these of the buttons `enter`, `lineup_ensure` (skills only), `lineup_change` and
    /// `up_grade`, and hides the others. The screen binds the last two.
    void offer(std::initializer_list<std::string_view> buttons);

protected:
    ItemPopup(CWidget& screen, std::string_view host, const char* layout,
              std::function<void()> onClosed);
    ~ItemPopup() = default;
};

class SkillPopup : public ItemPopup {
public:
    /// Goes under the screen's full-screen panel `host`. `onClosed` follows the player's closing.
    SkillPopup(CWidget& screen, std::string_view host, std::function<void()> onClosed = {});

    void show(int typeId, int lv, PercentBy percentBy);
};

class EquipPopup : public ItemPopup {
public:
    /// The numbers are written as they are given; without a speed the layout's speed line stays.
    struct Facts {
        int typeId = 0;
        double attr = 0;
        std::optional<double> speed;
        int forge = 0;
    };

    EquipPopup(CWidget& screen, std::string_view host, std::function<void()> onClosed = {});

    void show(const Facts& piece);
    /// With the record's main value and speed rounded up.
    void show(const ItemView& piece);
};

} // namespace qz
