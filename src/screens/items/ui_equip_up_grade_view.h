// The two confirmations of an equipment upgrade.
#pragma once

#include <optional>

#include "network/request_lock.h"
#include "screens/items/item_popups.h"
#include "screens/items/smithy.h"

namespace qz {

/// Shows a piece beside its next tier, sends the upgrade and presents the result.
class CUiEquipUpGradeView : public CWidget {
public:
    void leave(const std::string& state, const std::string& next) override;

    void onReSet();
    /// Previews the step from the piece in that row of the equipment list to the kind `targetId`.
    void onUpdataUpGradeViewInfo(int row, int targetId);
    /// The server's answer to the upgrade.
    void onUpGradeSeverRet(const Value& reply);

protected:
    explicit CUiEquipUpGradeView(const std::string& layout);

    /// Draws the remembered preview, unless its piece has left the bag.
    void drawPreview();
    void send(LvUpEquipType type);
    /// The caption of the main value on the result's panel.
    virtual std::string_view attrLabel(EquipPoint point) const = 0;

private:
    void drawBefore(const ItemView& piece);
    void onEquipUpGradeEndData(const settings::ItemRow& target);
    void stopResult();
    void onExit() const;

    // The result, in the order of its steps
    void onUpGradeBlink();
    void onUpGradeMessage();

    EquipPopup::Facts factsAfter(const settings::ItemRow& target) const;
    ItemView piece() const;

    /// The left and the right side.
    smithy::Showpiece mBeStrenghBack;
    smithy::Showpiece mStrenghBack;
    smithy::Glow mGlow;
    engine::Animation& mUpGradeAnim;
    EquipPopup mEquipInfor;

    /// The row in the equipment list.
    std::optional<int> mUpGradeId;
    int mEquipUpGradeToTypeId = 0;
    int mForge = 0;
    /// False from the request on. A success leaves it so: the way out is the result's panel.
    bool mCanUpGrade = true;
    RequestLock mRequest;
};

/// Upgrades with the player's own materials.
class CUiEquipUpGradeViewCommon : public CUiEquipUpGradeView {
public:
    explicit CUiEquipUpGradeViewCommon(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    std::string_view attrLabel(EquipPoint point) const override;
};

/// Pays the premium currency for the missing materials.
class CUiEquipUpGradeViewRmb : public CUiEquipUpGradeView {
public:
    explicit CUiEquipUpGradeViewRmb(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void onUpdataUpGradeViewInfo(int row, int targetId, int price);

private:
    void onGoldUpGrade();
    std::string_view attrLabel(EquipPoint point) const override;

    int mPerfectUpGradeSpend = 0;
};

} // namespace qz
