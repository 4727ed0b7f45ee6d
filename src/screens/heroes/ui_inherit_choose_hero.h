#pragma once

#include <optional>

#include "interface/widget.h"

namespace qz {

/// The single choice of the card that an inheritance consumes.
class CUiInheritChooseHero : public CWidget {
public:
    explicit CUiInheritChooseHero(const std::string& layout);

    /// Lists the candidates, with none chosen.
    void onUpdataChooseHeroInfo();

private:
    void drawRow(Widget& row, int index);
    void drawChoice(Widget& row, bool chosen);
    void drawConfirmButton();

    void onChoose(int index, bool checked);
    void onConfirm();

    ListView& mListView;
    /// The cards' keys in row order.
    std::vector<int> mRows;
    /// The chosen row.
    std::optional<int> mChoose;
};

} // namespace qz
