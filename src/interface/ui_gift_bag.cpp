/*
 * Shows a list of gifts, best first, under a title drawn from a sheet of glyph pictures. Init()
 * draws the title, sorts its own copy of the gifts and then sizes the list view, whose rows are
 * filled by drawRow() from that sorted copy. Both buttons lead to onClose().
 */
#include "interface/ui_gift_bag.h"

#include <algorithm>
#include <tuple>

#include "core/strings.h"
#include "core/value.h"
#include "engine/sprite.h"
#include "interface/all_message_box.h"
#include "interface/item_icon.h"
#include "rules/global_resources.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

constexpr double kRowSpacing = 10;

constexpr std::string_view kGlyphSheet = "loadui/images/images_words_gift.png";
constexpr int kGlyphSize = 32;
constexpr int kGlyphsPerRow = 8;
constexpr double kGlyphPitch = kGlyphSize + 15;
constexpr double kGlyphY = kGlyphSize / 2 + 3;
constexpr int kGlyphTag = 7002;

engine::Owned<engine::Sprite> getFontSprite(int glyph) {
    // Glyphs outside the sheet's 64 cells are clamped to the nearest end, so 200 gives cell 63.
    // Glyph 10 lies in column 2 of row 1, at x 64 and y 32.
    const int cell = std::clamp(glyph, 0, kGlyphsPerRow * kGlyphsPerRow - 1);
    const int column = cell % kGlyphsPerRow;
    const int row = cell / kGlyphsPerRow;
    return engine::make<engine::Sprite>(
        kGlyphSheet, engine::Rect{column * kGlyphSize, row * kGlyphSize, kGlyphSize, kGlyphSize});
}

std::tuple<Quality, ItemType, int> rankOf(const gift_bag::Gift& gift) {
    const settings::ItemRow* item = settings::Item.find(gift.id);
    // An item missing from the table gets zero values for quality and class, and is then ranked by
    // its count.
    return {item ? item->quality : Quality{}, item ? item->itemClass : ItemType{}, gift.num};
}

} // namespace

CUiGiftBag::CUiGiftBag(const std::string& layout)
    : CWidget(layout), mView(bindList("list_view", "layouts/gift_bag_list.json", kRowSpacing,
                                      &CUiGiftBag::drawRow)) {
    at("enter.enter_image").setImage(global::SureButtonImage.Normal);
    onTap("close", &CUiGiftBag::onClose);
    onTap("enter", &CUiGiftBag::onClose);
}

void CUiGiftBag::Init(gift_bag::GiftList giftlist, const global::GiftTitle& font) {
    ui_gift_bag::drawFontSprite(at("frame.name"), font);
    mGiftList = std::move(giftlist);
    // The sort comes before the list is sized, because rows look up gifts by index. Gifts of equal
    // rank keep the order they came in.
    std::stable_sort(mGiftList.begin(), mGiftList.end(), ui_gift_bag::sortGiftBag);
    mView.initChildWithDataLength(static_cast<int>(mGiftList.size()), true);
}

void CUiGiftBag::drawRow(Widget& row, int index) {
    const gift_bag::Gift& gift = mGiftList.at(static_cast<std::size_t>(index));
    drawItemIcon(row, gift.id, gift.num, EquipFrame::Plain);
}

void CUiGiftBag::onClose() {
    all_message_box::delMessageBox();
    destroy();
}

void ui_gift_bag::drawFontSprite(engine::Node& view, const global::GiftTitle& font) {
    // All glyphs of a title share one tag, so the removal repeats until none is left.
    while (view.childByTag(kGlyphTag))
        view.removeChildByTag(kGlyphTag);

    const std::vector<int> glyphs = getSkillFont(font);
    // The span runs from the first glyph position to the last. Three glyphs span 94, so in a view
    // 200 wide they stand at 53, 100 and 147. The size becomes a double before 1 is subtracted, as
    // an unsigned 0 would wrap.
    const double span = kGlyphPitch * (static_cast<double>(glyphs.size()) - 1);
    double x = (view.size().width - span) / 2;
    for (const int glyph : glyphs) {
        engine::Sprite& sprite = view.adopt(getFontSprite(glyph));
        sprite.setTag(kGlyphTag);
        sprite.setPosition(x, kGlyphY);
        x += kGlyphPitch;
    }
}

std::vector<int> ui_gift_bag::getSkillFont(const global::GiftTitle& font) {
    std::vector<int> glyphs;
    for (const std::string& piece : core::split(font.font, ",")) {
        // A text of "3, x,12" yields 3 and 12: blanks are trimmed, and the piece that is no number
        // is left out.
        if (const auto number = core::parseNumber(core::trim(piece)))
            glyphs.push_back(Value(*number).asInt());
    }
    return glyphs;
}

bool ui_gift_bag::sortGiftBag(const gift_bag::Gift& a, const gift_bag::Gift& b) {
    // The comparison must stay strict, as std::stable_sort requires: two equal gifts answer false
    // both ways.
    return rankOf(a) > rankOf(b);
}

} // namespace qz
