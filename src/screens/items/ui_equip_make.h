#pragma once

#include <optional>

#include "network/request_lock.h"
#include "screens/items/item_popups.h"
#include "screens/items/smithy.h"

namespace qz {

/// Turns a blueprint into equipment: with its materials, or with the premium currency for those
/// that are missing.
class CUiEquipMake : public CWidget {
public:
    explicit CUiEquipMake(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;

    /// Shows the blueprint in that row of the tools list.
    void onUpdataEuqipUpGradeInfo(int row);
    /// The make has succeeded.
    void onEquipMakeRet(const Value& reply);

private:
    void onReSet();
    void stopResult();
    void drawProduct();
    void drawButtons();

    void onSource(std::size_t place);
    void onGoldMake();
    void onEquipMakeWindowEnter();
    void onMoneyMake();
    bool passesProductGate() const;
    void send(MakeEquipType type);
    void onMakeExit();

    // The result, in the order of its steps
    void devourMaterials();
    void lightProduct();
    void onUpdataEquipInforPanel();
    void onEquipInfoClose();

    ItemView blueprint() const;

    smithy::RecipeSheet mSheet;
    smithy::Glow mGlow;
    engine::Animation& mAnimBeEat;
    EquipPopup mEquipInfor;
    /// The picture that flies to the bag.
    engine::Handle<> mEquipMakeNode;

    /// The row in the tools list.
    std::optional<int> mMakeId;
    equipment::Quote mQuote;
    MakeEquipType mMakeType = MakeEquipType::Normal;
    /// False from the request on. A success leaves it so: the way out is the result's panel.
    bool mCanMake = true;
    RequestLock mRequest;
};

} // namespace qz
