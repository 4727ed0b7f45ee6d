#pragma once

#include <optional>

#include "screens/items/smithy.h"

namespace qz {

/// Shows what a piece's next tier needs, and leads to the normal or the premium confirmation.
class CUiEquipUpGrade : public CWidget {
public:
    explicit CUiEquipUpGrade(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Shows the piece in that row of the equipment list.
    void onUpdataEuqipUpGradeInfo(int row);

private:
    void drawButtons();

    void onSource(std::size_t place);
    void onGoldUpGrade();
    void onMoneyUpGrade();
    bool passesRecipeGate() const;

    ItemView piece() const;

    smithy::RecipeSheet mSheet;
    /// The row in the equipment list.
    std::optional<int> mUpGradeId;
    equipment::Quote mQuote;
};

} // namespace qz
