/*
 * Turns a skill's comma-separated glyph numbers into a row of sprites cut from one sheet, and
 * shows that row either on a sliding bar or bare over the cut-in. Both ways put their nodes into
 * the skill layer and end with removeSelf, so a caller has nothing to clean up. The layer must
 * exist first, because node() throws without it.
 */
#include "screens/battle/playback/skill_name.h"

#include "core/strings.h"
#include "engine/action.h"
#include "rules/global_resources.h"

namespace qz::ui_combat {
namespace {

using namespace engine;

constexpr int kGlyphSize = global::skillFont.width;
constexpr int kGlyphsPerRow = global::skillFontSize.width / kGlyphSize;

constexpr const char* kBannerName = "fontNameBar";
constexpr double kBannerSlide = 0.2;
constexpr double kBannerStay = 1.6;

constexpr Vec2 kPictureWaitingPlace{0, -100};
constexpr Vec2 kPicturePlace{120, 223};
constexpr int kPictureZ = 7;
constexpr double kPictureDelay = 0.2;
constexpr double kPictureStay = 0.6;

// Skips pieces that are no number or lie outside the sheet: "3, x, 7" gives 3 and 7. The bound
// takes the sheet to have as many rows as glyphs in a row.
std::vector<int> getSkillFont(const SkillShowRow& row) {
    std::vector<int> glyphs;
    for (const std::string& piece : core::split(row.font, ",")) {
        const std::optional<double> number = core::parseNumber(core::trim(piece));
        if (number && *number >= 0 && *number < kGlyphsPerRow * kGlyphsPerRow)
            glyphs.push_back(static_cast<int>(*number));
    }
    return glyphs;
}

Owned<Sprite> getFontSprite(int glyph) {
    const Rect cell(glyph % kGlyphsPerRow * kGlyphSize, glyph / kGlyphsPerRow * kGlyphSize,
                    kGlyphSize, kGlyphSize);
    return make<Sprite>(global::skillFontImage, cell);
}

/// Centres the glyphs on the width of the banner's bar.
void addGlyphs(Node& parent, const std::vector<int>& glyphs) {
    // The x of the first glyph: with three glyphs it lies one glyph width left of the bar's
    // middle, with one glyph right on it.
    const double barWidth = Image(global::skillFontImageBar).size().width;
    double x = (barWidth - kGlyphSize * static_cast<double>(std::ssize(glyphs) - 1)) / 2;
    for (const int glyph : glyphs) {
        parent.adopt(getFontSprite(glyph)).setPosition(x, kGlyphSize / 2.0 + kGlyphSize / 3.0);
        x += kGlyphSize;
    }
}

} // namespace

void showSkillNameBanner(const SkillLayer& layer, const SkillShowRow& row, const Slot& caster) {
    const std::vector<int> glyphs = getSkillFont(row);
    if (glyphs.empty())
        return;
    if (Node* previous = layer.node().childByName(kBannerName))
        previous->remove();

    Sprite& bar = layer.node().add<Sprite>(global::skillFontImageBar);
    bar.setName(kBannerName);
    addGlyphs(bar, glyphs);
    const egame::Position stop =
        caster.getCamp() ? global::skillFontBarPoint.me : global::skillFontBarPoint.foe;
    const Vec2 way(kScreenCentre.x + bar.size().width / 2, 0);
    // Starts one `way` left of the stop and leaves one `way` right of it; the whole crossing takes
    // 0.2 + 1.6 + 0.2 = 2 seconds.
    bar.setPosition(Vec2(stop.x, stop.y) - way);
    bar.run(sequence(moveBy(kBannerSlide, way), delay(kBannerStay), moveBy(kBannerSlide, way),
                     removeSelf()));
}

void getSkillNamePicture(const SkillLayer& layer, const SkillShowRow& row) {
    Node& picture = layer.node().adopt(make<Node>(), kPictureZ);
    addGlyphs(picture, getSkillFont(row));
    picture.setPosition(kPictureWaitingPlace);
    picture.run(
        sequence(delay(kPictureDelay), place(kPicturePlace), delay(kPictureStay), removeSelf()));
}

} // namespace qz::ui_combat
