#pragma once

#include "interface/gift_bag.h"
#include "interface/widget.h"

namespace qz {

/// The body of the reward popup; open it through gift_bag.
class CUiGiftBag : public CWidget {
public:
    explicit CUiGiftBag(const std::string& layout);

    void Init(gift_bag::GiftList giftlist, const global::GiftTitle& font);

private:
    void drawRow(Widget& row, int index);
    void onClose();

    ListView& mView;
    gift_bag::GiftList mGiftList;
};

namespace ui_gift_bag {

/// Draws a title of `global::giftFont` centred in `view`, in place of the one drawn there before.
void drawFontSprite(engine::Node& view, const global::GiftTitle& font);
/// The glyph indices of a title. What is not a number is skipped.
std::vector<int> getSkillFont(const global::GiftTitle& font);
/// Higher quality first, then higher class, then higher count. Unknown items come last.
bool sortGiftBag(const gift_bag::Gift& a, const gift_bag::Gift& b);

} // namespace ui_gift_bag
} // namespace qz
